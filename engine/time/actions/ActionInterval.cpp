/*
 * Adds up frame time and hands it to update as a fraction of the duration.
 */
#include "engine/time/actions/ActionInterval.h"

#include "engine/time/FrameTime.h"

namespace eng {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
}

bool ActionInterval::isDone() const { return hasReached(_elapsed, _duration); }

void ActionInterval::step(float dt) {
    _elapsed += dt;
    // Testing for the end first avoids dividing by a zero duration and caps the fraction: 1.1
    // seconds of 1 shows 1, not 1.1.
    update(isDone() ? 1.0f : static_cast<float>(_elapsed / _duration));
}

ActionInterval* ActionInterval::reverse() const { return nullptr; }

}  // namespace eng
