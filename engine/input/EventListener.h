#pragma once
// Base of every listener: its switches and where the dispatcher ranks it (a node or a fixed priority).
#include "engine/base/Ref.h"

namespace eng {

class EventDispatcher;
class Node;

class EventListener : public Ref {
public:
    enum class Type { kTouchOneByOne, kKeyboard };

    Type getType() const { return _type; }
    // A disabled listener is skipped; it keeps its place.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Paused with its node (or while that node is not running); set by the dispatcher.
    bool isPaused() const { return _paused; }
    // Whether the dispatcher holds it now.
    bool isRegistered() const { return _registered; }
    // The node it is ranked by, or null for a fixed-priority listener.
    Node* getAssociatedNode() const { return _node; }
    // Its fixed priority, 0 for a scene-graph listener.
    int getFixedPriority() const { return _fixedPriority; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;  // not retained: the node removes its listeners when it goes
    int _fixedPriority = 0;
};

}  // namespace eng
