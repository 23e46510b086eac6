/*
 * Checks that tasks posted to the shared queue run in posting order on the main thread, either
 * when a frame runs or when the queue is drained by hand. The director is reset around each case.
 * Tasks capture the case's locals by reference, so they must have run before the case returns.
 */
#include "engine/time/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/engine/FrameClock.h"

namespace {

using eng::MainThreadQueue;
using time_testing::runFrames;

class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override { time_testing::resetDirector(); }
    void TearDown() override { time_testing::resetDirector(); }
};

TEST_F(MainThreadQueueTest, WorkersTasksRunOnTheMainThreadInTheNextFrameInPostingOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop has ended by the time the task runs.
            MainThreadQueue::shared().post([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first guarantees that all three tasks are queued and that the vectors can be read
    // without a race.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs on the worker";
    runFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>(3, mainThread)));
    EXPECT_EQ(MainThreadQueue::shared().getPendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, TaskPostedWhileDrainingWaitsForTheNextFrame) {
    int runs = 0;
    MainThreadQueue::shared().post([&] {
        ++runs;
        // The inner task must wait for the second frame, so a task that posts again cannot keep
        // one drain going.
        MainThreadQueue::shared().post([&] { ++runs; });
    });
    runFrames(1);
    EXPECT_EQ(runs, 1);
    runFrames(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(MainThreadQueueTest, DrainSaysWhetherATaskThatShowsAChangeRan) {
    int runs = 0;
    MainThreadQueue& queue = MainThreadQueue::shared();
    queue.post([&] { ++runs; }, false);
    EXPECT_FALSE(queue.drain()) << "a task that changes nothing on screen draws no frame";
    queue.post([&] { ++runs; }, false);
    // Without the second argument a task counts as showing a change, and one such task in a drain
    // is enough for true.
    queue.post([&] { ++runs; });
    EXPECT_TRUE(queue.drain());
    EXPECT_FALSE(queue.drain()) << "nothing ran";
    EXPECT_EQ(runs, 3);
}

TEST_F(MainThreadQueueTest, TasksRunWhileFramesAreStopped) {
    bool ran = false;
    eng::Director::getInstance()->stopAnimation();
    MainThreadQueue::shared().post([&] { ran = true; });
    runFrames(1);
    EXPECT_TRUE(ran);
}

}  // namespace
