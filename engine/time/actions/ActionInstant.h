#pragma once
// An action without duration: it does its one thing at its first step.
#include "engine/time/actions/FiniteTimeAction.h"

namespace eng {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float dt) override;
    // Does the action's thing, once per start however often it is called.
    void update(float t) override;

    ActionInstant* clone() const override = 0;
    // An instant undoes nothing by default: its reverse does the same thing again.
    ActionInstant* reverse() const override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool _done = false;
};

}  // namespace eng
