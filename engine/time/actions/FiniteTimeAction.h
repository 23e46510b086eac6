#pragma once
// An action with a known duration: the kind that sequences, spawns and repeats are made of.
#include "engine/time/actions/Action.h"

namespace eng {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    // What secondsUntilChange() would say `elapsed` seconds into the action, as one that drives it finds it.
    virtual double secondsUntilChangeAt(double /*elapsed*/) const { return 0; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    explicit FiniteTimeAction(float duration) : _duration(duration > 0 ? duration : 0) {}

    float _duration;
};

}  // namespace eng
