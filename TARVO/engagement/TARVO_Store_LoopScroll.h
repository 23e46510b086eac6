#pragma once
// The store's banner carousel: five banners in a row with the current one in the middle, moving on by
// itself every few seconds and following the finger or a swipe, round and round.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/scene/Layer.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace eng
class Banner;
class TARVO_KidsControlButton2;
class TARVO_Store_Config;

class TARVO_Store_LoopScroll : public eng::Layer {
public:
    static constexpr int kAutoMoveTag = 100;
    static constexpr int kMoveTag = 101;
    static constexpr float kFirstMoveDelay = 3;
    static constexpr float kAutoMoveInterval = 4;

    // A carousel on the rectangle (placed at its origin); null when no banner picture can be loaded.
    static TARVO_Store_LoopScroll* create(const eng::Rect& rect, const TARVO_Store_Config& config,
                                          bool defaultStore);
    bool init(const eng::Rect& rect, const TARVO_Store_Config& config, bool defaultStore);

    // One button per entry of the working list: the banners repeated until there are more than four.
    const std::vector<TARVO_KidsControlButton2*>& getObjects() const { return _buttons; }
    // The banner a button of a carousel shows.
    static const Banner* bannerOf(const TARVO_KidsControlButton2* button);
    // The five buttons shown, far left to far right.
    std::vector<TARVO_KidsControlButton2*> getPlaceHolders() const;
    int getCurrentIndex() const { return _currentIndex; }
    // Whether the touch now (or last) in progress dragged or swiped a pressed banner away.
    bool isPressCancelled() const { return _pressCancelled; }

    void setupPlaceHolder();
    // The placeholder nearest the middle comes to the middle.
    void centerPlaceHolders();
    // The five placeholders move by dx (eased); a move already running is replaced.
    void movePlaceHolders(float dx, float seconds);
    void incrementCurrentObjectIndex();
    void decrementCurrentObjectIndex();
    // One step to the left, as the automatic movement makes it.
    void animatePlaceHolders();
    void waitForAutoMove();
    void startAutoMove();
    void stopAutoMove();
    void didSwipe(eng::Ref* sender);
    void pressedButton(eng::Ref* sender);
    void update(float dt) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

private:
    enum Role { FAR_LEFT, LEFT, CENTRE, RIGHT, FAR_RIGHT, ROLES };

    TARVO_Store_LoopScroll() = default;
    bool addButtons(const TARVO_Store_Config& config, bool defaultStore);
    // A hidden button of the banner at the end of the working list; false when its picture is missing.
    bool addButton(const Banner& banner, bool defaultStore);
    void listenForTouches();
    // Puts the node beside the neighbour, on its left or right, with the carousel's gap between them.
    void placeBeside(eng::Node* node, const eng::Node* neighbour, bool right) const;
    TARVO_KidsControlButton2* entry(int index) const;
    void endTouch();

    eng::Rect _rect;
    int _bannerCount = 0;
    int _currentIndex = 0;
    std::vector<TARVO_KidsControlButton2*> _buttons;
    TARVO_KidsControlButton2* _placeHolders[ROLES] = {};
    eng::RefPtr<eng::EventListenerTouchOneByOne> _listener;
    bool _touching = false;
    float _touchStartX = 0;
    int _touchId = -1;
    TARVO_KidsControlButton2* _pressedButton = nullptr;
    bool _pressCancelled = false;
    bool _swiped = false;
};
