/*
 * Checks how running actions are bound to their nodes: lookup by tag, pausing off stage,
 * ownership, cleanup, and what happens when an action changes the set of actions while the manager
 * is stepping through it. The fixture resets the director and puts a plain node on its running
 * scene; a test starts actions and then steps whole frames, sixty to the second, so that positions
 * and counts can be predicted. Nodes whose lifetime matters report their destruction through a
 * flag.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionManager.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/MoveBy.h"
#include "engine/time/actions/RemoveSelf.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/Sequence.h"
#include "tests/engine/FrameClock.h"

namespace {

using namespace eng;
using time_testing::runFrames;

// A node that reports its death.
class MortalNode : public Node {
public:
    // The flag is written from the destructor, so it must outlive the node. The pool takes over
    // the first reference, and the node lives on only while something else retains it.
    static MortalNode* create(bool* died) {
        auto* node = new MortalNode(died);
        node->autorelease();
        return node;
    }
    ~MortalNode() override { *_died = true; }

private:
    explicit MortalNode(bool* died) : _died(died) {}
    bool* _died;
};

class ActionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because the scene is a plain pointer taken from the director
        // afterwards.
        time_testing::resetDirector();
        scene = Director::getInstance()->getRunningScene();
        node = Node::create();
        scene->addChild(node.get());
    }
    void TearDown() override { time_testing::resetDirector(); }

    static Action* tagged(Action* action, int tag) {
        action->setTag(tag);
        return action;
    }

    Scene* scene = nullptr;
    RefPtr<Node> node;
};

TEST_F(ActionManagerTest, TagsFindCountAndStopActions) {
    // Two actions share tag 7, so the checks can tell the first match from the rest: a lookup
    // gives the move, and stopping by tag ends that one alone and clears its target, leaving the
    // rotation.
    Action* first = node->runAction(tagged(MoveBy::create(1, {10, 0}), 7));
    node->runAction(tagged(RotateBy::create(1, 90), 7));
    node->runAction(tagged(DelayTime::create(1), 8));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(7), first);
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7)->getTag(), 7);
    EXPECT_EQ(first->getTarget(), nullptr);

    node->runAction(tagged(DelayTime::create(1), 7));
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // A stopped action that still stepped would show here as a changed position or rotation.
    runFrames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getRotation(), 0);
}

TEST_F(ActionManagerTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    RefPtr<Node> offStage = Node::create();
    offStage->runAction(MoveBy::create(0.5f, {30, 0}));
    runFrames(30);
    EXPECT_EQ(offStage->getPositionX(), 0);
    scene->addChild(offStage.get());
    // The wait off stage cost the move nothing: 15 frames are 0.25 s of its 0.5 s, so it stands at
    // 15 of 30. Leaving without cleanup pauses it there again.
    runFrames(15);
    EXPECT_FLOAT_EQ(offStage->getPositionX(), 15);
    offStage->removeFromParentAndCleanup(false);
    runFrames(30);
    EXPECT_FLOAT_EQ(offStage->getPositionX(), 15);
}

TEST_F(ActionManagerTest, RunningActionsKeepTheirNodeAlive) {
    bool died = false;
    MortalNode* mortal = MortalNode::create(&died);  // owned by the pool alone
    // The node has no parent to enter it, and an action on a node that has not entered would not
    // step.
    mortal->onEnter();
    mortal->runAction(MoveBy::create(0.5f, {1, 0}));
    runFrames(29);
    EXPECT_FALSE(died);
    // Frame 30 ends the 0.5 s move, and with it the last hold on the node.
    runFrames(1);
    EXPECT_TRUE(died);
}

TEST_F(ActionManagerTest, CleanupEndsActionsAndTimers) {
    RefPtr<Node> child = Node::create();
    node->addChild(child.get());
    child->runAction(MoveBy::create(1, {10, 0}));
    node->runAction(RotateBy::create(1, 10));
    child->scheduleOnce([](float) { FAIL() << "timer of a cleaned-up node ran"; }, 0.5f, "once");
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("once"));
    // Back on stage, 60 frames outlast both the 0.5 s timer and the 1 s move, so anything that
    // survived the cleanup would act.
    scene->addChild(node.get());
    runFrames(60);
    EXPECT_EQ(child->getPositionX(), 0);
}

TEST_F(ActionManagerTest, AnActionMayStopEverythingOfItsNodeWhileItSteps) {
    int laterCalls = 0;
    // The stop must reach the rest of the sequence that is calling it as well as the action queued
    // behind it.
    node->runAction(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++laterCalls; })));
    node->runAction(CallFunc::create([&] { ++laterCalls; }));
    runFrames(3);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionsStartedDuringAFrameStepFromTheNext) {
    RefPtr<Node> other = Node::create();
    scene->addChild(other.get());
    node->runAction(CallFunc::create([&] {
        // One pixel a frame: 0 after the frame that starts the moves, 1 after the next, whether
        // the node was already being stepped or not.
        node->runAction(MoveBy::create(1, {60, 0}));
        other->runAction(MoveBy::create(1, {60, 0}));
    }));
    runFrames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(other->getPositionX(), 0);
    runFrames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
    EXPECT_FLOAT_EQ(other->getPositionX(), 1);
}

TEST_F(ActionManagerTest, ANodeMayRemoveItselfAndDieWhileItsActionSteps) {
    bool died = false;
    MortalNode* mortal = MortalNode::create(&died);
    scene->addChild(mortal);
    mortal->runAction(RotateBy::create(5, 90));
    mortal->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), MoveBy::create(1, {5, 0})));
    // Drops the pool's reference, so that only the scene and the actions hold the node. The
    // removal at 0.1 s, frame 6, must then free it, although a 5 s rotation and a later move are
    // pending.
    AutoreleasePool::shared().drain();
    runFrames(6);
    EXPECT_TRUE(died);
}

TEST_F(ActionManagerTest, AnActionMayStopAnotherNodesActionBeforeItSteps) {
    RefPtr<Node> other = Node::create();
    scene->addChild(other.get());
    node->runAction(CallFunc::create([&] { other->stopAllActions(); }));
    // A move without duration would reach x = 5 in its first step, so 0 shows that it never
    // stepped.
    other->runAction(MoveBy::create(0, {5, 0}));
    runFrames(1);
    EXPECT_EQ(other->getPositionX(), 0);
}

TEST_F(ActionManagerTest, AnActionRunsOnOneNodeAtATime) {
    RefPtr<Node> other = Node::create();
    scene->addChild(other.get());
    Action* move = node->runAction(MoveBy::create(1, {60, 0}));
    // The second start is refused: the action keeps its first target and the other node gains
    // nothing.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(move->getTarget(), node.get());
}

}  // namespace
