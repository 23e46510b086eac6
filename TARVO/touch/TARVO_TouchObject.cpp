/*
 * Turns a sprite into a button that follows one finger at a time and reports press, hold, release
 * and cancel through selectors its owner sets. onEnter registers the listener unless that is
 * disabled; onTouchBegan then claims a finger by storing its id in _currTouchId, and resetTouch
 * frees the object again. _propagateEvent mutes the release and cancel callbacks of a touch
 * without ending it. The hit test can also reject transparent pixels, for which the sprite draws
 * itself into a one-pixel texture.
 */
#include "TARVO/touch/TARVO_TouchObject.h"

#include <cmath>

#include "TARVO/frame/TARVO_Notifications.h"
#include "engine/base/Create.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Image.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/Sequence.h"

namespace {

const eng::Color4B kTransparent(0, 0, 0, 0);
// Differs from kTransparent, so a pixel that cannot be read counts as part of the picture and the
// touch is accepted.
const eng::Color4B kUnreadablePixel(1, 1, 1, 1);

// The node's own placement, put aside while it is drawn at the probe's origin.
struct Placement {
    eng::Vec2 position;
    eng::Vec2 anchor;
    float scaleX;
    float scaleY;
    float rotation;
    float skewX;
    float skewY;

    explicit Placement(const eng::Node& node)
        : position(node.getPosition()),
          anchor(node.getAnchorPoint()),
          scaleX(node.getScaleX()),
          scaleY(node.getScaleY()),
          rotation(node.getRotation()),
          skewX(node.getSkewX()),
          skewY(node.getSkewY()) {}

    void applyTo(eng::Node& node) const {
        node.setPosition(position);
        node.setAnchorPoint(anchor);
        node.setScale(scaleX, scaleY);
        node.setRotation(rotation);
        node.setSkewX(skewX);
        node.setSkewY(skewY);
    }
};

}  // namespace

// Goes up in the constructor and down in the destructor, so it tells how many objects are alive.
// absoluteCounter only grows here, which keeps serial numbers from being reused.
int32_t TARVO_TouchObject::staticCounter = 0;
uint64_t TARVO_TouchObject::absoluteCounter = 0;

TARVO_TouchObject* TARVO_TouchObject::create(const char* fileName) {
    auto* object = new TARVO_TouchObject();
    bool initialised = fileName != nullptr && object->initWithFile(fileName);
    if (initialised) object->setfilename(fileName);
    return eng::autoreleaseIfInitialised(object, initialised);
}

TARVO_TouchObject* TARVO_TouchObject::createWithTexture(eng::Texture2D* texture) {
    auto* object = new TARVO_TouchObject();
    return eng::autoreleaseIfInitialised(object, object->initWithTexture(texture));
}

TARVO_TouchObject* TARVO_TouchObject::createWithSpriteFrame(eng::SpriteFrame* frame) {
    auto* object = new TARVO_TouchObject();
    bool initialised = object->initWithSpriteFrame(frame);
    if (initialised) object->setFromSpriteFrame(true);
    return eng::autoreleaseIfInitialised(object, initialised);
}

TARVO_TouchObject::TARVO_TouchObject()
    : _serialNumber(absoluteCounter++), _touchListener(eng::EventListenerTouchOneByOne::create()) {
    ++staticCounter;
    // The lambdas hold a bare this, which is why the destructor has to take the listener out of
    // the dispatcher.
    _touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
        onTouchCancelled(touch, event);
    };
}

TARVO_TouchObject::~TARVO_TouchObject() {
    --staticCounter;
    // onExit leaves the observer from onEnter in place, so it must go here, or a later
    // notification would reach a dead object.
    eng::NotificationCenter::getInstance()->removeObserver(this, NOTIFY_DisablePropagateEvent);
    // A fixed-priority listener is not tied to the node, so it would outlive the object. A finger it still
    // holds is not cancelled back into an object being destroyed.
    _touchListener->onTouchCancelled = nullptr;
    getEventDispatcher()->removeEventListener(_touchListener.get());
}

void TARVO_TouchObject::onEnter() {
    if (!_disableDispatcher) {
        // Priority 0 means scene order, where objects drawn in front hear the touch first; other
        // values give a fixed place in the queue.
        if (_priorityTouch == 0) {
            getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
        } else {
            getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener.get(), _priorityTouch);
        }
        _touchListener->setSwallowTouches(_notPassThrough);
    }
    eng::NotificationCenter::getInstance()->addObserver(
        this, eng::selector(&TARVO_TouchObject::disablePropagateEvent), NOTIFY_DisablePropagateEvent);
    eng::Sprite::onEnter();
}

void TARVO_TouchObject::onExit() {
    eng::Sprite::onExit();
    // A fixed-priority listener would go on receiving touches for an object that has left the
    // scene.
    if (_priorityTouch != 0) getEventDispatcher()->removeEventListener(_touchListener.get());
}

// Hooks for subclasses, called after the owner's selector for the same event, if that one is
// called.
void TARVO_TouchObject::eventPressedInternal(eng::Touch*) {}
void TARVO_TouchObject::eventReleasedInternal(eng::Touch*) {}
void TARVO_TouchObject::eventCancelledInternal(eng::Touch*) {}

bool TARVO_TouchObject::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isVisible()) return false;
    // Has to run before the alpha test below, because it also sets _isLastTouchOnAlphaChannel.
    bool inside = containsTouchLocation(touch->getLocation());
    _propagateEvent = true;
    // An id of -1 means no finger is held; a second finger is refused until the first is let go.
    if (!inside || _currTouchId != -1) return false;
    if (_isLastTouchOnAlphaChannel) return false;
    if (!_enabled) {
        _propagateEvent = false;
        // A disabled object that does not let touches through still takes this one, to shield what
        // lies beneath. The cleared flag makes its end skip the callbacks.
        return _notPassThrough;
    }
    // The owner's selector may take this object out of the scene; it must outlive the callbacks.
    eng::RefPtr<TARVO_TouchObject> keepAlive(this);
    // Stored before the selector runs, because an owner may ask for it: the tray's isFollowedItem
    // reads it during the press.
    _currTouchId = touch->getId();
    _selectorPressed(this);
    eventPressedInternal(touch);
    if (_selectorHold.isSet()) holdEventManagment();
    _isPressed = true;
    return true;
}

void TARVO_TouchObject::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (touch->getId() != _currTouchId) return;
    // Sliding out is final for the hold: coming back does not set the flag again. The release
    // looks at where the finger lifts instead.
    if (!containsTouchLocation(touch->getLocation())) _isPressed = false;
}

void TARVO_TouchObject::onTouchEnded(eng::Touch* touch, eng::Event*) {
    eng::RefPtr<TARVO_TouchObject> keepAlive(this);
    // A muted touch goes straight to the reset.
    if (_propagateEvent) {
        if (touch->getId() != _currTouchId) return;
        // With _disableCheckTouchInside a finger lifted outside still counts as a release.
        if (containsTouchLocation(touch->getLocation()) || _disableCheckTouchInside) _selectorRelease(this);
        // Runs even when the finger lifted outside, so that a subclass can undo its pressed look.
        eventReleasedInternal(touch);
    }
    resetTouch();
}

void TARVO_TouchObject::onTouchCancelled(eng::Touch* touch, eng::Event*) {
    eng::RefPtr<TARVO_TouchObject> keepAlive(this);
    if (_propagateEvent) {
        if (touch->getId() != _currTouchId) return;
        _selectorCancelled(this);
        eventCancelledInternal(touch);
    }
    resetTouch();
}

void TARVO_TouchObject::resetTouch() {
    _isPressed = false;
    _currTouchId = -1;
    // A timer left running would fire during a later touch, and holdEventManagment would not start
    // a new one beside it.
    stopActionByTag(kHoldActionTag);
}

void TARVO_TouchObject::setSelectorPressed(eng::Ref* target, eng::SelectorFunction selector) {
    _selectorPressed = eng::Selector(target, selector);
}

void TARVO_TouchObject::setSelectorHold(eng::Ref* target, eng::SelectorFunction selector, float delay) {
    _selectorHold = eng::Selector(target, selector);
    _holdDelay = delay;
}

void TARVO_TouchObject::setSelectorHold(eng::Ref* target, eng::SelectorFunction selector) {
    setSelectorHold(target, selector, kDefaultHoldDelay);
}

void TARVO_TouchObject::setSelectorRelease(eng::Ref* target, eng::SelectorFunction selector) {
    _selectorRelease = eng::Selector(target, selector);
}

void TARVO_TouchObject::setSelectorCancelled(eng::Ref* target, eng::SelectorFunction selector) {
    _selectorCancelled = eng::Selector(target, selector);
}

void TARVO_TouchObject::setTouchObjAction(eng::Action* action) { _touchObjAction = action; }

void TARVO_TouchObject::removeFromDispatcher() {
    // The cancels the removal delivers may make an owner let go of this object.
    eng::RefPtr<TARVO_TouchObject> keepAlive(this);
    // Keeps a later onEnter from registering the listener again.
    _disableDispatcher = true;
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    // A fixed-priority listener has no node, so the removal by target does not find it.
    getEventDispatcher()->removeEventListener(_touchListener.get());
    // The dispatcher cancels a finger it still held; one whose end it was delivering is let go here.
    resetTouch();
}

void TARVO_TouchObject::addToDispatcher() {
    _disableDispatcher = false;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    _touchListener->setSwallowTouches(_notPassThrough);
}

void TARVO_TouchObject::updatePriorityTouch(int priority) {
    // Remembered so that the next onEnter registers with the same priority.
    _priorityTouch = priority;
    getEventDispatcher()->setPriority(_touchListener.get(), priority);
}

bool TARVO_TouchObject::containsTouchLocation(const eng::Vec2& worldPoint) {
    // Testing in the node's own space takes its scale and rotation into account. Points on the
    // edges count as inside.
    eng::Vec2 point = convertToNodeSpace(worldPoint);
    const eng::Size& size = getContentSize();
    bool inside = point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
    _isLastTouchOnAlphaChannel = false;
    // Only a fully zero pixel counts as transparent; a faint one is still a hit. Drawing for the
    // test is costly, so it is left out for points outside.
    if (inside && _discardTouchOnAlphaChannel) _isLastTouchOnAlphaChannel = getColorForPoint(point) == kTransparent;
    return inside;
}

eng::Color4B TARVO_TouchObject::getColorForPoint(const eng::Vec2& nodePoint) {
    eng::RefPtr<eng::RenderTexture> probe(eng::RenderTexture::create(1, 1));
    if (!probe) return kUnreadablePixel;
    probe->beginWithClear(kTransparent);
    Placement placement(*this);
    // Without scale, rotation or skew, one unit of node space matches one pixel of the probe.
    setAnchorPoint(eng::Vec2(0, 0));
    setScale(1.0f);
    setRotation(0);
    setSkewX(0);
    setSkewY(0);
    // The renderer's copy path truncates fractional places, so the pixel is chosen here, the same way on
    // both sides of zero.
    setPosition(-std::floor(nodePoint.x), -std::floor(nodePoint.y));
    probe->drawNode(this);
    // Put back right after drawing, so the shift does not show in the scene.
    placement.applyTo(*this);
    probe->end();
    eng::Image* image = probe->newImage();
    eng::Color4B colour = kUnreadablePixel;
    // Reading one colour takes four bytes; a missing or shorter image keeps the unreadable colour.
    if (image != nullptr && image->getDataLen() >= 4) {
        const uint8_t* rgba = image->getData();
        colour = eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    // newImage hands over a reference, which is given back here.
    if (image != nullptr) image->release();
    return colour;
}

void TARVO_TouchObject::holdEventManagment() {
    if (getActionByTag(kHoldActionTag) != nullptr) return;
    // The timer runs as an action on this node, so resetTouch can stop it by its tag.
    eng::Action* hold = eng::Sequence::create(eng::DelayTime::create(_holdDelay),
                                              eng::CallFunc::create([this] { holdEventOccur(); }));
    hold->setTag(kHoldActionTag);
    runAction(hold);
}

void TARVO_TouchObject::holdEventOccur() {
    // The finger may have slid off the object while the delay ran.
    if (_isPressed) _selectorHold(this);
}

// Reached by notification or by a direct call. The current touch then ends without release or
// cancel callbacks, and a later onTouchBegan sets the flag again.
void TARVO_TouchObject::disablePropagateEvent(eng::Ref*) { _propagateEvent = false; }
