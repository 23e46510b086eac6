#pragma once
// Delivers touches and keys to listeners; the scene graph pauses, resumes and removes a node's listeners.
#include <memory>
#include <vector>

#include "engine/input/EventTouch.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vec2.h"

namespace eng {

class EventListener;
class Node;

class EventDispatcher {
public:
    // One finger as the host reports it: its id and where it is, in world pixels with y up.
    struct TouchPoint {
        int id;
        Vec2 location;
    };

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Ranks the listener by where its node is drawn, front-most first; paused while the node is not running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Ranks the listener by priority: negative before scene-graph listeners, positive after, lower first.
    // Priority 0 belongs to scene-graph listeners and is refused. A registered listener is not added again.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Unregisters the listener; each finger it holds is cancelled to it, and it hears nothing more.
    void removeEventListener(EventListener* listener);
    // Moves a fixed-priority listener to another non-zero priority; others are left alone.
    void setPriority(EventListener* listener, int priority);

    // While disabled nothing is delivered, except that a held finger lifted meanwhile is cancelled to its
    // claimers; one still down when input comes back goes on as before.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    // With recursive the target's descendants are included. Pausing and removing cancel the fingers the
    // listeners hold.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);

    // Host entry: one phase of each finger, delivered finger by finger. Listeners may add and remove
    // listeners from their callbacks; one added during a delivery hears from the next one on.
    void dispatchTouches(EventTouch::EventCode code, const std::vector<TouchPoint>& points);
    // Host entry: every finger down is cancelled to its claimers and forgotten (the app left the screen);
    // their later moves and ends are ignored.
    void cancelAllTouches();
    // Host entry: a key went down (pressed) or up, told to every keyboard listener.
    void dispatchKey(KeyCode keyCode, bool pressed);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace eng
