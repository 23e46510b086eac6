/*
 * Plays its actions in turn from a single fraction of the total time. update() turns the fraction
 * into seconds and walks on from the first unfinished action, starting, ending and stopping
 * actions as their time comes. _started is equal to _finished or one ahead of it, which tells
 * stop() whether an action is still running.
 */
#include "engine/time/actions/Sequence.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Create.h"
#include "engine/time/FrameTime.h"

namespace eng {

namespace {

double totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0,
                           [](double sum, const RefPtr<FiniteTimeAction>& a) { return sum + a->getDuration(); });
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) return nullptr;
    std::vector<RefPtr<FiniteTimeAction>> owned(actions.begin(), actions.end());
    auto duration = static_cast<float>(totalDuration(owned));
    return autoreleased(new Sequence(std::move(owned), duration));
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), _actions(std::move(actions)) {
    double start = 0;
    for (const auto& action : _actions) {
        _starts.push_back(start);
        start += action->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _started = 0;
    _finished = 0;
}

void Sequence::stop() {
    // update() never counts the last action as finished, so that one is stopped here even after it
    // has reached its end.
    if (_started > _finished) _actions[_finished]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    double time = static_cast<double>(t) * _duration;
    for (size_t i = _finished; i < _actions.size(); ++i) {
        if (i > 0 && !hasReached(time, _starts[i])) return;
        FiniteTimeAction* action = _actions[i].get();
        if (i >= _started) {
            action->startWithTarget(_target);
            _started = i + 1;
        }
        double length = action->getDuration();
        double end = _starts[i] + length;
        bool last = i + 1 == _actions.size();
        // Durations 1, 0 and 2 start at 0, 1 and 1: at 1.5 s the first two are ended and stopped
        // in one call, and the third gets 0.5 / 2 = 0.25.
        if (!last && hasReached(time, end)) {
            action->update(1);
            if (_target == nullptr) return;  // the action stopped this sequence
            action->stop();
            _finished = i + 1;
            continue;
        }
        // A last action of no length goes straight to 1, which avoids dividing by zero.
        double local = length > 0 ? (time - _starts[i]) / length : 1;
        // A sum of frames that falls just short of the end still shows the exact end state.
        if (local < 1 && hasReached(time, end)) local = 1;
        action->update(static_cast<float>(local));
        return;
    }
}

// The action at `_finished` runs now, or starts with the next step.
double Sequence::secondsUntilChangeAt(double elapsed) const {
    // _finished stays below the size unless the sequence is empty.
    if (_finished >= _actions.size()) return 0;
    return _actions[_finished]->secondsUntilChangeAt(elapsed - _starts[_finished]);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions) copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reverses;
    // A null reverse goes into the list too, and create() then returns null for the whole
    // sequence.
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) reverses.push_back((*it)->reverse());
    return create(reverses);
}

}  // namespace eng
