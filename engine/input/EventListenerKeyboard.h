#pragma once
// Hears every key press and release while it is enabled and not paused.
#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace eng {

class Event;

class EventListenerKeyboard : public EventListener {
public:
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    // An autoreleased listener with no callbacks.
    static EventListenerKeyboard* create();

private:
    EventListenerKeyboard() : EventListener(Type::kKeyboard) {}
};

}  // namespace eng
