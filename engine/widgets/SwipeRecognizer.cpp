/*
 * Turns one finger's stroke into a left or right swipe. The listener hands a touch that goes down
 * inside the parent to began, which stores its id and start point and starts a frame clock. When
 * that finger lifts, lifted tests the time, distance, angle and wanted directions, and only then
 * calls the selector. _tracking ties these steps together, so one finger is followed at a time.
 */
#include "engine/widgets/SwipeRecognizer.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/math/MathConstants.h"
#include "engine/time/Director.h"

namespace eng {

namespace {

const char* const kClockTimer = "eng.SwipeRecognizer.clock";

}  // namespace

SwipeRecognizer* SwipeRecognizer::create() { return initAndAutorelease(new SwipeRecognizer()); }

bool SwipeRecognizer::init() {
    if (!Node::init()) return false;
    _listener = EventListenerTouchOneByOne::create();
    // Claims without swallowing: the parent's own handlers see the same finger.
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return began(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { lifted(touch); };
    _listener->onTouchCancelled = [this](Touch* touch, Event*) {
        if (touch->getId() == _touchId) _tracking = false;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
    return true;
}

void SwipeRecognizer::onExit() {
    _tracking = false;
    Node::onExit();
}

bool SwipeRecognizer::began(Touch* touch) {
    if (_tracking || !isInsideParent(touch->getLocation())) return false;
    _tracking = true;
    _touchId = touch->getId();
    _start = touch->getLocation();
    // Reset here and not in the timer, because a clock left over from the last stroke may still be
    // scheduled and is then reused.
    _elapsed = 0;
    if (!isScheduled(kClockTimer)) {
        schedule(
            [this](float dt) {
                _elapsed += dt;
                // The clock stops itself on the first tick after the stroke has ended.
                if (!_tracking) unschedule(kClockTimer);
            },
            0, kClockTimer);
    }
    return true;
}

void SwipeRecognizer::lifted(Touch* touch) {
    if (!_tracking || touch->getId() != _touchId) return;
    _tracking = false;
    if (_elapsed > kMaxSeconds) return;
    Direction direction = strokeDirection(touch->getLocation() - _start);
    if ((direction & _directions) == 0) return;
    _direction = direction;
    // Last: the owner may remove this recogniser from its callback.
    _selector(this);
}

SwipeRecognizer::Direction SwipeRecognizer::strokeDirection(const Vec2& delta) const {
    float minDistance = Director::getInstance()->getWinSize().width * kMinDistanceShare;
    float across = std::fabs(delta.x);
    // In a window 1000 wide a stroke must cover 50 across. One of 100 across may drift about 57 up
    // or down, as tan 30° is roughly 0.577.
    if (across < minDistance || std::fabs(delta.y) > across * std::tan(kMaxAngleDegrees * kRadiansPerDegree)) return kNone;
    return delta.x < 0 ? kLeft : kRight;
}

bool SwipeRecognizer::isInsideParent(const Vec2& worldPoint) const {
    const Node* parent = getParent();
    if (parent == nullptr) return false;
    return Rect(Vec2(), parent->getContentSize()).containsPoint(parent->convertToNodeSpace(worldPoint));
}

}  // namespace eng
