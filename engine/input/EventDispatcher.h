#pragma once
#include <memory>

// Delivers touches and keys to listeners; the scene graph pauses, resumes and removes a node's listeners.

namespace eng {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // While disabled nothing is delivered to any listener.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace eng
