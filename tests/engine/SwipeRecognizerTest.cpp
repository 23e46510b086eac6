/*
 * Feeds scripted finger strokes into a running scene and checks which of them a swipe recogniser
 * reports. The fixture's scene holds a layer, the layer holds the recogniser as a child, and a
 * report goes through a selector to didSwipe, which appends the direction to the list the tests
 * compare. The harness supplies both touches and passing time, since length, slant, duration and
 * starting point all decide the result. Touch coordinates are window pixels with y down.
 */
#include "engine/widgets/SwipeRecognizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/HostInput.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/harness/AppHarness.h"

namespace {

using Swipe = eng::SwipeRecognizer;
using testing_support::AppHarness;

// At 400 pixels wide a swipe needs 20 pixels.
constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 300;

// The owner as the app writes one: a layer with a recogniser calling its handler.
class SwipeOwner : public eng::Layer {
public:
    static SwipeOwner* create() {
        auto* owner = new SwipeOwner();
        owner->init();
        owner->autorelease();
        owner->recognizer = Swipe::create();
        owner->recognizer->setSelector(eng::Selector(owner, eng::selector(&SwipeOwner::didSwipe)));
        owner->addChild(owner->recognizer);
        return owner;
    }
    void didSwipe(eng::Ref* sender) {
        // The direction is read before the removal below, which may drop the last reference to the
        // sender. The pointer is cleared there for the same reason.
        seen.push_back(static_cast<Swipe*>(sender)->getDirection());
        if (removeOnSwipe) {
            recognizer->removeFromParent();
            recognizer = nullptr;
        }
    }

    Swipe* recognizer = nullptr;
    bool removeOnSwipe = false;
    std::vector<Swipe::Direction> seen;
};

class SwipeRecognizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Scene* scene = eng::Scene::create();
        owner = SwipeOwner::create();
        scene->addChild(owner);
        harness.runScene(scene);
    }

    // One finger from (x, y) by (dx, dy) in `moves` equal moves, one frame apart, then lifted there.
    void stroke(float x, float y, float dx, float dy, int moves) {
        harness.touchDown(0, x, y);
        for (int i = 1; i <= moves; ++i) {
            harness.stepFrames(1);
            // Positions are worked out from the start, not from the last move, so rounding doesn't
            // add up: 21 pixels in 3 moves from 200 give 207, 214 and 221. The lift follows in the
            // same frame as the last move.
            harness.touchMove(0, x + dx * i / moves, y + dy * i / moves);
        }
        harness.touchUp(0, x + dx, y + dy);
        harness.stepFrames(1);
    }

    AppHarness harness{kWindowWidth, kWindowHeight};
    SwipeOwner* owner = nullptr;
};

struct StrokeCase {
    const char* name;
    float dx;
    float dy;  // window pixels, y down
    int moves;
    std::vector<Swipe::Direction> expected;
};

class SwipeStrokeTest : public SwipeRecognizerTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(SwipeStrokeTest, QuickLongSidewaysStrokesAreSwipes) {
    const StrokeCase& c = GetParam();
    stroke(200, 150, c.dx, c.dy, c.moves);
    EXPECT_EQ(owner->seen, c.expected);
}

// Against the limit of 20 pixels, 21 passes and 15 doesn't. As for slant, 40 down with 100 across
// is still a swipe, while 80 with 80 is not.
INSTANTIATE_TEST_SUITE_P(
    Strokes, SwipeStrokeTest,
    ::testing::Values(StrokeCase{"Left", -120, 0, 6, {Swipe::kLeft}},
                      StrokeCase{"Right", 120, 10, 6, {Swipe::kRight}},
                      StrokeCase{"SlightlySlanted", -100, 40, 6, {Swipe::kLeft}},
                      StrokeCase{"JustLongEnough", 21, 0, 3, {Swipe::kRight}},
                      StrokeCase{"ShortDrag", -15, 0, 3, {}},
                      StrokeCase{"Steep", -80, 80, 6, {}},
                      StrokeCase{"Vertical", 0, 120, 6, {}},
                      // Over a second: a drag, not a swipe.
                      StrokeCase{"Slow", -120, 0, 60, {}},
                      // All in one move, lifted in the same frame.
                      StrokeCase{"Flick", 60, 0, 1, {Swipe::kRight}}),
    [](const ::testing::TestParamInfo<StrokeCase>& param) { return param.param.name; });

TEST_F(SwipeRecognizerTest, SwipeIsReportedWhenTheFingerLiftsOncePerStroke) {
    harness.touchDown(0, 300, 150);
    for (int x = 270; x >= 60; x -= 30) {
        harness.stepFrames(1);
        harness.touchMove(0, static_cast<float>(x), 150);
    }
    // The finger has gone 240 pixels by now, far beyond the limit, yet nothing may be reported
    // before it lifts. The test steps no frame between the lift and the next check, so the report
    // can't wait for one.
    EXPECT_TRUE(owner->seen.empty());
    harness.touchUp(0, 60, 150);
    EXPECT_EQ(owner->seen, std::vector<Swipe::Direction>{Swipe::kLeft});

    stroke(100, 150, 100, 0, 4);
    EXPECT_EQ(owner->seen, (std::vector<Swipe::Direction>{Swipe::kLeft, Swipe::kRight}));
}

TEST_F(SwipeRecognizerTest, QuickStrokeHeldTooLongBeforeLiftingIsNoSwipe) {
    harness.touchDown(0, 300, 150);
    harness.stepFrames(2);
    harness.touchMove(0, 150, 150);
    // The movement was quick and the wait comes with the finger at rest, so time has to be counted
    // up to the lift, not up to the last move.
    harness.advance(1.0);
    harness.touchUp(0, 150, 150);
    EXPECT_TRUE(owner->seen.empty());
}

TEST_F(SwipeRecognizerTest, CancelledStrokeIsNoSwipe) {
    harness.touchDown(0, 300, 150);
    harness.stepFrames(2);
    harness.touchMove(0, 150, 150);
    // Length and speed would make this a swipe; what rules it out is the way it ends.
    eng::sendTouch(eng::EventTouch::EventCode::kCancelled, 0, 150, 150);
    EXPECT_TRUE(owner->seen.empty());
}

TEST_F(SwipeRecognizerTest, OnlyTheChosenDirectionsAreReported) {
    owner->recognizer->setDirections(Swipe::kLeft);
    stroke(100, 150, 120, 0, 4);
    EXPECT_TRUE(owner->seen.empty());
    stroke(300, 150, -120, 0, 4);
    EXPECT_EQ(owner->seen, std::vector<Swipe::Direction>{Swipe::kLeft});
}

TEST_F(SwipeRecognizerTest, StrokesStartingOutsideTheParentAreIgnored) {
    // In a window 300 high, (300, 100) is 200 up and outside this 200 x 100 area, while (150, 250)
    // is 50 up and inside it.
    owner->setContentSize(eng::Size(200, 100));  // the bottom-left part of the window
    stroke(300, 100, -120, 0, 4);
    EXPECT_TRUE(owner->seen.empty());
    stroke(150, 250, -120, 0, 4);
    EXPECT_EQ(owner->seen, std::vector<Swipe::Direction>{Swipe::kLeft});
}

TEST_F(SwipeRecognizerTest, TheParentStillReceivesTheFinger) {
    int parentTouches = 0;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&parentTouches](eng::Touch*, eng::Event*) {
        ++parentTouches;
        // Returning true claims the touch, so this shows that the owner and its recogniser can
        // both follow one finger.
        return true;
    };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    stroke(300, 150, -120, 0, 4);
    EXPECT_EQ(owner->seen, std::vector<Swipe::Direction>{Swipe::kLeft});
    EXPECT_EQ(parentTouches, 1);
}

TEST_F(SwipeRecognizerTest, LeavingTheSceneMidStrokeFreesItForTheNextFinger) {
    eng::Node* scene = owner->getParent();
    // Keeps the layer alive while no scene holds it. It may be released only after addChild has
    // taken a reference.
    owner->retain();
    harness.touchDown(0, 300, 150);
    owner->removeFromParentAndCleanup(false);
    harness.touchUp(0, 100, 150);
    scene->addChild(owner);
    owner->release();
    // Uses the same finger number again. A recogniser still waiting for the first stroke to end
    // would miss this one, and the single entry in the list shows that the broken stroke went
    // unreported.
    stroke(300, 150, -120, 0, 4);
    EXPECT_EQ(owner->seen, std::vector<Swipe::Direction>{Swipe::kLeft});
}

TEST_F(SwipeRecognizerTest, OwnerMayRemoveTheRecognizerFromItsCallback) {
    owner->removeOnSwipe = true;
    // The recogniser loses its parent while its own call is still running, so it has to last until
    // the callback has returned.
    stroke(300, 150, -120, 0, 4);
    EXPECT_EQ(owner->seen, std::vector<Swipe::Direction>{Swipe::kLeft});
    EXPECT_EQ(owner->recognizer, nullptr);
}

}  // namespace
