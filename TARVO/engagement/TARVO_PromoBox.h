#pragma once
// The promotion banner popup: the banner picture opens its link behind the parental gate; a close button.
#include <string>

#include "TARVO/frame/TARVO_PanelLayer.h"

class TARVO_KidsControlButton2;

class TARVO_PromoBox : public TARVO_PanelLayer {
public:
    // Null when a picture is missing; the banner takes percent of the window's height or width.
    static TARVO_PromoBox* create(const std::string& picturePath, float percent);
    bool init(const std::string& picturePath, float percent);

    // After the gate: marks the banner clicked (online only), opens a safe link, then closes.
    void onBannerClick(eng::Ref* sender);

    TARVO_KidsControlButton2* getBannerButton() const { return _bannerButton; }

private:
    TARVO_PromoBox() = default;

    TARVO_KidsControlButton2* _bannerButton = nullptr;
};
