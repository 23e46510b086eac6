#pragma once
// Timers and per-frame updates of targets, advanced by the director once per frame.
#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Ref;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls back every `interval` seconds (0: every frame) after `delay`, 1 + `repeat` times in all
    // (kRepeatForever: until unscheduled). Scheduling an existing key of the target replaces it.
    // The first call comes after `delay`, or after one interval when there is no delay; a timer
    // passes its interval as dt (the frame time when the interval is 0). `paused` applies to a
    // target the scheduler does not know yet; a known target keeps its state.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    // Calls back every frame with the frame time; lower priorities run first, all before the timers.
    void scheduleUpdate(Ref* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(Ref* target);
    // Ends every timer and the update of the target.
    void unscheduleAllForTarget(Ref* target);
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;
    // Advances every timer by dt seconds; whether any callback ran. Callbacks may schedule, unschedule and
    // delete targets freely; what they schedule starts with the next frame.
    bool update(float dt);
    // Whether a per-frame update of a running target is scheduled.
    bool hasRunningUpdates() const;
    // Seconds until the next timer of a running target is due (0: in the next frame); infinity without one.
    double secondsUntilNextTimer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace eng
