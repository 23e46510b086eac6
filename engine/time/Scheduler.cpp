/*
 * Keeps callbacks per target and runs them as frame time passes. Each entry is shared between two
 * views: a map by target, which also holds the paused flag, and a vector in calling order, which
 * update() walks. Cancelling flags the entry and takes it out of the map at once, while the vector
 * keeps it until an update() ends. Scheduling creates a target's state, and unscheduling drops it
 * once nothing is left.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/time/FrameTime.h"

namespace eng {

namespace {

// elapsed and nextCall both count seconds from the moment of scheduling, leaving out time spent
// paused. With a positive interval nextCall moves on by whole intervals, so a late frame does not
// shift the calls after it.
struct Timer {
    const Ref* target;
    std::string key;
    Scheduler::Callback callback;
    double interval;
    unsigned callsLeftAfterNext;
    double elapsed = 0;
    double nextCall;
    bool cancelled = false;
};

struct UpdateEntry {
    const Ref* target;
    int priority;
    Scheduler::Callback callback;
    bool cancelled = false;
};

struct TargetState {
    bool paused = false;
    std::map<std::string, std::shared_ptr<Timer>> timers;
    std::shared_ptr<UpdateEntry> update;
};

// Entries are shared so that a callback that unschedules itself, or deletes its target, keeps its own
// closure alive until it returns; the lists are compacted once the frame's calls are over.
template <typename Entry>
void dropCancelled(std::vector<std::shared_ptr<Entry>>& entries) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->cancelled; }),
                  entries.end());
}

}  // namespace

struct Scheduler::Impl {
    std::unordered_map<const Ref*, TargetState> targets;
    std::vector<std::shared_ptr<Timer>> timers;         // in order of scheduling
    std::vector<std::shared_ptr<UpdateEntry>> updates;  // by priority, then order of scheduling

    TargetState& stateFor(const Ref* target, bool paused) {
        auto [it, inserted] = targets.try_emplace(target);
        if (inserted) it->second.paused = paused;
        return it->second;
    }

    TargetState* find(const Ref* target) {
        auto it = targets.find(target);
        return it == targets.end() ? nullptr : &it->second;
    }

    // Erasing the state also loses its paused flag, so a target scheduled again later counts as
    // new. References to the state may be dead after this.
    void forgetIfEmpty(const Ref* target) {
        auto it = targets.find(target);
        if (it != targets.end() && it->second.timers.empty() && !it->second.update) targets.erase(it);
    }

    void cancelTimer(TargetState& state, const std::string& key) {
        auto it = state.timers.find(key);
        if (it == state.timers.end()) return;
        it->second->cancelled = true;
        state.timers.erase(it);
    }

    void cancelUpdate(TargetState& state) {
        if (!state.update) return;
        state.update->cancelled = true;
        state.update.reset();
    }

    const TargetState* find(const Ref* target) const {
        auto it = targets.find(target);
        return it == targets.end() ? nullptr : &it->second;
    }

    // The cancelled test must come first: a live entry has a state in targets, but a cancelled one
    // may have outlived it, and find() would then return null.
    bool isLiveAndRunning(const Timer& timer) const { return !timer.cancelled && !find(timer.target)->paused; }
    bool isLiveAndRunning(const UpdateEntry& entry) const { return !entry.cancelled && !find(entry.target)->paused; }

    // Whether it called back.
    bool advance(Timer& timer, float dt) {
        if (!isLiveAndRunning(timer)) return false;
        timer.elapsed += dt;
        bool called = false;
        // One long frame can owe several calls: with an interval of 0.1 and dt 0.25, a new timer
        // calls at 0.1 and 0.2 and leaves nextCall at 0.3. The state is tested again each round
        // because the callback may cancel or pause the timer.
        while (isLiveAndRunning(timer) && hasReached(timer.elapsed, timer.nextCall)) {
            called = true;
            bool last = timer.callsLeftAfterNext == 0;
            if (last) {
                // Gone before the call, so that the callback may schedule the same key afresh.
                cancelTimer(*find(timer.target), timer.key);
                forgetIfEmpty(timer.target);
            } else if (timer.callsLeftAfterNext != kRepeatForever) {
                --timer.callsLeftAfterNext;
            }
            timer.callback(timer.interval > 0 ? static_cast<float>(timer.interval) : dt);
            if (last) return true;
            // Without an interval nextCall cannot move past elapsed, so looping on would never
            // end; returning here makes it one call per frame.
            if (timer.interval <= 0) {
                timer.nextCall = timer.elapsed;
                return true;
            }
            timer.nextCall += timer.interval;
        }
        return called;
    }
};

Scheduler::Scheduler() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (target == nullptr || !callback) return;
    TargetState& state = _impl->stateFor(target, paused);
    // The state stays even if this was its last entry, so a replaced timer keeps the target's
    // paused flag and `state` stays valid below.
    _impl->cancelTimer(state, key);
    double period = std::max(0.0f, interval);
    // `repeat` counts the calls after the first, so 2 gives three calls.
    auto timer = std::make_shared<Timer>(
        Timer{target, key, std::move(callback), period, repeat, 0, delay > 0 ? delay : period, false});
    state.timers[key] = timer;
    _impl->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    TargetState* state = _impl->find(target);
    if (state == nullptr) return;
    _impl->cancelTimer(*state, key);
    _impl->forgetIfEmpty(target);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    const TargetState* state = _impl->find(target);
    return state != nullptr && state->timers.count(key) > 0;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback callback) {
    if (target == nullptr || !callback) return;
    TargetState& state = _impl->stateFor(target, paused);
    _impl->cancelUpdate(state);
    state.update = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, std::move(callback), false});
    auto& updates = _impl->updates;
    // upper_bound finds the place after entries of equal priority: a new 0 among 0, 0, 5 goes just
    // before the 5.
    auto place = std::upper_bound(updates.begin(), updates.end(), priority,
                                  [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates.insert(place, state.update);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    TargetState* state = _impl->find(target);
    if (state == nullptr) return;
    _impl->cancelUpdate(*state);
    _impl->forgetIfEmpty(target);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    TargetState* state = _impl->find(target);
    if (state == nullptr) return;
    // Flags the timers directly, as cancelTimer() would erase from the map this loop walks. The
    // flags must be set before the state is erased, since the vectors still hold these entries.
    for (auto& [key, timer] : state->timers) timer->cancelled = true;
    _impl->cancelUpdate(*state);
    _impl->targets.erase(target);
}

void Scheduler::pauseTarget(Ref* target) {
    if (TargetState* state = _impl->find(target)) state->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetState* state = _impl->find(target)) state->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const TargetState* state = _impl->find(target);
    return state != nullptr && state->paused;
}

bool Scheduler::update(float dt) {
    bool called = false;
    // Callbacks may change the original vector, so the loop walks a copy, whose pointers also keep
    // a cancelled entry and its closure alive during its own call.
    std::vector<std::shared_ptr<UpdateEntry>> updates = _impl->updates;
    for (const auto& entry : updates) {
        if (!_impl->isLiveAndRunning(*entry)) continue;
        entry->callback(dt);
        called = true;
    }
    std::vector<std::shared_ptr<Timer>> timers = _impl->timers;
    for (const auto& timer : timers) called |= _impl->advance(*timer, dt);
    dropCancelled(_impl->updates);
    dropCancelled(_impl->timers);
    return called;
}

bool Scheduler::hasRunningUpdates() const {
    const Impl& impl = *_impl;
    return std::any_of(impl.updates.begin(), impl.updates.end(),
                       [&impl](const auto& entry) { return impl.isLiveAndRunning(*entry); });
}

double Scheduler::secondsUntilNextTimer() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& timer : _impl->timers) {
        // A timer paused during its catch-up calls can be overdue when resumed, so the difference
        // is held at 0.
        if (_impl->isLiveAndRunning(*timer)) soonest = std::min(soonest, std::max(0.0, timer->nextCall - timer->elapsed));
    }
    return soonest;
}

}  // namespace eng
