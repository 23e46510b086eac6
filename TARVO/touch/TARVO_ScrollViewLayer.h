#pragma once
// The scrolling tray: a strip of touchable items, scaled and spaced to fit, that scroll under the finger;
// a tap on an item reaches the owner as a release callback, a scroll or a sideways drag-out does not.
//
// Using it:
//   auto* tray = TARVO_ScrollViewLayer::create(eng::Rect(0, 0, width, height), Direction::kVertical);
//   tray->setSelectorRelease(owner, eng::selector(&Owner::onItem));  // configure before loading
//   tray->loadObjects(items);  // the tray takes the items into its container
//   tray->setPosition(...); parent->addChild(tray);
//
// Touch rules, per touch of the first finger (id 0 or below; any finger with multitouch):
// - A touch must begin inside (0, 0, width, height) of the tray, else touch exit stays true.
// - The items' own listeners run before the tray's (they are drawn in front), so an item's press, hold and
//   release reach the tray while the touch is still its own. Items should pass touches through.
// - Tap or scroll: once the finger is more than 2 % of the tray length (along the axis) away from where it
//   went down, the press is dropped and the touch only scrolls.
// - Drag-out: with a drag-out callback set (it is never called) or the stop flag on, a move of 3 points or
//   more that leaves sideways (within 30 degrees of the cross axis of a vertical tray, beyond 30 degrees of
//   the axis of a horizontal one) sets touch exit: the tray ignores the rest of the touch. The owner reads
//   getTouchExit() and getCurrentObject() (the pressed item's id, or -1) in its own touch handling.
// - Hold: after 1.3 s on an item with the finger within half the item's length of where it went down, the
//   hold callback fires once and the tray stops following the touch.
// A tray scrolling both ways does not scale its items, lays them out along x and has no margins.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Selector.h"
#include "engine/math/Rect.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/ScrollViewDelegate.h"

class TARVO_ScrollTouchObject;

class TARVO_ScrollViewLayer : public eng::ScrollView, public eng::ScrollViewDelegate {
public:
    static constexpr int kItemZOrder = 10;
    static constexpr int kKidsControlTag = 9475;
    static constexpr float kHoldDelay = 1.3f;
    // Share of the tray length a pressed finger may travel and still tap.
    static constexpr float kTapLimitShare = 0.02f;
    // Shortest move that is tested for leaving sideways.
    static constexpr float kDragOutMinLength = 3;
    static constexpr char kScrollSound[] = "goccia.mp3";

    // A tray whose view and content are the rectangle's size; the caller positions it. Null on failure.
    static TARVO_ScrollViewLayer* create(const eng::Rect& rect, Direction direction);
    ~TARVO_ScrollViewLayer() override;

    // The owner's callbacks, each called with the item as sender.
    void setSelectorPress(eng::Ref* target, eng::SelectorFunction function);
    void setSelectorHold(eng::Ref* target, eng::SelectorFunction function);
    void setSelectorRelease(eng::Ref* target, eng::SelectorFunction function);
    // Turns the drag-out test on; the callback itself is never called.
    void setSelectorDragout(eng::Ref* target, eng::SelectorFunction function);

    // Replaces the items (null entries skipped): scales, spaces and adds them, and shows the content's start
    // (the top end of a vertical tray).
    void loadObjects(const std::vector<TARVO_ScrollTouchObject*>& objects);
    // Selects the item at the position (0 to count - 1) as if tapped: press, then release callback.
    void selectObject(int index);
    // 0 keeps the scroll view's own listener; any other value listens at that fixed priority, swallowing.
    void setPrioScroll(int priority);
    int getPrioScroll() const { return _priority; }

    // Whether a move leaves a horizontal tray (60 to 120 degrees to the x axis) or a vertical one (within
    // 30 degrees of it).
    bool checkAngleH(const eng::Vec2& move) const;
    bool checkAngleV(const eng::Vec2& move) const;

    // Layout steps of loadObjects.
    void resetScroll();
    void cleanScroll();
    void impostaDistanza();
    void scalaImmagine(TARVO_ScrollTouchObject* item);
    void centraImmagine(TARVO_ScrollTouchObject* item);
    void aggiornaContentSize(float length);
    void impostaOffset();
    void impostaDeltaSound();

    // Callbacks the tray installs on its items and their gate overlays.
    void pressedButton(eng::Ref* sender);
    void holdButton(eng::Ref* sender);
    void releaseButton(eng::Ref* sender);
    void releaseKidsControlButton(eng::Ref* sender);

    // When positive, an item takes at most 1/n of the tray length.
    virtual int getNumeroOggetti() const { return _numeroOggetti; }
    virtual void setNumeroOggetti(int count) { _numeroOggetti = count; }
    // The id of the item under the finger; -1 when none.
    virtual int getCurrentObject() const { return _currentObject; }
    virtual void setCurrentObject(int id) { _currentObject = id; }
    // True while no touch belongs to the tray (idle, ended, left sideways, begun outside).
    virtual bool getTouchExit() const { return _touchExit; }
    virtual void setTouchExit(bool exit) { _touchExit = exit; }
    // The items in layout order (not owned here: the container holds them).
    virtual std::vector<TARVO_ScrollTouchObject*> getImages() const { return _images; }
    virtual void setImages(const std::vector<TARVO_ScrollTouchObject*>& images) { _images = images; }
    // Scroll distance between two drops; -1 takes one item's length plus the gap at load.
    virtual float getDeltaSound() const { return _deltaSound; }
    virtual void setDeltaSound(float distance) { _deltaSound = distance; }
    // Share of the tray's cross size left free around an item; -1 takes 0.3.
    virtual float getPercBordo() const { return _percBordo; }
    virtual void setPercBordo(float share) { _percBordo = share; }
    // When positive, a vertical tray's item is at most this share of the tray width tall.
    virtual float getPercObjMaxHeight() const { return _percObjMaxHeight; }
    virtual void setPercObjMaxHeight(float share) { _percObjMaxHeight = share; }
    // Space between items; -1 takes 4 % of the tray length (6.5 % of its larger side both ways).
    virtual float getDistanza() const { return _distanza; }
    virtual void setDistanza(float gap) { _distanza = gap; }
    // Leading and trailing space, as a share of the tray length.
    virtual float getMargin() const { return _margin; }
    virtual void setMargin(float share) { _margin = share; }
    // Plays kScrollSound once per delta-sound scrolled.
    virtual bool getEnableSound() const { return _enableSound; }
    virtual void setEnableSound(bool enable) { _enableSound = enable; }
    // Turns the drag-out test on without a callback.
    virtual bool getStopScrollWhenDifferentDirection() const { return _stopScrollWhenDifferentDirection; }
    virtual void setStopScrollWhenDifferentDirection(bool stop) { _stopScrollWhenDifferentDirection = stop; }
    // Lets fingers other than the first use the tray.
    virtual bool getEnableMultitouch() const { return _enableMultitouch; }
    virtual void setEnableMultitouch(bool enable) { _enableMultitouch = enable; }

    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewDidZoom(eng::ScrollView* view) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Where the touch went down, was last followed, and is now (world points).
    const eng::Vec2& getStartTouch() const { return _startTouch; }
    const eng::Vec2& getPreviousTouch() const { return _previousTouch; }
    const eng::Vec2& getCurrentTouch() const { return _currentTouch; }
    // The item whose press is in progress; null when none.
    TARVO_ScrollTouchObject* getPressedItem() const { return _pressedItem; }
    // Width and height of the last item laid out.
    const eng::Size& getLastItemSize() const { return _lastItemSize; }

protected:
    TARVO_ScrollViewLayer() = default;

private:
    bool init(const eng::Rect& rect, Direction direction);
    bool isFollowed(const eng::Touch* touch) const;
    bool isFollowedItem(const eng::Ref* sender) const;
    // Length of the tray along its scroll axis (its width when scrolling both ways).
    float trayLength() const;
    bool leavesSideways(const eng::Vec2& move) const;
    bool dropsPress() const;
    void dropPress();
    void addKidsControl(TARVO_ScrollTouchObject* item);
    void endTouch();

    eng::Vec2 _currentTouch;
    eng::Vec2 _previousTouch;
    eng::Vec2 _startTouch;
    int _lastOffset = 0;
    int _scrolledDistance = 0;
    TARVO_ScrollTouchObject* _pressedItem = nullptr;
    eng::Selector _selectorPress;
    eng::Selector _selectorHold;
    eng::Selector _selectorRelease;
    bool _holdFired = false;
    eng::Selector _selectorDragout;
    float _runningLength = 0;
    eng::Size _lastItemSize;
    eng::Rect _rect;
    int _priority = 0;
    eng::RefPtr<eng::EventListenerTouchOneByOne> _priorityListener;
    int _numeroOggetti = 0;
    int _currentObject = -1;
    bool _touchExit = true;
    std::vector<TARVO_ScrollTouchObject*> _images;
    float _deltaSound = -1;
    float _percBordo = -1;
    float _percObjMaxHeight = 0;
    float _distanza = -1;
    float _margin = 0.1f;
    bool _enableSound = false;
    bool _stopScrollWhenDifferentDirection = false;
    bool _enableMultitouch = false;
};
