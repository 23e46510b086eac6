/*
 * Turns the first step or update after a start into a single execute call, whatever the fraction.
 */
#include "engine/time/actions/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) { update(1); }

void ActionInstant::update(float) {
    if (_done) return;
    // Set before the call, so that an update made from within execute does not run it again.
    _done = true;
    execute();
}

ActionInstant* ActionInstant::reverse() const { return clone(); }

}  // namespace eng
