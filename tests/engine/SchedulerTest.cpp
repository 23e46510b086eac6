/*
 * Steps a scheduler by hand, one fixed frame at a time, and checks in which frame and in what
 * order its callbacks run. The fixture counts frames in step with the updates, so recording
 * callbacks can note the frame number and tests can compare plain lists. Timers are identified by
 * a key together with a target, and the later tests change or destroy these from inside a running
 * callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/time/Scheduler.h"
#include "tests/engine/FrameClock.h"

namespace {

using eng::Scheduler;
using time_testing::kFrame;

// A timer owner that, like a node, ends its timers when it dies.
class Owner : public eng::Ref {
public:
    explicit Owner(Scheduler& scheduler) : _scheduler(scheduler) {}
    ~Owner() override { _scheduler.unscheduleAllForTarget(this); }

private:
    // Held by reference and used in the destructor, so the scheduler must outlive its owners.
    Scheduler& _scheduler;
};

class SchedulerTest : public ::testing::Test {
protected:
    // Frame numbers (1-based) at which the callback ran.
    Scheduler::Callback recordInto(std::vector<int>& frames) {
        return [this, &frames](float) { frames.push_back(frame); };
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so callbacks of the first update see frame 1.
            ++frame;
            scheduler.update(kFrame);
        }
    }

    // Declared before the owners so that it is destroyed after them; their destructors still call
    // into it.
    Scheduler scheduler;
    Owner owner{scheduler};
    Owner other{scheduler};
    int frame = 0;
};

TEST_F(SchedulerTest, TimersCallAtTheirFrames) {
    // The repeat count is the number of calls after the first, so 2 gives three calls. A delay
    // takes the place of the first interval: 0.25 s and then 0.5 s gives frames 15 and 45 at 60
    // frames a second.
    const struct {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    } cases[] = {
        {"every half second, three calls", 0.5f, 2, 0, {30, 60, 90}},
        {"every frame, four calls", 0, 3, 0, {1, 2, 3, 4}},
        {"once after a second", 0, 0, 1, {60}},
        {"once at the next frame", 0, 0, 0, {1}},
        {"after a delay, then every half second", 0.5f, 1, 0.25f, {15, 45}},
        {"every frame after a delay", 0, 2, 0.1f, {6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame = 0;
        std::vector<int> calls;
        scheduler.schedule(recordInto(calls), &owner, c.interval, c.repeat, c.delay, false, "timer");
        // Runs well past the last expected call at frame 90, so a surplus call would show up in
        // the list.
        run(150);
        EXPECT_EQ(calls, c.frames);
        EXPECT_FALSE(scheduler.isScheduled("timer", &owner));
    }
}

TEST_F(SchedulerTest, ShortIntervalsCatchUpWithinAFrame) {
    int calls = 0;
    scheduler.schedule([&](float dt) {
        // Each call gets the interval, not the frame time. In 60 frames one second passes, which
        // makes 100 calls, so some frames hold two.
        EXPECT_FLOAT_EQ(dt, 0.01f);
        ++calls;
    }, &owner, 0.01f, Scheduler::kRepeatForever, 0, false, "fast");
    run(60);
    EXPECT_EQ(calls, 100);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
    std::vector<int> first, second;
    scheduler.schedule(recordInto(first), &owner, 0, Scheduler::kRepeatForever, 0, false, "key");
    run(2);
    scheduler.schedule(recordInto(second), &owner, 0.05f, 0, 0, false, "key");
    run(5);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    // The new timer starts from zero at frame 2, and 0.05 s is three frames, hence frame 5. The
    // old one is gone at once.
    EXPECT_EQ(second, (std::vector<int>{5}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    std::vector<std::string> order;
    Owner third{scheduler};
    scheduler.schedule([&](float) { order.push_back("timer"); }, &third, 0, 0, 0, false, "t");
    // Registered out of order, and after the timer, so that the result can't come from the order
    // of registration. Lower priorities run first.
    scheduler.scheduleUpdate(&owner, 5, false, [&](float) { order.push_back("5"); });
    scheduler.scheduleUpdate(&other, -1, false, [&](float) { order.push_back("-1"); });
    scheduler.scheduleUpdate(&third, 0, false, [&](float dt) {
        EXPECT_EQ(dt, kFrame);
        order.push_back("0");
    });
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"-1", "0", "5", "timer"}));
}

TEST_F(SchedulerTest, PausedTargetsKeepTheirTime) {
    std::vector<int> calls;
    scheduler.schedule(recordInto(calls), &owner, 0.5f, 0, 0, false, "timer");
    run(20);
    scheduler.pauseTarget(&owner);
    EXPECT_TRUE(scheduler.isTargetPaused(&owner));
    run(100);
    EXPECT_TRUE(calls.empty());
    scheduler.resumeTarget(&owner);
    run(10);
    // The timer needs 30 running frames: 20 before the pause and 10 after it. The 100 paused
    // frames move the call to frame 130 but don't count towards it.
    EXPECT_EQ(calls, (std::vector<int>{130}));
}

TEST_F(SchedulerTest, NewTargetsTakeThePausedFlag) {
    int calls = 0;
    scheduler.scheduleUpdate(&owner, 0, true, [&](float) { ++calls; });
    run(3);
    EXPECT_EQ(calls, 0);
    scheduler.resumeTarget(&owner);
    run(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringTheFrame) {
    std::vector<std::string> calls;
    scheduler.schedule([&](float) {
        calls.push_back("self");
        // The callback goes on using its captures after unscheduling itself, so the scheduler must
        // keep the callable alive until it returns.
        scheduler.unschedule("self", &owner);
        scheduler.unschedule("later", &other);
        scheduler.schedule([&](float) { calls.push_back("new"); }, &owner, 0, 0, 0, false, "new");
    }, &owner, 0, Scheduler::kRepeatForever, 0, false, "self");
    scheduler.schedule([&](float) { calls.push_back("later"); }, &other, 0, Scheduler::kRepeatForever, 0, false,
                       "later");
    run(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    run(2);
    // The timer added in frame 1 waits for frame 2 and runs once. The other target's timer was
    // removed before its turn and never runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "new"}));
}

TEST_F(SchedulerTest, LastCallMayScheduleItsKeyAgain) {
    std::vector<int> calls;
    scheduler.schedule([&](float) {
        calls.push_back(frame);
        // With no repeats left, the old timer ends after this call. Ending it must not take away
        // the new timer that now holds the same key. The negative number marks calls of the new
        // one.
        if (calls.size() < 3) scheduler.schedule([&](float) { calls.push_back(-frame); }, &owner, 0, 0, 0, false, "k");
    }, &owner, 0, 0, 0, false, "k");
    run(3);
    EXPECT_EQ(calls, (std::vector<int>{1, -2}));
}

TEST_F(SchedulerTest, CallbackMayDeleteItsOwnTarget) {
    auto* doomed = new Owner(scheduler);
    int calls = 0;
    scheduler.scheduleUpdate(doomed, 0, false, [&](float) { ++calls; });
    scheduler.schedule([&, doomed](float) {
        ++calls;
        // The destructor unschedules the target while its timers are being run. The update and
        // this call make two; the timer after it must not run, not even in this frame.
        delete doomed;
    }, doomed, 0, Scheduler::kRepeatForever, 0, false, "die");
    scheduler.schedule([&](float) { ++calls; }, doomed, 0, Scheduler::kRepeatForever, 0, false, "after");
    run(3);
    EXPECT_EQ(calls, 2);
}

}  // namespace
