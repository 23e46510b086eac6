/*
 * Steps the inner action directly and restarts it whenever it is done, within the same frame if
 * time is left.
 */
#include "engine/time/actions/RepeatForever.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/time/FrameTime.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? autoreleased(new RepeatForever(action)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    // The target is tested first because the inner step may have stopped this action.
    while (_target != nullptr && _inner->isDone()) {
        // Read before the restart, which sets elapsed back to 0. A 1-second round at 1.3 seconds
        // hands 0.3 to the next; a larger leftover can finish further rounds in this loop.
        float leftover = std::max(0.0f, _inner->getElapsed() - _inner->getDuration());
        _inner->stop();
        _inner->startWithTarget(_target);
        // A round without duration runs once a frame rather than endlessly within one.
        if (_inner->getDuration() <= kFrameTimeTolerance) return;
        _inner->step(leftover);
    }
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }
// Null when the inner action has no reverse.
RepeatForever* RepeatForever::reverse() const { return create(_inner->reverse()); }

}  // namespace eng
