/*
 * Runs its actions side by side by converting the shared fraction into seconds and then into each
 * action's own fraction. All of them start together and stay started until stop, even those that
 * have reached their end.
 */
#include "engine/time/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/time/FrameTime.h"

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) return nullptr;
    float duration = 0;
    // Starting from 0 gives an empty list a duration of 0.
    for (FiniteTimeAction* action : actions) duration = std::max(duration, action->getDuration());
    return autoreleased(new Spawn(std::vector<RefPtr<FiniteTimeAction>>(actions.begin(), actions.end()), duration));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (const auto& action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (const auto& action : _actions) action->stop();
    ActionInterval::stop();
}

// With lengths 1 and 2, t = 0.25 is second 0.5: the shorter action gets 0.5, the longer 0.25.
void Spawn::update(float t) {
    double time = static_cast<double>(t) * _duration;
    for (const auto& action : _actions) {
        double length = action->getDuration();
        // The longest action follows t itself, eased overshoot included; shorter ones rest at their end.
        double local = length == _duration ? t : (length > 0 ? std::min(time / length, 1.0) : 1);
        if (local < 1 && hasReached(time, length)) local = 1;
        action->update(static_cast<float>(local));
        // stop has already stopped every action, so the rest must not be updated.
        if (_target == nullptr) return;  // the action stopped this spawn
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions) copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reverses;
    for (const auto& action : _actions) reverses.push_back(action->reverse());
    return create(reverses);
}

}  // namespace eng
