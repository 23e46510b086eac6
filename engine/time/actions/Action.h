#pragma once
// Something that changes a node over time; the action manager steps it once per frame.
#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to the node and takes the node's starting values.
    virtual void startWithTarget(Node* target);
    // Unbinds the action from its node; it may be started again.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    // Seconds of steps from now that change nothing on the node (it waits); 0 when the next step may change it.
    virtual double secondsUntilChange() const { return 0; }
    // Shows the state at fraction t of the action's time (0 start, 1 end; eases may go past either).
    virtual void update(float t);
    // A fresh copy that has not started (autoreleased).
    virtual Action* clone() const = 0;
    // The action that undoes this one (autoreleased), or null when there is none.
    virtual Action* reverse() const;

    // The node the action runs on, null when it is not running.
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;  // not retained: the action manager keeps the node alive

private:
    int _tag = kInvalidTag;
};

}  // namespace eng
