/*
 * Maps the fraction of the whole run to a round and a fraction within it, restarting the inner
 * action between rounds. Rounds are only counted upwards, so a smaller t does not bring back a
 * finished one.
 */
#include "engine/time/actions/Repeat.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/time/FrameTime.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? autoreleased(new Repeat(action, times)) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round, or with zero times, the inner action is not running and needs no stop.
    if (_completed < _times) _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    double time = static_cast<double>(t) * _duration;
    double length = _inner->getDuration();
    // One update may finish several rounds: for 3 rounds of 2 seconds, t = 0.75 is 4.5 seconds, so
    // two rounds end and the third shows 0.25. Rounds without length all finish in the first
    // update.
    while (_completed < _times && hasReached(time, (_completed + 1) * length)) {
        _inner->update(1);
        if (_target == nullptr) return;  // the action stopped this repeat
        _inner->stop();
        if (++_completed < _times) _inner->startWithTarget(_target);
    }
    if (_completed < _times && length > 0) {
        // A time before the round's start shows its start instead of a negative fraction.
        _inner->update(static_cast<float>(std::max(0.0, time / length - _completed)));
    }
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }
// An inner action without a reverse gives null, which create passes on.
Repeat* Repeat::reverse() const { return create(_inner->reverse(), _times); }

}  // namespace eng
