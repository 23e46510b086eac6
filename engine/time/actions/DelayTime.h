/*
 * An interval action that adds no step or update of its own, only the wait it reports to whatever
 * drives it.
 */
#pragma once
// Waits: changes nothing for its duration.
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    double secondsUntilChangeAt(double elapsed) const override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;

private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
