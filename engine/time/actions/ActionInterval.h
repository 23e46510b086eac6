#pragma once
// An action spread over its duration; it reaches its end exactly at the first frame that passes it.
#include "engine/time/actions/FiniteTimeAction.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double secondsUntilChange() const override { return secondsUntilChangeAt(_elapsed); }
    // Seconds stepped since the start.
    float getElapsed() const { return static_cast<float>(_elapsed); }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double _elapsed = 0;  // a sum of many frames, kept wide so that it does not drift
};

}  // namespace eng
