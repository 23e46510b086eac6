// The director drawing only the frames in which something on screen can have changed, and telling a sleeping
// host when its next work is due.
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/MoveBy.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/Sequence.h"
#include "tests/engine/FrameClock.h"

namespace {

using namespace eng;
using time_testing::kFrame;
using time_testing::runFrames;

constexpr double kNever = std::numeric_limits<double>::infinity();

class DrawOnChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        time_testing::resetDirector();
        director->setDrawMode(Director::DrawMode::kOnChange);
        _node = Node::create();
        director->getRunningScene()->addChild(_node.get());
        runFrames(2);  // the new scene's frame is drawn; then all is still
    }
    void TearDown() override {
        director->setDrawMode(Director::DrawMode::kEveryFrame);
        time_testing::resetDirector();
    }

    // Frames drawn out of the next `frames`.
    int drawnIn(int frames) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            director->mainLoop(kFrame);
            drawn += director->drewLastFrame() ? 1 : 0;
        }
        return drawn;
    }

    Director* director = Director::getInstance();
    RefPtr<Node> _node;
};

TEST_F(DrawOnChangeTest, StillSceneDrawsNothingAndWaitsForInput) {
    EXPECT_EQ(drawnIn(30), 0);
    EXPECT_EQ(director->secondsUntilWork(), kNever);
    director->setNeedsDraw();
    EXPECT_EQ(director->secondsUntilWork(), 0);
    EXPECT_EQ(drawnIn(30), 1) << "input or the window draws one frame";
}

TEST_F(DrawOnChangeTest, RunningActionDrawsEachFrameUntilItEnds) {
    _node->runAction(MoveBy::create(10 * kFrame, {10, 0}));
    EXPECT_EQ(director->secondsUntilWork(), 0);
    EXPECT_EQ(drawnIn(10), 10);
    EXPECT_FLOAT_EQ(_node->getPositionX(), 10);
    EXPECT_EQ(drawnIn(30), 0);
    EXPECT_EQ(director->secondsUntilWork(), kNever);
}

// A wait changes nothing: a sequence that waits two seconds and then moves draws only from the end of its wait.
TEST_F(DrawOnChangeTest, WaitingActionDrawsNothingUntilItsWaitEnds) {
    _node->runAction(Sequence::create(DelayTime::create(2), MoveBy::create(10 * kFrame, {10, 0})));
    EXPECT_NEAR(director->secondsUntilWork(), 2, 1e-6);
    EXPECT_EQ(drawnIn(119), 0);
    EXPECT_NEAR(director->secondsUntilWork(), kFrame, 1e-4);
    EXPECT_EQ(drawnIn(11), 11) << "the frame that ends the wait, then the move";
    EXPECT_NEAR(_node->getPositionX(), 10, 1e-4);
    EXPECT_EQ(director->secondsUntilWork(), kNever);
}

// A host that slept through a repeated wait hands the time over, and the call after it comes on time.
TEST_F(DrawOnChangeTest, RepeatedWaitIsTheNextWorkAcrossASleep) {
    int calls = 0;
    _node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1), CallFunc::create([&] { ++calls; }))));
    EXPECT_NEAR(director->secondsUntilWork(), 1, 1e-6);
    director->passIdleTime(1.0f - kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(drawnIn(1), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(director->secondsUntilWork(), 1, 1e-4);
}

TEST_F(DrawOnChangeTest, TimerIsTheNextWorkAndDrawsWhenItFires) {
    int calls = 0;
    _node->schedule([&](float) { ++calls; }, 0, 0, 4, "later");
    EXPECT_NEAR(director->secondsUntilWork(), 4, 1e-6);
    EXPECT_EQ(drawnIn(60), 0) << "a waiting timer draws nothing";
    EXPECT_NEAR(director->secondsUntilWork(), 3, 1e-4);
    // A host that slept until it was due hands the time over; the frame after it fires the timer and draws.
    director->passIdleTime(3.0f - kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(drawnIn(1), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director->secondsUntilWork(), kNever);
}

TEST_F(DrawOnChangeTest, PerFrameUpdateIsWorkEveryFrameUnlessPaused) {
    int calls = 0;
    director->getScheduler()->scheduleUpdate(_node.get(), 0, false, [&](float) { ++calls; });
    EXPECT_EQ(director->secondsUntilWork(), 0);
    EXPECT_EQ(drawnIn(5), 5);
    _node->pause();
    EXPECT_EQ(director->secondsUntilWork(), kNever);
    EXPECT_EQ(drawnIn(5), 0);
    EXPECT_EQ(calls, 5);
}

TEST_F(DrawOnChangeTest, PausedActionIsNoWork) {
    _node->runAction(MoveBy::create(1, {10, 0}));
    _node->pause();
    EXPECT_EQ(director->secondsUntilWork(), kNever);
    _node->resume();
    EXPECT_EQ(director->secondsUntilWork(), 0);
}

TEST_F(DrawOnChangeTest, PostedTaskWakesTheLoopAndDraws) {
    int wakeUps = 0;
    MainThreadQueue::shared().setWakeUp([&] { ++wakeUps; });
    MainThreadQueue::shared().post([] {});
    MainThreadQueue::shared().setWakeUp(nullptr);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_EQ(director->secondsUntilWork(), 0);
    EXPECT_EQ(drawnIn(5), 1);
}

TEST_F(DrawOnChangeTest, SceneSwitchDraws) {
    director->replaceScene(Scene::create());
    EXPECT_EQ(director->secondsUntilWork(), 0);
    EXPECT_EQ(drawnIn(5), 1);
}

TEST_F(DrawOnChangeTest, OtherModesDrawEveryFrameOrOnlyWhenAsked) {
    director->setDrawMode(Director::DrawMode::kEveryFrame);
    EXPECT_EQ(drawnIn(5), 5);
    EXPECT_EQ(director->secondsUntilWork(), 0);
    director->setDrawMode(Director::DrawMode::kWhenAsked);
    _node->runAction(MoveBy::create(1, {10, 0}));
    EXPECT_EQ(drawnIn(5), 0);
}

TEST_F(DrawOnChangeTest, StoppedFramesWaitForInput) {
    _node->runAction(MoveBy::create(1, {10, 0}));
    director->stopAnimation();
    EXPECT_EQ(director->secondsUntilWork(), kNever);
    EXPECT_EQ(drawnIn(5), 0);
    director->startAnimation();
    EXPECT_EQ(director->secondsUntilWork(), 0);
}

}  // namespace
