#include "engine/input/EventDispatcher.h"

namespace eng {

struct EventDispatcher::Impl {
    bool enabled = true;
};

EventDispatcher::EventDispatcher() : _impl(std::make_unique<Impl>()) {}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::setEnabled(bool enabled) { _impl->enabled = enabled; }
bool EventDispatcher::isEnabled() const { return _impl->enabled; }
void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}
void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}

}  // namespace eng
