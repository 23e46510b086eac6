#pragma once
// Watches the fingers that go down on its parent and reports a quick, long, mostly sideways stroke as a swipe
// when the finger lifts.
#include "engine/base/RefPtr.h"
#include "engine/base/Selector.h"
#include "engine/scene/Node.h"

namespace eng {

class EventListenerTouchOneByOne;
class Touch;

class SwipeRecognizer : public Node {
public:
    // Directions as flags, so that a recogniser can listen for several.
    enum Direction : unsigned { kNone = 0, kLeft = 1u << 0, kRight = 1u << 1 };

    // From down to up a swipe covers at least this share of the window width...
    static constexpr float kMinDistanceShare = 0.05f;
    // ...within this many seconds...
    static constexpr float kMaxSeconds = 0.5f;
    // ...and drifts at most this many degrees off the horizontal.
    static constexpr float kMaxAngleDegrees = 30;

    // Listens for left and right swipes.
    static SwipeRecognizer* create();
    bool init() override;

    // The directions reported (kLeft | kRight by default); others are ignored.
    void setDirections(unsigned directions) { _directions = directions; }
    unsigned getDirections() const { return _directions; }
    // Called with the recogniser as sender once per recognised swipe.
    void setSelector(const Selector& selector) { _selector = selector; }
    // The direction of the swipe being reported (kNone before the first).
    Direction getDirection() const { return _direction; }

    // Leaving the scene forgets the finger: its end will not be heard.
    void onExit() override;

protected:
    SwipeRecognizer() = default;

private:
    bool began(Touch* touch);
    // Reports the finger's stroke when it qualifies.
    void lifted(Touch* touch);
    bool isInsideParent(const Vec2& worldPoint) const;
    Direction strokeDirection(const Vec2& delta) const;

    RefPtr<EventListenerTouchOneByOne> _listener;
    unsigned _directions = kLeft | kRight;
    Selector _selector;
    Direction _direction = kNone;
    bool _tracking = false;
    int _touchId = 0;
    Vec2 _start;
    float _elapsed = 0;
};

}  // namespace eng
