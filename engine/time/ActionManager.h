#pragma once
// Runs the actions of every node, advanced by the director once per frame.
#include <cstddef>
#include <memory>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target (retaining both while it runs). `paused` applies to a target
    // without actions; one that has actions keeps its state. An action that is running already is ignored.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Removes the first action of the target with the tag (all of them for the "All" form).
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Steps every running action by dt seconds and drops the finished ones; whether a step could change a
    // node (one that only waited does not). Actions may stop themselves, others, or remove their nodes while
    // they step; actions added meanwhile start stepping with the next frame. A node left without actions is
    // handed to the autorelease pool.
    bool update(float dt);
    // Seconds until a running action of a target that is not paused may change its node: 0 while one moves,
    // the soonest end of a wait while all wait, infinity without any.
    double secondsUntilChange() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace eng
