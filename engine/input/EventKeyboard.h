#pragma once
// A key delivery: the key and whether it went down or up.
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace eng {

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode keyCode, bool pressed)
        : Event(Type::kKeyboard), _keyCode(keyCode), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

}  // namespace eng
