#pragma once
// The touchable sprite: it follows one finger on its own rectangle (optionally not on transparent pixels)
// and reports press, hold, release and cancel to an owner through selectors and to subclasses through hooks.
#include <cstdint>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Selector.h"
#include "engine/math/Color4B.h"
#include "engine/render/Sprite.h"

namespace eng {
class Action;
class Event;
class EventListenerTouchOneByOne;
class SpriteFrame;
class Touch;
}  // namespace eng

class TARVO_TouchObject : public eng::Sprite {
public:
    static constexpr float kDefaultHoldDelay = 1.3f;
    static constexpr int kHoldActionTag = 1034;

    // Instances alive now.
    static int32_t staticCounter;
    // The serial number the next instance takes.
    static uint64_t absoluteCounter;

    // Each returns null when the picture, texture or frame cannot be had.
    static TARVO_TouchObject* create(const char* fileName);
    static TARVO_TouchObject* createWithTexture(eng::Texture2D* texture);
    static TARVO_TouchObject* createWithSpriteFrame(eng::SpriteFrame* frame);

    ~TARVO_TouchObject() override;
    // Registers the listener (unless the dispatcher is disabled) and observes NOTIFY_DisablePropagateEvent.
    void onEnter() override;
    // A fixed-priority listener leaves the dispatcher; a scene-graph one pauses with the node.
    void onExit() override;

    // Subclass hooks, each called after the owner's matching selector; empty here.
    virtual void eventPressedInternal(eng::Touch* touch);
    virtual void eventReleasedInternal(eng::Touch* touch);
    virtual void eventCancelledInternal(eng::Touch* touch);

    // The listener's events. Began returns whether this object claims the touch.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // The owner's callbacks; each gets this object as sender.
    virtual void setSelectorPressed(eng::Ref* target, eng::SelectorFunction selector);
    // Fires once when the finger stays down and inside for the delay.
    virtual void setSelectorHold(eng::Ref* target, eng::SelectorFunction selector, float delay);
    virtual void setSelectorHold(eng::Ref* target, eng::SelectorFunction selector);
    // Fires when the finger is lifted inside (anywhere with the inside check disabled).
    virtual void setSelectorRelease(eng::Ref* target, eng::SelectorFunction selector);
    virtual void setSelectorCancelled(eng::Ref* target, eng::SelectorFunction selector);

    // A free identifier for the owner.
    virtual int getIdObject() const { return _idObject; }
    virtual void setIdObject(int idObject) { _idObject = idObject; }
    // 0: ranked by the scene graph; any other value: that fixed dispatcher priority (applied at enter).
    virtual int getPriorityTouch() const { return _priorityTouch; }
    virtual void setPriorityTouch(int priority) { _priorityTouch = priority; }
    // A disabled object fires nothing; it still blocks touches on its rectangle while not passing through.
    virtual bool getEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    // When set, touches on fully transparent pixels are not claimed.
    virtual bool getDiscardTouchOnAlphaChannel() const { return _discardTouchOnAlphaChannel; }
    virtual void setDiscardTouchOnAlphaChannel(bool discard) { _discardTouchOnAlphaChannel = discard; }
    // Whether claimed touches are swallowed (applied when the listener registers).
    virtual bool getNotPassThrough() const { return _notPassThrough; }
    virtual void setNotPassThrough(bool notPassThrough) { _notPassThrough = notPassThrough; }
    // While set, entering registers no listener.
    virtual bool getDisableDispatcher() const { return _disableDispatcher; }
    virtual void setDisableDispatcher(bool disable) { _disableDispatcher = disable; }
    // When set, the release selector fires wherever the finger is lifted.
    virtual bool getDisableCheckTouchInside() const { return _disableCheckTouchInside; }
    virtual void setDisableCheckTouchInside(bool disable) { _disableCheckTouchInside = disable; }
    // Kept for subclasses and owners; this class never reads it.
    virtual bool getNoStopAction() const { return _noStopAction; }
    virtual void setNoStopAction(bool noStopAction) { _noStopAction = noStopAction; }
    // The picture file the object was made from.
    virtual const std::string& getfilename() const { return _filename; }
    virtual void setfilename(const std::string& filename) { _filename = filename; }
    // Whether the object was made from a sprite frame.
    virtual bool getFromSpriteFrame() const { return _fromSpriteFrame; }
    virtual void setFromSpriteFrame(bool fromSpriteFrame) { _fromSpriteFrame = fromSpriteFrame; }
    // An action the owner parks on the object; retained while parked.
    virtual eng::Action* getTouchObjAction() const { return _touchObjAction.get(); }
    virtual void setTouchObjAction(eng::Action* action);
    // A finger is down on the object and has not left its rectangle.
    virtual bool getIsPressed() const { return _isPressed; }
    virtual void setIsPressed(bool pressed) { _isPressed = pressed; }
    // Whether the last hit test landed on a fully transparent pixel.
    virtual bool getIsLastTouchOnAlphaChannel() const { return _isLastTouchOnAlphaChannel; }
    // Places kept for the owner; this class never reads them.
    virtual const eng::Vec2& getInitialPosition() const { return _initialPosition; }
    virtual void setInitialPosition(const eng::Vec2& position) { _initialPosition = position; }
    virtual const eng::Vec2& getFinalPosition() const { return _finalPosition; }
    virtual void setFinalPosition(const eng::Vec2& position) { _finalPosition = position; }
    // Id of the finger being followed; -1 when none.
    virtual int getCurrTouchId() const { return _currTouchId; }
    virtual void setCurrTouchId(int touchId) { _currTouchId = touchId; }

    // The serial number this instance took at construction.
    uint64_t getSerialNumber() const { return _serialNumber; }

    // Takes this object and every descendant off the dispatcher and keeps the object off at later enters; the
    // finger it followed is let go.
    void removeFromDispatcher();
    // Puts this object (not its descendants) back on the dispatcher, ranked by the scene graph.
    void addToDispatcher();
    // Sets the touch priority and moves a fixed-priority listener to it.
    void updatePriorityTouch(int priority);

    // Whether the world point lies on the content rectangle; also records whether it hit a transparent pixel.
    bool containsTouchLocation(const eng::Vec2& worldPoint);
    // The drawn colour (children included) at a point of the node's space; (1, 1, 1, 1) when it cannot be read.
    eng::Color4B getColorForPoint(const eng::Vec2& nodePoint);

    // Starts the hold timer unless it runs.
    void holdEventManagment();
    // Fires the hold selector while the finger is still pressed on the object.
    void holdEventOccur();
    // Lets the touch in progress end without its release or cancel callbacks.
    void disablePropagateEvent(eng::Ref* object);

protected:
    TARVO_TouchObject();

private:
    void resetTouch();

    float _holdDelay = kDefaultHoldDelay;
    bool _propagateEvent = true;
    uint64_t _serialNumber;
    eng::RefPtr<eng::EventListenerTouchOneByOne> _touchListener;
    eng::Selector _selectorPressed;
    eng::Selector _selectorHold;
    eng::Selector _selectorRelease;
    eng::Selector _selectorCancelled;
    int _idObject = -1;
    int _priorityTouch = 0;
    bool _enabled = true;
    bool _discardTouchOnAlphaChannel = false;
    bool _notPassThrough = true;
    bool _disableDispatcher = false;
    bool _disableCheckTouchInside = false;
    bool _noStopAction = false;
    std::string _filename;
    bool _fromSpriteFrame = false;
    eng::RefPtr<eng::Action> _touchObjAction;
    bool _isPressed = false;
    bool _isLastTouchOnAlphaChannel = false;
    eng::Vec2 _initialPosition;
    eng::Vec2 _finalPosition;
    int _currTouchId = -1;
};
