/*
 * Runs actions on a single node and compares the node's state, or the calls it received, with
 * values worked out by hand for a given frame. A table covers the values: for a row, the node is
 * set back to one fixed starting look, the action is built and run for some frames, and the
 * resulting look is compared as a whole, so that unwanted side effects show too. Further tests pin
 * down the frame on which actions end, the timing of callbacks, removal from within an action, and
 * the creations and reversals that give null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeIn.h"
#include "engine/time/actions/FadeOut.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/Hide.h"
#include "engine/time/actions/JumpBy.h"
#include "engine/time/actions/MoveBy.h"
#include "engine/time/actions/RemoveSelf.h"
#include "engine/time/actions/Repeat.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/ScaleBy.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Show.h"
#include "engine/time/actions/SkewBy.h"
#include "engine/time/actions/Spawn.h"
#include "engine/time/actions/TintBy.h"
#include "engine/time/actions/TintTo.h"
#include "engine/time/actions/ToggleVisibility.h"
#include "engine/time/easing/EaseBackOut.h"
#include "engine/time/easing/EaseIn.h"
#include "tests/engine/FrameClock.h"

namespace {

using namespace eng;
using time_testing::runFrames;

// Everything an action may change on a node.
struct Look {
    // The starting look of the table's rows. Its values are mostly neither zero nor neutral, so
    // that relative and absolute actions give different results: scaling by 3 ends at 6, scaling
    // to 3 would end at 3.
    Vec2 position{10, 20};
    Vec2 scale{2, 2};
    float rotation = 30;
    Vec2 skew{0, 0};
    int opacity = 100;
    Color3B color{100, 150, 200};
    bool visible = true;

    static Look of(const Node& node) {
        return {node.getPosition(),
                Vec2(node.getScaleX(), node.getScaleY()),
                node.getRotation(),
                Vec2(node.getSkewX(), node.getSkewY()),
                node.getOpacity(),
                node.getColor(),
                node.isVisible()};
    }
    void applyTo(Node& node) const {
        node.setPosition(position);
        node.setScale(scale.x, scale.y);
        node.setRotation(rotation);
        node.setSkewX(skew.x);
        node.setSkewY(skew.y);
        node.setOpacity(static_cast<uint8_t>(opacity));
        node.setColor(color);
        node.setVisible(visible);
    }
};

std::ostream& operator<<(std::ostream& out, const Look& l) {
    // The colour channels go through int to print as numbers and not as characters.
    return out << "position (" << l.position.x << ", " << l.position.y << ") scale (" << l.scale.x << ", "
               << l.scale.y << ") rotation " << l.rotation << " skew (" << l.skew.x << ", " << l.skew.y
               << ") opacity " << l.opacity << " colour (" << int(l.color.r) << ", " << int(l.color.g) << ", "
               << int(l.color.b) << ") visible " << l.visible;
}

// Values at the end of an action must be exact; values on the way may carry float rounding.
bool near(float a, float b, bool exact) { return exact ? a == b : std::abs(a - b) <= 1e-3f; }
// Opacity, colour and visibility are compared exactly even on the way, so a row's expected values
// for them must be the whole numbers the action sets. The tolerance covers only position, scale,
// rotation and skew.
bool matches(const Look& a, const Look& b, bool exact) {
    return near(a.position.x, b.position.x, exact) && near(a.position.y, b.position.y, exact) &&
           near(a.scale.x, b.scale.x, exact) && near(a.scale.y, b.scale.y, exact) &&
           near(a.rotation, b.rotation, exact) && near(a.skew.x, b.skew.x, exact) &&
           near(a.skew.y, b.skew.y, exact) && a.opacity == b.opacity && a.color == b.color && a.visible == b.visible;
}

// The starting look with some fields changed; what a row does not mention is thereby expected to
// stay as it was.
Look with(std::function<void(Look&)> change) {
    Look look;
    change(look);
    return look;
}

// One row of the table. The action comes from a function, so that it is created when its row runs;
// one created along with the table would have to outlive the frames of the rows before it.
struct Case {
    const char* name;
    std::function<Action*()> make;
    int frames;
    Look expected;
    bool exact;  // the frame count reaches the end of the action
};

class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        time_testing::resetDirector();
        node = Node::create();
        // The node is on no scene, so it is entered by hand; its actions would stay paused
        // otherwise.
        node->onEnter();
        Look().applyTo(*node);
    }
    void TearDown() override {
        node->onExit();
        // Ends what is still running, such as an endless repeat, which would otherwise go on
        // holding the node.
        node->cleanup();
        time_testing::resetDirector();
    }

    RefPtr<Node> node;
};

// Progress is frames / (60 * duration). Moving by (60, -30) from (10, 20) gives (40, 5) at frame
// 30 and (69, -9.5) at frame 59. Two hops in one second peak at frame 15: x is 10 + 25 and y is 20
// + 40; at frame 30 the node is down again at x = 60. Easing in with rate 2 turns half the time
// into 0.5 squared, a quarter of the way: x = 35.
TEST_F(ActionsTest, ValuesAtChosenFrames) {
    // A sequence passes on unused time. A 0.01 s move ends inside frame 1, and the next one gets
    // the remaining 1/60 - 0.01 s, so y is 20.4 at once and 20 + 60 * 0.99 = 79.4 at frame 60.
    // Repeats count whole rounds first: 75 frames are two and a half rounds of 0.5 s, hence 10 +
    // 20 + 5 = 35 for the move and 30 + 225 = 255 for the rotation. Tints clamp per channel: 100 -
    // 200 gives 0 and 200 + 100 gives 255.
    const Case cases[] = {
        {"move by, half way", [] { return MoveBy::create(1, {60, -30}); }, 30,
         with([](Look& l) { l.position = {40, 5}; }), false},
        {"move by, one frame early", [] { return MoveBy::create(1, {60, -30}); }, 59,
         with([](Look& l) { l.position = {69, -9.5f}; }), false},
        {"move by, at the end", [] { return MoveBy::create(1, {60, -30}); }, 60,
         with([](Look& l) { l.position = {70, -10}; }), true},
        {"move to", [] { return MoveTo::create(0.5f, {0, 0}); }, 30, with([](Look& l) { l.position = {0, 0}; }),
         true},
        {"move, no duration, ends in the first frame", [] { return MoveBy::create(0, {5, 5}); }, 1,
         with([](Look& l) { l.position = {15, 25}; }), true},
        {"scale by", [] { return ScaleBy::create(1, 3, 0.5f); }, 30, with([](Look& l) { l.scale = {4, 1.5f}; }),
         false},
        {"scale by, at the end", [] { return ScaleBy::create(1, 3, 0.5f); }, 60,
         with([](Look& l) { l.scale = {6, 1}; }), true},
        {"scale to", [] { return ScaleTo::create(0.5f, 1); }, 15, with([](Look& l) { l.scale = {1.5f, 1.5f}; }),
         false},
        {"rotate by", [] { return RotateBy::create(1, 90); }, 60, with([](Look& l) { l.rotation = 120; }), true},
        {"rotate to", [] { return RotateTo::create(1, -30); }, 30, with([](Look& l) { l.rotation = 0; }), false},
        {"rotate to ends at the very angle", [] { return RotateTo::create(1, 400); }, 60,
         with([](Look& l) { l.rotation = 400; }), true},
        {"skew to", [] { return SkewTo::create(0.5f, 10, 20); }, 15, with([](Look& l) { l.skew = {5, 10}; }),
         false},
        {"skew by", [] { return SkewBy::create(1, -15, 15); }, 60, with([](Look& l) { l.skew = {-15, 15}; }),
         true},
        {"fade to", [] { return FadeTo::create(1, 200); }, 30, with([](Look& l) { l.opacity = 150; }), false},
        {"fade in", [] { return FadeIn::create(1); }, 60, with([](Look& l) { l.opacity = 255; }), true},
        {"fade out", [] { return FadeOut::create(0.5f); }, 15, with([](Look& l) { l.opacity = 50; }), false},
        {"tint by, half way", [] { return TintBy::create(1, -200, 50, 100); }, 30,
         with([](Look& l) { l.color = {0, 175, 250}; }), false},
        {"tint by saturates, never wraps", [] { return TintBy::create(1, -200, 50, 100); }, 60,
         with([](Look& l) { l.color = {0, 200, 255}; }), true},
        {"tint to", [] { return TintTo::create(1, 0, 0, 0); }, 30, with([](Look& l) { l.color = {50, 75, 100}; }),
         false},
        // Back-out runs about 6% past its end at three quarters.
        {"tint to past its end saturates, never wraps",
         [] { return EaseBackOut::create(TintTo::create(1, 255, 0, 0)); }, 45,
         with([](Look& l) { l.color = {255, 0, 0}; }), false},
        {"fade to past its end saturates, never wraps", [] { return EaseBackOut::create(FadeTo::create(1, 255)); },
         45, with([](Look& l) { l.opacity = 255; }), false},
        {"jump by, top of the first hop", [] { return JumpBy::create(1, {100, 0}, 40, 2); }, 15,
         with([](Look& l) { l.position = {35, 60}; }), false},
        {"jump by, between hops", [] { return JumpBy::create(1, {100, 0}, 40, 2); }, 30,
         with([](Look& l) { l.position = {60, 20}; }), false},
        {"jump by, at the end", [] { return JumpBy::create(1, {100, 0}, 40, 2); }, 60,
         with([](Look& l) { l.position = {110, 20}; }), true},
        {"jump to", [] { return JumpTo::create(1, {10, 20}, 30, 1); }, 30,
         with([](Look& l) { l.position = {10, 50}; }), false},
        {"delay changes nothing", [] { return DelayTime::create(1); }, 60, Look(), true},
        {"hide", [] { return Hide::create(); }, 1, with([](Look& l) { l.visible = false; }), true},
        {"toggle visibility", [] { return ToggleVisibility::create(); }, 1, with([](Look& l) { l.visible = false; }),
         true},
        {"show after a delay, not yet",
         [] { return Sequence::create(Hide::create(), DelayTime::create(0.5f), Show::create()); }, 29,
         with([](Look& l) { l.visible = false; }), false},
        {"show after a delay",
         [] { return Sequence::create(Hide::create(), DelayTime::create(0.5f), Show::create()); }, 30, Look(),
         true},
        {"sequence, second action under way",
         [] { return Sequence::create(MoveBy::create(0.5f, {30, 0}), MoveBy::create(0.5f, {0, 30})); }, 45,
         with([](Look& l) { l.position = {40, 35}; }), false},
        {"sequence hands the leftover of a short action to the next",
         [] { return Sequence::create(MoveBy::create(0.01f, {100, 0}), MoveBy::create(1, {0, 60})); }, 1,
         with([](Look& l) { l.position = {110, 20 + 60 * (time_testing::kFrame - 0.01f)}; }), false},
        {"sequence keeps the leftover to the end",
         [] { return Sequence::create(MoveBy::create(0.01f, {100, 0}), MoveBy::create(1, {0, 60})); }, 60,
         with([](Look& l) { l.position = {110, 79.4f}; }), false},
        {"spawn, shorter action rests at its end",
         [] { return Spawn::create(MoveBy::create(1, {60, 0}), RotateBy::create(0.5f, 90)); }, 45,
         with([](Look& l) {
             // Three quarters of the one-second move: 10 + 45.
             l.position = {55, 20};
             // The rotation ended at frame 30 and holds 30 + 90 while the move goes on.
             l.rotation = 120;
         }),
         false},
        {"repeat, third round", [] { return Repeat::create(MoveBy::create(0.5f, {10, 0}), 3); }, 75,
         with([](Look& l) { l.position = {35, 20}; }), false},
        {"repeat stops after its rounds", [] { return Repeat::create(MoveBy::create(0.5f, {10, 0}), 3); }, 200,
         with([](Look& l) { l.position = {40, 20}; }), true},
        {"repeat of a there-and-back sequence",
         [] {
             // Frame 45 is 0.25 s into the second round, the turning point: x = 10 + 10. The first
             // round must have come back to 10 for this to hold.
             return Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), MoveBy::create(0.25f, {-10, 0})),
                                   2);
         },
         45, with([](Look& l) { l.position = {20, 20}; }), false},
        {"repeat forever", [] { return RepeatForever::create(RotateBy::create(0.5f, 90)); }, 75,
         with([](Look& l) { l.rotation = 255; }), false},
        {"reverse of move by", [] { return MoveBy::create(1, {60, -30})->reverse(); }, 60,
         with([](Look& l) { l.position = {-50, 50}; }), true},
        {"reverse of a sequence runs the reverses backwards",
         [] { return Sequence::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(0.5f, 90))->reverse(); }, 30,
         with([](Look& l) { l.rotation = -60; }), true},
        {"reverse of tint by undoes it", [] { return TintBy::create(0.5f, -50, -50, -50)->reverse(); }, 30,
         with([](Look& l) { l.color = {150, 200, 250}; }), true},
        {"eased move", [] { return EaseIn::create(MoveBy::create(1, {100, 0}), 2); }, 30,
         with([](Look& l) { l.position = {35, 20}; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Many rows stop short of their action's end; left running, that action would go on
        // changing the node during the next row.
        node->stopAllActions();
        // This has to come before the action runs, since its results build on the look it finds.
        Look().applyTo(*node);
        node->runAction(c.make());
        runFrames(c.frames);
        Look actual = Look::of(*node);
        EXPECT_TRUE(matches(actual, c.expected, c.exact)) << "got      " << actual << "\nexpected " << c.expected;
    }
}

// An action must be running one frame before its last and gone right after it, so an end that is
// late or early by a single frame fails. Sequences last the sum of their parts, 1.4 s or 84
// frames; a spawn lasts as long as its longest part, 1.3 s or 78 frames.
TEST_F(ActionsTest, FinishedActionsLeaveTheNodeAtTheExactFrame) {
    const struct {
        const char* name;
        std::function<ActionInterval*()> make;
        int lastFrame;
    } cases[] = {
        {"one second", [] { return MoveBy::create(1, {1, 1}); }, 60},
        {"a tenth of a second", [] { return MoveBy::create(0.1f, {1, 1}); }, 6},
        {"shorter than a frame", [] { return MoveBy::create(0.01f, {1, 1}); }, 1},
        {"three tenths, as a card flip half", [] { return ScaleTo::create(0.3f, 0, 1); }, 18},
        {"sequence of 0.6 and 0.8", [] { return Sequence::create(DelayTime::create(0.6f), DelayTime::create(0.8f)); },
         84},
        {"spawn of 0.4 and 1.3", [] { return Spawn::create(DelayTime::create(0.4f), DelayTime::create(1.3f)); }, 78},
        {"eased", [] { return EaseIn::create(MoveBy::create(1.5f, {1, 1}), 2); }, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->runAction(c.make());
        // For the action shorter than a frame this runs no frames at all: it counts as running
        // from the moment it is started.
        runFrames(c.lastFrame - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        runFrames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, CallsInASequenceComeAtTheirTimes) {
    std::vector<int> calls;
    auto frame = [&] { return static_cast<int>(Director::getInstance()->getTotalFrames()); };
    int start = frame();
    // The first call comes in frame 1. The delay of 0.3 s ends in frame 18, where both following
    // calls run together, since calls take no time. The second delay ends in frame 36.
    node->runAction(Sequence::create(CallFunc::create([&] { calls.push_back(frame() - start); }),
                                     DelayTime::create(0.3f),
                                     CallFunc::create([&] { calls.push_back(frame() - start); }),
                                     CallFunc::create([&] { calls.push_back(frame() - start); }),
                                     DelayTime::create(0.3f),
                                     CallFunc::create([&] { calls.push_back(frame() - start); })));
    runFrames(60);
    // The frame counter moves at the end of each frame, so a call in frame n sees n - 1.
    EXPECT_EQ(calls, (std::vector<int>{0, 17, 17, 35}));
}

class SenderRecorder : public Ref {
public:
    // Keeps the pointer without retaining it, which is enough for comparing it with the node.
    void onCalled(Ref* sender) { lastSender = sender; }
    Ref* lastSender = nullptr;
};

TEST_F(ActionsTest, SelectorCallGetsTheNodeAsSender) {
    RefPtr<SenderRecorder> recorder(new SenderRecorder());
    // Gives up the reference that came with new, leaving the RefPtr as the only owner.
    recorder->release();
    node->runAction(CallFunc::create(Selector(recorder.get(), selector(&SenderRecorder::onCalled))));
    runFrames(1);
    EXPECT_EQ(recorder->lastSender, node.get());
}

TEST_F(ActionsTest, RepeatCallsItsInstantEachRound) {
    int calls = 0;
    // A round takes 15 frames and calls at its end, so the first call falls in frame 15 and the
    // third in frame 45. The frames after that show that no fourth round starts.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })), 3));
    runFrames(15);
    EXPECT_EQ(calls, 1);
    runFrames(100);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionsTest, RepeatForeverOfInstantsRunsOncePerFrame) {
    int calls = 0;
    // The repeated sequence has no duration, so time alone cannot limit its rounds; the repeat
    // must stop at one round a frame, or a single step would never end.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
    runFrames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, RemoveSelfEndsTheNodesOtherActionsAndTimers) {
    // Held here so that the child can still be examined after its removal.
    RefPtr<Node> child = Node::create();
    node->addChild(child.get());
    int timerCalls = 0;
    // With an interval of 0 the timer fires every frame, so even one frame too many after the
    // removal changes the count.
    child->schedule([&](float) { ++timerCalls; }, 0, "tick");
    child->runAction(RotateBy::create(10, 360));
    child->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
    runFrames(29);
    EXPECT_EQ(child->getParent(), node.get());
    // Frame 30 completes the half second. The removal must take the 10 s rotation and the timer
    // along, not just detach the child.
    runFrames(1);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    int callsAtRemoval = timerCalls;
    float rotationAtRemoval = child->getRotation();
    runFrames(10);
    EXPECT_EQ(timerCalls, callsAtRemoval);
    EXPECT_EQ(child->getRotation(), rotationAtRemoval);
}

TEST_F(ActionsTest, CardFlipMirrorsAndRestoresTheTint) {
    // Two halves of 0.3 s each, as the memory cards flip: edge-on and dark in the middle, mirrored at the end.
    node->setScale(1, 1);
    // White leaves room for the whole change: 255 - 200 = 55, and adding 200 restores 255. From
    // the fixture's red of 100 the tint would stop at 0 and come back as 200.
    node->setColor(Color3B::kWhite);
    TintBy* darken = TintBy::create(0.3f, -200, -200, -200);
    node->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.3f, 0, 1), darken),
                                     Spawn::create(ScaleTo::create(0.3f, -1, 1), darken->reverse())));
    runFrames(18);
    EXPECT_EQ(node->getScaleX(), 0);
    EXPECT_EQ(node->getColor(), Color3B(55, 55, 55));
    runFrames(18);
    EXPECT_EQ(node->getScaleX(), -1);
    EXPECT_EQ(node->getColor(), Color3B::kWhite);
}

TEST(ActionCreate, NullPartsGiveNull) {
    // One null part makes the whole creation fail; no shorter sequence is built from the others.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(Spawn::create(static_cast<FiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    // A move to a fixed point has no reverse, and so neither has a sequence that contains one.
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 1}), MoveTo::create(1, {1, 1}))->reverse(), nullptr);
    // Undoing a scale means dividing by its factor, which zero does not allow.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
    // No frames run in this test, so the parts that were created are released from the pool here.
    AutoreleasePool::shared().drain();
}

}  // namespace
