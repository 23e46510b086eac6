#pragma once
// A touch delivery: which phase of the finger's life it is and the touch it concerns.
#include "engine/input/Event.h"

namespace eng {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { kBegan, kMoved, kEnded, kCancelled };

    EventTouch(EventCode code, Touch* touch) : Event(Type::kTouch), _code(code), _touch(touch) {}
    EventCode getEventCode() const { return _code; }
    Touch* getTouch() const { return _touch; }

private:
    EventCode _code;
    Touch* _touch;
};

}  // namespace eng
