/*
 * Checks the easing curves from two sides: as plain functions of time from 0 to 1, and as actions
 * that move a node frame by frame. One table feeds both, so a function and its action must agree
 * on the same middle value. Further tests pin down the shape between the ends: no backward steps
 * in smooth curves, in and out forms that mirror each other, and the bounce's contact points.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/MoveBy.h"
#include "engine/time/easing/EaseBackIn.h"
#include "engine/time/easing/EaseBackInOut.h"
#include "engine/time/easing/EaseBackOut.h"
#include "engine/time/easing/EaseBounceIn.h"
#include "engine/time/easing/EaseBounceInOut.h"
#include "engine/time/easing/EaseBounceOut.h"
#include "engine/time/easing/EaseElasticIn.h"
#include "engine/time/easing/EaseElasticInOut.h"
#include "engine/time/easing/EaseElasticOut.h"
#include "engine/time/easing/EaseIn.h"
#include "engine/time/easing/EaseInOut.h"
#include "engine/time/easing/EaseOut.h"
#include "engine/time/easing/EaseSineIn.h"
#include "engine/time/easing/EaseSineInOut.h"
#include "engine/time/easing/EaseSineOut.h"
#include "engine/time/easing/Easing.h"
#include "tests/engine/FrameClock.h"

namespace {

using namespace eng;

struct Curve {
    const char* name;
    // Maps elapsed time, 0 to 1, to progress. Results may leave that range: the back and elastic
    // curves undershoot or overshoot.
    std::function<float(float)> ease;
    // Wraps an inner action in the matching ease, with the same rate or period as `ease` in that
    // row.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float middle;     // value at t = 0.5
    bool monotonic;   // never moves backwards
};

// The middles follow from the formulas: rate in 2 gives 0.5 squared = 0.25, rate out 2 gives 1 -
// 0.25 = 0.75, and sine in gives 1 - cos(45 degrees) = 0.2929. An in curve and its out curve add
// up to 1 at the middle, as in -0.0876975 + 1.0876975, and every in-out curve passes through 0.5.
// A new row is picked up by all the tests that loop over the table.
const Curve kCurves[] = {
    {"rate in 2", [](float t) { return easing::rateIn(t, 2); }, [](ActionInterval* a) { return EaseIn::create(a, 2); },
     0.25f, true},
    {"rate out 2", [](float t) { return easing::rateOut(t, 2); },
     [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.75f, true},
    {"rate in-out 2", [](float t) { return easing::rateInOut(t, 2); },
     [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.5f, true},
    {"rate in-out 5", [](float t) { return easing::rateInOut(t, 5); },
     [](ActionInterval* a) { return EaseInOut::create(a, 5); }, 0.5f, true},
    {"sine in", easing::sineIn, [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289322f, true},
    {"sine out", easing::sineOut, [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70710678f, true},
    {"sine in-out", easing::sineInOut, [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f, true},
    {"elastic in, default period", [](float t) { return easing::elasticIn(t); },
     [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f, false},
    {"elastic out, default period", [](float t) { return easing::elasticOut(t); },
     [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f, false},
    {"elastic out, period 10", [](float t) { return easing::elasticOut(t, 10); },
     [](ActionInterval* a) { return EaseElasticOut::create(a, 10); }, 0.97027948f, false},
    {"elastic in, period 10", [](float t) { return easing::elasticIn(t, 10); },
     [](ActionInterval* a) { return EaseElasticIn::create(a, 10); }, 0.02972052f, false},
    {"elastic in-out 0.65", [](float t) { return easing::elasticInOut(t, 0.65f); },
     [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.65f); }, 0.5f, false},
    {"back in", easing::backIn, [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0876975f, false},
    {"back out", easing::backOut, [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975f, false},
    {"back in-out", easing::backInOut, [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5f, false},
    {"bounce in", easing::bounceIn, [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375f, false},
    {"bounce out", easing::bounceOut, [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f, false},
    {"bounce in-out", easing::bounceInOut, [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.5f,
     false},
};

TEST(Easing, ExactEndsAndKnownMiddles) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, without a tolerance, because a move has to stop precisely
        // on its target; only the middle is allowed rounding error.
        EXPECT_EQ(c.ease(0), 0.0f);
        EXPECT_EQ(c.ease(1), 1.0f);
        EXPECT_NEAR(c.ease(0.5f), c.middle, 1e-6f);
    }
}

TEST(Easing, SmoothCurvesNeverMoveBackwards) {
    for (const Curve& c : kCurves) {
        if (!c.monotonic) continue;
        SCOPED_TRACE(c.name);
        // Starts from the value at t = 0. Equal neighbours are accepted, so a flat stretch passes.
        float previous = 0;
        for (int i = 1; i <= 100; ++i) {
            float value = c.ease(static_cast<float>(i) / 100);
            EXPECT_GE(value, previous) << "at t = " << i / 100.0;
            previous = value;
        }
    }
}

// Mirroring means out(t) = 1 - in(1 - t). With rate 3 and t = 0.1, in(0.9) is 0.729, so out(0.1)
// must be 0.271. The sample times avoid 0.5, which the table already covers.
TEST(Easing, OutCurvesMirrorInCurves) {
    for (float t : {0.1f, 0.3f, 0.7f}) {
        EXPECT_NEAR(easing::rateOut(t, 3), 1 - easing::rateIn(1 - t, 3), 1e-6f);
        EXPECT_NEAR(easing::bounceIn(t), 1 - easing::bounceOut(1 - t), 1e-6f);
        EXPECT_NEAR(easing::elasticIn(t), 1 - easing::elasticOut(1 - t), 1e-6f);
        EXPECT_NEAR(easing::backOut(t), 1 - easing::backIn(1 - t), 1e-6f);
    }
}

// The value 1 is the floor, reached at t = 1/2.75 (about 0.364) and 2/2.75 (about 0.727). Halfway
// between, at 1.5/2.75, the first bounce is at its height and the value is down to 0.75.
TEST(Easing, BounceOutTouchesTheFloorBetweenBounces) {
    EXPECT_NEAR(easing::bounceOut(1 / 2.75f), 1.0f, 1e-6f);
    EXPECT_NEAR(easing::bounceOut(2 / 2.75f), 1.0f, 1e-6f);
    EXPECT_LT(easing::bounceOut(1.5f / 2.75f), 1.0f);
}

class EaseActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        time_testing::resetDirector();
        node = Node::create();
        // The node joins the running scene so that the Director's frames step its actions.
        Director::getInstance()->getRunningScene()->addChild(node.get());
    }
    void TearDown() override { time_testing::resetDirector(); }

    RefPtr<Node> node;
};

TEST_F(EaseActionTest, EasedMoveFollowsItsCurveAndEndsExactly) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        // MoveBy is relative, so each curve has to start from zero again to end at 100.
        node->setPosition(0, 0);
        node->runAction(c.wrap(MoveBy::create(1, Vec2(100, 0))));
        // Half of the one-second move at 60 frames a second, so t = 0.5. For "back out" the node
        // is then at about 108.77, past its target.
        time_testing::runFrames(30);
        EXPECT_NEAR(node->getPositionX(), 100 * c.middle, 1e-3f);
        time_testing::runFrames(30);
        EXPECT_EQ(node->getPositionX(), 100);
        // The action must be finished and removed on the 60th frame, or it would still be running
        // when the next curve starts.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Reversing turns the ease in into an ease out as well as turning the move round. After 15 frames
// t = 0.25 and rate out 2 gives 1 - 0.75 squared = 0.4375, so x = -43.75; an ease in would only be
// at -6.25.
TEST_F(EaseActionTest, ReverseEasesBackAlongTheMirroredCurve) {
    node->setPosition(0, 0);
    node->runAction(EaseIn::create(MoveBy::create(1, Vec2(100, 0)), 2)->reverse());
    time_testing::runFrames(15);
    EXPECT_NEAR(node->getPositionX(), -100 * easing::rateOut(0.25f, 2), 1e-3f);
    time_testing::runFrames(45);
    EXPECT_EQ(node->getPositionX(), -100);
}

}  // namespace
