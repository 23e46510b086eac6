#pragma once
// Runs an action again and again until it is stopped; it never finishes by itself.
#include "engine/base/RefPtr.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class RepeatForever : public Action {
public:
    // Null when the action is null.
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    // Time left over at the end of a round goes to the next round.
    void step(float dt) override;
    double secondsUntilChange() const override { return _inner->secondsUntilChange(); }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

private:
    explicit RepeatForever(ActionInterval* action) : _inner(action) {}

    RefPtr<ActionInterval> _inner;
};

}  // namespace eng
