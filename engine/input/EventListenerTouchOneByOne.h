#pragma once
// Follows single fingers: a finger whose began it claims sends it the rest of its life.
#include <functional>

#include "engine/input/EventListener.h"

namespace eng {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    // Returns true to claim the touch; only claimed touches reach the other callbacks.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // An autoreleased listener with no callbacks.
    static EventListenerTouchOneByOne* create();

    // When set, a touch this listener claims is not offered to the listeners after it.
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::kTouchOneByOne) {}

    bool _swallowTouches = false;
};

}  // namespace eng
