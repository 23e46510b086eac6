/*
 * Steps scene transitions frame by frame and checks position, opacity, scale and the order of
 * scene callbacks at known moments. A test begins with scene A running and an empty log; start()
 * swaps in a transition and runs the one frame that puts it on screen, still at its beginning.
 * From there 60 frames make a second, so a transition of 0.5 seconds ends after 30 more. The
 * director is one shared object, reset before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/time/Director.h"
#include "engine/time/transitions/TransitionFade.h"
#include "engine/time/transitions/TransitionFlipAngular.h"
#include "engine/time/transitions/TransitionRotoZoom.h"
#include "engine/time/transitions/TransitionSlideInB.h"
#include "engine/time/transitions/TransitionSlideInL.h"
#include "engine/time/transitions/TransitionSlideInR.h"
#include "engine/time/transitions/TransitionSlideInT.h"
#include "tests/engine/FrameClock.h"
#include "tests/engine/LoggingScene.h"

namespace {

using namespace eng;
using time_testing::LoggingScene;
using time_testing::runFrames;
using Log = std::vector<std::string>;

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        time_testing::resetDirector();
        director->setWinSize(Size(1280, 800));
        outgoing = LoggingScene::create("A", &log);
        incoming = LoggingScene::create("B", &log);
        director->runWithScene(outgoing.get());
        runFrames(1);
        // Drops what A wrote while it was being started, so that the log shows just the effects of
        // the transition.
        log.clear();
    }
    // Runs while the log still exists, since scenes that the director lets go may write to it.
    void TearDown() override { time_testing::resetDirector(); }

    // Replaces the running scene with the transition; the next frame puts it on screen.
    void start(TransitionScene* transition) {
        ASSERT_NE(transition, nullptr);
        director->replaceScene(transition);
        runFrames(1);
        ASSERT_EQ(director->getRunningScene(), transition);
    }
    bool inputEnabled() const { return director->getEventDispatcher()->isEnabled(); }

    Director* director = Director::getInstance();
    // Declared before the scenes and so destroyed after them, because they were given a pointer to
    // it.
    Log log;
    RefPtr<Scene> outgoing;
    RefPtr<Scene> incoming;
};

TEST_F(TransitionTest, IncomingSceneRunsWhenTheTransitionEnds) {
    start(TransitionSlideInL::create(0.5f, incoming.get()));
    // Both scenes are now halfway: A has begun to leave and B has entered, but the callbacks that
    // complete this, and input, wait for the end.
    EXPECT_EQ(log, (Log{"A exitStart", "B enter"}));
    EXPECT_FALSE(inputEnabled());
    log.clear();

    // One frame short of the 30, to show that nothing completes early.
    runFrames(29);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(inputEnabled());
    runFrames(1);
    EXPECT_EQ(director->getRunningScene(), incoming.get());
    EXPECT_EQ(log, (Log{"A exit", "A cleanup", "B enterDone"}));
    EXPECT_TRUE(inputEnabled());
    EXPECT_EQ(incoming->getPosition(), Vec2(0, 0));
}

TEST_F(TransitionTest, SlidesComeInFromTheirEdge) {
    const struct {
        const char* name;
        std::function<TransitionScene*(Scene*)> make;
        // Where the scene is after 45 of 90 frames. It starts twice as far out: for the left slide
        // at (-1280, 0), one window width away.
        Vec2 halfway;
    } cases[] = {
        {"left", [](Scene* s) { return TransitionSlideInL::create(1.5f, s); }, {-640, 0}},
        {"right", [](Scene* s) { return TransitionSlideInR::create(1.5f, s); }, {640, 0}},
        {"bottom", [](Scene* s) { return TransitionSlideInB::create(1.5f, s); }, {0, -400}},
        {"top", [](Scene* s) { return TransitionSlideInT::create(1.5f, s); }, {0, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Scene> next = Scene::create();
        start(c.make(next.get()));
        Vec2 atStart = next->getPosition();
        EXPECT_EQ(atStart, c.halfway * 2);
        runFrames(45);
        EXPECT_NEAR(next->getPositionX(), c.halfway.x, 1e-2f);
        EXPECT_NEAR(next->getPositionY(), c.halfway.y, 1e-2f);
        runFrames(45);
        EXPECT_EQ(director->getRunningScene(), next.get());
        EXPECT_EQ(next->getPosition(), Vec2(0, 0));
    }
}

TEST_F(TransitionTest, FadeGoesThroughTheColour) {
    auto* fade = TransitionFade::create(1, incoming.get(), Color3B(255, 255, 255));
    start(fade);
    Node* overlay = fade->getColorOverlay();
    EXPECT_EQ(overlay->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(overlay->getOpacity(), 0);
    EXPECT_FALSE(incoming->isVisible());
    // The overlay goes from 0 to 255 in the first 30 frames, so 15 give 127.5. At 30 it hides
    // everything, and there the scenes swap visibility; the second half runs back.
    runFrames(15);
    EXPECT_NEAR(overlay->getOpacity(), 128, 1);
    runFrames(15);
    EXPECT_EQ(overlay->getOpacity(), 255);
    EXPECT_FALSE(outgoing->isVisible());
    EXPECT_TRUE(incoming->isVisible());
    runFrames(15);
    EXPECT_NEAR(overlay->getOpacity(), 128, 1);
    runFrames(15);
    EXPECT_EQ(director->getRunningScene(), incoming.get());
}

TEST_F(TransitionTest, FlipTurnsEdgeOnAtTheMiddle) {
    const struct {
        const char* name;
        TransitionFlipAngular::Orientation orientation;
        float tilt;
    } cases[] = {
        {"left over", TransitionFlipAngular::Orientation::kLeftOver, -45},
        {"right over", TransitionFlipAngular::Orientation::kRightOver, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the old scene for the checks below. In the second round this is the scene that the
        // first round ended with.
        RefPtr<Scene> from = director->getRunningScene();
        RefPtr<Scene> next = Scene::create();
        start(TransitionFlipAngular::create(0.5f, next.get(), c.orientation));
        runFrames(15);
        EXPECT_EQ(from->getScaleX(), 0);
        EXPECT_EQ(from->getRotation(), c.tilt);
        EXPECT_FALSE(from->isVisible());
        EXPECT_TRUE(next->isVisible());
        EXPECT_EQ(next->getScaleX(), 0);
        // The second half lasts 15 frames, so 8 of them bring the scale to about 8 / 15, or 0.53.
        runFrames(8);
        EXPECT_GT(next->getScaleX(), 0.4f);
        EXPECT_LT(next->getScaleX(), 0.6f);
        runFrames(7);
        EXPECT_EQ(director->getRunningScene(), next.get());
        EXPECT_EQ(next->getScaleX(), 1);
        EXPECT_EQ(next->getRotation(), 0);
    }
}

TEST_F(TransitionTest, DefaultFlipLeansRightOver) {
    start(TransitionFlipAngular::create(0.1f, incoming.get()));
    // A tenth of a second is 6 frames, so 3 reach the middle, where the tilt is at its full value.
    runFrames(3);
    EXPECT_EQ(outgoing->getRotation(), TransitionFlipAngular::kTiltDegrees);
}

TEST_F(TransitionTest, RotoZoomSpinsDownAndUp) {
    start(TransitionRotoZoom::create(0.5f, incoming.get()));
    // The middle of 30 frames: the old scene is at its smallest and fully turned, and the new one
    // takes over.
    runFrames(15);
    EXPECT_FLOAT_EQ(outgoing->getScale(), TransitionRotoZoom::kSmallestScale);
    EXPECT_EQ(outgoing->getRotation(), TransitionRotoZoom::kTurnDegrees);
    EXPECT_FALSE(outgoing->isVisible());
    EXPECT_TRUE(incoming->isVisible());
    runFrames(15);
    EXPECT_EQ(director->getRunningScene(), incoming.get());
    EXPECT_EQ(incoming->getScale(), 1);
    EXPECT_EQ(incoming->getRotation(), 0);
}

TEST_F(TransitionTest, SceneChangeDuringATransitionEndsBothScenes) {
    start(TransitionSlideInR::create(1, incoming.get()));
    runFrames(10);
    log.clear();
    RefPtr<Scene> third = Scene::create();
    director->replaceScene(third.get());
    runFrames(1);
    // A wrote its exitStart before the log was cleared, so just the rest of its way out appears. B
    // had entered without reaching enterDone and still has to go through all its exit steps.
    EXPECT_EQ(log, (Log{"A exit", "A cleanup", "B exitStart", "B exit", "B cleanup"}));
    EXPECT_EQ(director->getRunningScene(), third.get());
    EXPECT_TRUE(inputEnabled());
    // Goes on beyond the second the transition would have lasted, so that one still running and
    // bringing B back would be noticed.
    runFrames(60);
    EXPECT_EQ(director->getRunningScene(), third.get());
}

TEST_F(TransitionTest, NeedsAnotherSceneToGoTo) {
    EXPECT_EQ(TransitionFade::create(1, nullptr), nullptr);
    // The running scene is refused as a target just as null is.
    EXPECT_EQ(TransitionSlideInL::create(1, director->getRunningScene()), nullptr);
}

}  // namespace
