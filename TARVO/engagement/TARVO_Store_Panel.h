#pragma once
// The more-games store: a full-window panel with a header, the banner carousel and the sections of app
// icons scrolling together; a tap opens the app's store page or link, behind the parental gate once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_PanelLayer.h"
#include "engine/render/PictureRequest.h"

class TARVO_Store_Config;
class TARVO_Store_GridScrollViewLayer;
class TARVO_Store_LoopScroll;
namespace tarvo_detail {
class StoreItem;
}  // namespace tarvo_detail

class TARVO_Store_Panel : public TARVO_PanelLayer {
public:
    static constexpr int kTag = 8249;
    static constexpr char kDefaultStoreFile[] = "list_store_default.xml";

    // Where the panel learns whether the downloaded store and all its pictures are ready (the house-ads
    // download keeps them); until one is given, and whenever it says no, the default store is shown.
    static void setStoreCacheCheck(std::function<bool()> check);
    // The downloaded store document of the language: the writable folder + "list_store_" + code + ".xml".
    static std::string cachedStorePath();

    // The panel's own pictures, for reading them ahead of it (the apps' pictures come with the store document).
    static std::vector<eng::PictureRequest> picturesOfPanel();
    // Null when the backgrounds or the close picture are missing.
    static TARVO_Store_Panel* create();
    ~TARVO_Store_Panel() override;
    bool init() override;

    // A tap on an icon or a banner (the sender is its button).
    void onIconClick(eng::Ref* sender);
    void onBannerClick(eng::Ref* sender);
    // The gate was passed: it is not asked again while the panel is open, and the pending tap goes on.
    void onKidsControlUnlock(eng::Ref* sender);

    bool isDefaultStore() const { return _defaultStore; }
    bool isGatePassed() const { return _gatePassed; }
    const TARVO_Store_Config& getConfig() const { return *_config; }
    TARVO_Store_GridScrollViewLayer* getGrid() const { return _grid; }
    // Null when the store has no banner that can be shown.
    TARVO_Store_LoopScroll* getCarousel() const { return _carousel; }
    eng::Node* getCloseButton() const { return _closeButton; }

private:
    TARVO_Store_Panel();
    bool addGridAndCarousel(eng::Node* panel, float bannerShare);
    bool addHeader(eng::Node* panel, const char* closePicture);
    // Opens the item's page now when that is allowed, else asks the gate first.
    void tap(const tarvo_detail::StoreItem& item, const char* kind);
    void open(const tarvo_detail::StoreItem& item, const char* kind);

    std::unique_ptr<TARVO_Store_Config> _config;
    bool _defaultStore = false;
    bool _gatePassed = false;
    const tarvo_detail::StoreItem* _pendingItem = nullptr;
    const char* _pendingKind = nullptr;
    TARVO_Store_GridScrollViewLayer* _grid = nullptr;
    TARVO_Store_LoopScroll* _carousel = nullptr;
    eng::Node* _closeButton = nullptr;
};
