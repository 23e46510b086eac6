/*
 * Checks through a text log how touches reach listeners: in what order, who follows a touch after
 * claiming it, and what becomes of a claim when its node, its listener or the dispatcher changes.
 * A test builds nodes under the scene, registers named listeners, sends touches and compares
 * takeLog() with lines such as "a began 0", meaning listener, phase and finger. Taking the log
 * also empties it, so a second comparison sees only what came after the first. A test that
 * replaces a callback such as onTouchBegan loses the log line of that phase, and its expected
 * lines leave it out.
 */
#include <functional>
#include <map>

#include "engine/base/RefPtr.h"

#include "tests/engine/InputTestScene.h"

namespace {

using eng::Node;
using input_test::Code;
using Strings = std::vector<std::string>;

// Adds nothing to the shared fixture; it only gives the plain tests a suite name of their own,
// apart from the parameterized DeliveryOrder suite.
class EventDispatcherTest : public input_test::InputTestScene {};

// --- delivery order ---

// A node of a tree to build: its name, its parent's name ("" = the scene), its z-order.
struct NodeSpec {
    // Serves as map key and as listener name, so it has to be unique within one tree: a repeated
    // name would replace the earlier node in the map.
    std::string name;
    // The parent must come earlier in the list, because nodes.at() throws for a name that has not
    // been built yet.
    std::string parent;
    int z;
};

struct OrderCase {
    const char* what;
    std::vector<NodeSpec> tree;  // in order of arrival; every node gets a claiming, non-swallowing listener
    // Bare listener names, the first to hear in front; the test appends " began 0" to each.
    Strings expectedBegans;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description instead of
// its raw bytes when a test fails.
void PrintTo(const OrderCase& orderCase, std::ostream* out) { *out << orderCase.what; }

// The base already is a GoogleTest fixture, so only WithParamInterface is mixed in; TestWithParam
// would bring in a second ::testing::Test.
class DeliveryOrder : public input_test::InputTestScene, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DeliveryOrder, FrontMostDrawnNodeHearsFirst) {
    std::map<std::string, Node*> nodes;
    for (const NodeSpec& spec : GetParam().tree) {
        Node* parent = spec.parent.empty() ? scene : nodes.at(spec.parent);
        nodes[spec.name] = addNode(parent, spec.z);
    }
    // Registration order is the reverse of arrival, so it cannot be what decides.
    for (auto it = GetParam().tree.rbegin(); it != GetParam().tree.rend(); ++it) {
        listenOn(nodes.at(it->name), it->name);
    }
    // One began is enough to show the order: every listener claims without swallowing, so the
    // touch is offered to the whole tree.
    touch(Code::kBegan, 0);
    Strings expected;
    for (const std::string& name : GetParam().expectedBegans) expected.push_back(name + " began 0");
    EXPECT_EQ(takeLog(), expected);
}

// Each expected list is the draw order read backwards. In "whole tree", c is drawn first (z -5),
// then a1 (behind its parent), a, a2, b and b1, which gives b1, b, a2, a, a1, c. A z-order only
// ranks a node among its siblings and against its own parent: backChild has z 50 and still comes
// after front, because its parent lies behind front.
INSTANTIATE_TEST_SUITE_P(
    SceneGraph, DeliveryOrder,
    ::testing::Values(
        OrderCase{"later arrival is in front", {{"a", "", 0}, {"b", "", 0}}, {"b", "a"}},
        OrderCase{"higher z beats arrival", {{"a", "", 1}, {"b", "", 0}}, {"a", "b"}},
        OrderCase{"child is in front of its parent", {{"p", "", 0}, {"c", "p", 0}}, {"c", "p"}},
        OrderCase{"negative-z child is behind its parent", {{"p", "", 0}, {"c", "p", -1}}, {"p", "c"}},
        OrderCase{"a front sibling covers the back sibling's children",
                  {{"back", "", 0}, {"front", "", 0}, {"backChild", "back", 50}},
                  {"front", "backChild", "back"}},
        OrderCase{"whole tree",
                  {{"a", "", 0}, {"a1", "a", -1}, {"a2", "a", 1},
                   {"b", "", 0}, {"c", "", -5}, {"b1", "b", 0}},
                  {"b1", "b", "a2", "a", "a1", "c"}}),
    [](const ::testing::TestParamInfo<OrderCase>& testCase) {
        // Test names may hold only letters, digits and underscores, so the index is used here and
        // the readable description is left to PrintTo.
        return "case" + std::to_string(testCase.index);
    });

// Negative priorities come before the listeners bound to nodes and positive ones after them,
// ascending within each group: -10, -1, node, scene, 1, 5. Registration is shuffled so that it
// cannot produce this order by chance.
TEST_F(EventDispatcherTest, FixedPrioritiesSurroundSceneGraphListenersLowerFirst) {
    listenFixed(5, "fixed5");
    listenOn(addNode(scene, 0), "node");
    listenFixed(-1, "fixed-1");
    listenFixed(1, "fixed1");
    listenFixed(-10, "fixed-10");
    listenOn(scene, "scene");
    touch(Code::kBegan, 0);
    EXPECT_EQ(takeLog(), (Strings{"fixed-10 began 0", "fixed-1 began 0", "node began 0", "scene began 0",
                                  "fixed1 began 0", "fixed5 began 0"}));
}

TEST_F(EventDispatcherTest, ReorderedChildMovesToTheFrontOfItsEquals) {
    Node* a = addNode(scene, 0);
    listenOn(a, "a");
    listenOn(addNode(scene, 0), "b");
    // The z-order stays 0, yet the call counts as a new arrival. Without it b, the later child,
    // would hear first.
    scene->reorderChild(a, 0);
    touch(Code::kBegan, 0);
    EXPECT_EQ(takeLog(), (Strings{"a began 0", "b began 0"}));
}

// Within one node the earlier registration hears first, which is the opposite of sibling nodes,
// where the later arrival is in front.
TEST_F(EventDispatcherTest, ListenersOfOneNodeHearInOrderOfRegistration) {
    Node* node = addNode(scene, 0);
    listenOn(node, "first");
    listenOn(node, "second");
    touch(Code::kBegan, 0);
    EXPECT_EQ(takeLog(), (Strings{"first began 0", "second began 0"}));
}

TEST_F(EventDispatcherTest, ChangedFixedPriorityTakesEffectOnTheNextTouch) {
    auto* moving = listenFixed(-1, "moving");
    listenOn(scene, "scene");
    // Going from -1 to 3 carries the listener across the scene graph group, from before "scene" to
    // after it, for the ended phase as well as for began.
    dispatcher->setPriority(moving, 3);
    tap();
    EXPECT_EQ(takeLog(), (Strings{"scene began 0", "moving began 0", "scene ended 0", "moving ended 0"}));
    EXPECT_EQ(moving->getFixedPriority(), 3);
}

TEST_F(EventDispatcherTest, PriorityZeroAndSceneGraphPriorityChangesAreRefused) {
    auto* fixed = listenFixed(-2, "fixed");
    auto* graph = listenOn(scene, "scene");
    dispatcher->setPriority(fixed, 0);
    // Zero is what getFixedPriority() reports for a listener bound to a node, so neither kind may
    // cross over: the fixed one keeps -2, and the bound one keeps both 0 and its node.
    dispatcher->setPriority(graph, -5);
    EXPECT_EQ(fixed->getFixedPriority(), -2);
    EXPECT_EQ(graph->getFixedPriority(), 0);
    EXPECT_EQ(graph->getAssociatedNode(), scene);

    // touchListener() only makes the listener. The refused add must leave it unregistered instead
    // of filing it among the scene graph listeners.
    auto* zero = touchListener("zero");
    dispatcher->addEventListenerWithFixedPriority(zero, 0);
    EXPECT_FALSE(zero->isRegistered());
}

// --- claiming and swallowing ---

TEST_F(EventDispatcherTest, ListenerThatDoesNotClaimSeesNothingMoreOfThatTouch) {
    // The third argument is the answer to began. A false answer costs the listener the moves and
    // the end of this touch, but the touch is still offered to those behind it.
    listenOn(addNode(scene, 0), "front", false);
    listenOn(scene, "back");
    touch(Code::kBegan, 0);
    touch(Code::kMoved, 0);
    touch(Code::kEnded, 0);
    EXPECT_EQ(takeLog(), (Strings{"front began 0", "back began 0", "back moved 0", "back ended 0"}));
}

TEST_F(EventDispatcherTest, SwallowingClaimStopsTheListenersBelow) {
    listenOn(addNode(scene, 0), "front")->setSwallowTouches(true);
    listenOn(scene, "back");
    // Positive fixed priorities come after the scene graph, so a claim swallowed there keeps the
    // touch from this listener too.
    listenFixed(1, "after");
    tap();
    EXPECT_EQ(takeLog(), (Strings{"front began 0", "front ended 0"}));
}

TEST_F(EventDispatcherTest, SwallowingListenerThatDoesNotClaimLetsTheTouchThrough) {
    // Swallowing takes effect only together with a claim; the flag alone holds nothing back.
    listenOn(addNode(scene, 0), "front", false)->setSwallowTouches(true);
    listenOn(scene, "back");
    tap();
    EXPECT_EQ(takeLog(), (Strings{"front began 0", "back began 0", "back ended 0"}));
}

TEST_F(EventDispatcherTest, NonSwallowingClaimsAllFollowTheTouch) {
    listenFixed(-1, "fixed");
    listenOn(scene, "scene");
    touch(Code::kBegan, 0);
    touch(Code::kCancelled, 0);
    EXPECT_EQ(takeLog(),
              (Strings{"fixed began 0", "scene began 0", "fixed cancelled 0", "scene cancelled 0"}));
}

TEST_F(EventDispatcherTest, EachFingerIsFollowedOnItsOwn) {
    std::map<int, eng::Vec2> startOf, previousOf, locationOf;
    auto* listener = listenOn(scene, "scene");
    // Only the last move of each finger stays in the maps, so the checks below see the state after
    // its final kMoved.
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) {
        startOf[t->getId()] = t->getStartLocation();
        previousOf[t->getId()] = t->getPreviousLocation();
        locationOf[t->getId()] = t->getLocation();
    };
    dispatcher->dispatchTouches(Code::kBegan, {{0, {10, 10}}, {1, {50, 50}}});
    touch(Code::kMoved, 1, 60, 55);
    touch(Code::kMoved, 0, 12, 10);
    // Finger 0 began at (10,10) and moved to (12,10) before this, so the start stays (10,10), the
    // previous point is (12,10) and the location is (15,20). Moves of the other finger must not
    // disturb these values.
    touch(Code::kMoved, 0, 15, 20);
    touch(Code::kEnded, 0, 15, 20);
    // Finger 1 goes on after finger 0 has lifted, and its previous point is still its own (60,55).
    touch(Code::kMoved, 1, 70, 70);
    touch(Code::kEnded, 1, 70, 70);

    EXPECT_EQ(startOf[0], eng::Vec2(10, 10));
    EXPECT_EQ(previousOf[0], eng::Vec2(12, 10));
    EXPECT_EQ(locationOf[0], eng::Vec2(15, 20));
    EXPECT_EQ(startOf[1], eng::Vec2(50, 50));
    EXPECT_EQ(previousOf[1], eng::Vec2(60, 55));
    EXPECT_EQ(locationOf[1], eng::Vec2(70, 70));
    EXPECT_EQ(takeLog(), (Strings{"scene began 0", "scene began 1", "scene ended 0", "scene ended 1"}));
}

TEST_F(EventDispatcherTest, SecondFingerFallsThroughToWhoClaimsIt) {
    auto* front = listenOn(addNode(scene, 0), "front");
    front->setSwallowTouches(true);
    bool following = false;
    // std::exchange returns the old value, so the first finger finds false and is claimed, while
    // the second finds true and is declined. The swallowed finger 0 never reaches "back"; finger 1
    // does, although finger 0 is still held.
    front->onTouchBegan = [&](eng::Touch*, eng::Event*) { return !std::exchange(following, true); };
    listenOn(scene, "back")->setSwallowTouches(true);
    touch(Code::kBegan, 0);
    touch(Code::kBegan, 1);
    touch(Code::kEnded, 1);
    EXPECT_EQ(takeLog(), (Strings{"back began 1", "back ended 1"}));
}

TEST_F(EventDispatcherTest, EndedTouchCarriesItsLiftPointWithoutAMove) {
    eng::Vec2 endedAt;
    auto* listener = listenOn(scene, "scene");
    listener->onTouchEnded = [&](eng::Touch* t, eng::Event* event) {
        endedAt = t->getLocation();
        EXPECT_EQ(static_cast<eng::EventTouch*>(event)->getEventCode(), Code::kEnded);
    };
    touch(Code::kBegan, 0, 1, 1);
    // The end arrives at a new point with no move before it, so the touch has to be updated from
    // (1,1) to (30,40) before the callback runs.
    touch(Code::kEnded, 0, 30, 40);
    EXPECT_EQ(endedAt, eng::Vec2(30, 40));
    EXPECT_EQ(takeLog(), (Strings{"scene began 0"}));
}

TEST_F(EventDispatcherTest, FingerDownAgainWithoutUpCancelsTheOldTouch) {
    listenOn(scene, "scene");
    touch(Code::kBegan, 0);
    // The first touch can no longer get an end of its own, so its claimer hears a cancel before
    // the finger is offered as a new touch.
    touch(Code::kBegan, 0);
    touch(Code::kMoved, 3);  // an unknown finger is ignored
    EXPECT_EQ(takeLog(), (Strings{"scene began 0", "scene cancelled 0", "scene began 0"}));
}

TEST_F(EventDispatcherTest, InvisibleNodeStillHears) {
    Node* hidden = addNode(scene, 0);
    // Visibility plays no part in delivery; a hidden node that should be deaf has to be paused or
    // have its listener disabled.
    hidden->setVisible(false);
    listenOn(hidden, "hidden");
    tap();
    EXPECT_EQ(takeLog(), (Strings{"hidden began 0", "hidden ended 0"}));
}

// --- pausing, disabling, removing ---

TEST_F(EventDispatcherTest, ListenersOfAPausedNodeGetNothing) {
    Node* node = addNode(scene, 0);
    listenOn(node, "node");
    node->pause();
    tap();
    EXPECT_TRUE(takeLog().empty());
    node->resume();
    tap();
    EXPECT_EQ(takeLog(), (Strings{"node began 0", "node ended 0"}));
}

TEST_F(EventDispatcherTest, ListenerOfANodeOutsideTheSceneWaitsUntilItEnters) {
    eng::RefPtr<Node> outside = Node::create();
    auto* listener = listenOn(outside.get(), "outside");
    EXPECT_TRUE(listener->isPaused());
    // An explicit resume must not wake a listener whose node is outside the running scene;
    // entering the scene is what does it.
    dispatcher->resumeEventListenersForTarget(outside.get());
    tap();
    EXPECT_TRUE(takeLog().empty());

    scene->addChild(outside.get());
    EXPECT_FALSE(listener->isPaused());
    tap();
    EXPECT_EQ(takeLog(), (Strings{"outside began 0", "outside ended 0"}));

    outside->removeFromParent();
    EXPECT_TRUE(listener->isPaused());
    // Leaving the scene pauses the listener but keeps it registered, so it can hear again if the
    // node comes back.
    EXPECT_TRUE(listener->isRegistered());
}

TEST_F(EventDispatcherTest, RecursivePauseAndResumeReachDescendants) {
    Node* parent = addNode(scene, 0);
    listenOn(addNode(addNode(parent, 0), 0), "grandchild");
    // Without the recursive flag only the parent's own listeners are paused. It has none, so the
    // grandchild two levels down hears as before.
    dispatcher->pauseEventListenersForTarget(parent);
    tap();
    EXPECT_EQ(takeLog(), (Strings{"grandchild began 0", "grandchild ended 0"}));
    dispatcher->pauseEventListenersForTarget(parent, true);
    tap();
    EXPECT_TRUE(takeLog().empty());
    dispatcher->resumeEventListenersForTarget(parent, true);
    tap();
    EXPECT_EQ(takeLog(), (Strings{"grandchild began 0", "grandchild ended 0"}));
}

TEST_F(EventDispatcherTest, DisabledListenerIsSkipped) {
    listenOn(scene, "scene")->setEnabled(false);
    listenFixed(1, "fixed");
    tap();
    EXPECT_EQ(takeLog(), (Strings{"fixed began 0", "fixed ended 0"}));
}

TEST_F(EventDispatcherTest, DisabledDispatcherDeliversNothing) {
    listenOn(scene, "scene");
    listenFixed(-1, "fixed");
    dispatcher->setEnabled(false);
    EXPECT_FALSE(dispatcher->isEnabled());
    tap();
    // Unlike the tap, this finger stays down until input is back on, which leaves an end that
    // nobody has claimed.
    touch(Code::kBegan, 1);
    dispatcher->setEnabled(true);
    // A touch that went down while input was off stays unheard to its end.
    touch(Code::kEnded, 1);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(EventDispatcherTest, TouchClaimedBeforeDisablingIsWithheldWhileDisabled) {
    listenOn(scene, "scene");
    touch(Code::kBegan, 0);
    dispatcher->setEnabled(false);
    // This move is lost, but the claim outlives the pause in input: the finger is lifted after
    // re-enabling, so the listener gets an ordinary end and not a cancel.
    touch(Code::kMoved, 0);
    dispatcher->setEnabled(true);
    touch(Code::kEnded, 0);
    EXPECT_EQ(takeLog(), (Strings{"scene began 0", "scene ended 0"}));
}

TEST_F(EventDispatcherTest, RemovalForATargetIsRecursiveOnlyWhenAsked) {
    Node* parent = addNode(scene, 0);
    Node* child = addNode(parent, 0);
    auto* parentListener = listenOn(parent, "parent");
    auto* childListener = listenOn(child, "child");
    auto* grandchildListener = listenOn(addNode(child, 0), "grandchild");
    auto* sibling = listenOn(addNode(scene, 0), "sibling");

    dispatcher->removeEventListenersForTarget(child);
    EXPECT_FALSE(childListener->isRegistered());
    EXPECT_TRUE(grandchildListener->isRegistered());

    // The walk has to pass through child, which has no listener left, to reach the grandchild's.
    dispatcher->removeEventListenersForTarget(parent, true);
    EXPECT_FALSE(parentListener->isRegistered());
    EXPECT_FALSE(grandchildListener->isRegistered());
    EXPECT_TRUE(sibling->isRegistered());
    tap();
    EXPECT_EQ(takeLog(), (Strings{"sibling began 0", "sibling ended 0"}));
}

TEST_F(EventDispatcherTest, RemovedListenerForgetsItsNode) {
    auto* listener = listenOn(scene, "scene");
    dispatcher->removeEventListener(listener);
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
}

TEST_F(EventDispatcherTest, DestroyedNodeTakesItsListenersAlong) {
    Node* node = addNode(scene, 0);
    // The reference keeps the listener object alive after its node is gone, so that it can still
    // be asked whether it is registered.
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener = listenOn(node, "node");
    touch(Code::kBegan, 0);
    node->removeFromParent();
    // Empties the pool of references that would keep the node alive, so the node is really
    // destroyed while the finger is still down.
    eng::AutoreleasePool::shared().drain();
    EXPECT_FALSE(listener->isRegistered());
    touch(Code::kEnded, 0);
    EXPECT_EQ(takeLog(), (Strings{"node began 0", "node cancelled 0"}));
}

// --- claims the dispatcher can no longer deliver ---

// One way a held finger stops reaching the listener that claimed it, and whether the cancel comes at once
// or only when the finger is lifted (the listener may hear again before that).
struct LostClaim {
    const char* how;
    std::function<void(eng::EventDispatcher*, Node*, eng::EventListener*)> lose;
    // True where the claim itself is dropped. False where delivery is only withheld, since the
    // listener could be switched on again before the finger lifts.
    bool cancelledAtOnce;
};

TEST_F(EventDispatcherTest, ClaimThatCanNoLongerBeDeliveredIsCancelledOnce) {
    // The disabled listener and the disabled dispatcher are the late cases: nothing is logged when
    // they are switched off, the move is withheld, and the lift arrives as "node cancelled 0"
    // instead of an end.
    const LostClaim cases[] = {
        {"listener removed", [](auto* d, Node*, auto* listener) { d->removeEventListener(listener); }, true},
        {"node's listeners removed",
         [](auto* d, Node* node, auto*) { d->removeEventListenersForTarget(node); }, true},
        {"ancestor's listeners removed with its descendants",
         [](auto* d, Node* node, auto*) { d->removeEventListenersForTarget(node->getParent(), true); }, true},
        {"node paused", [](auto*, Node* node, auto*) { node->pause(); }, true},
        {"ancestor left the scene", [](auto*, Node* node, auto*) { node->getParent()->removeFromParent(); },
         true},
        {"listener disabled", [](auto*, Node*, auto* listener) { listener->setEnabled(false); }, false},
        {"dispatcher switched off", [](auto* d, Node*, auto*) { d->setEnabled(false); }, false},
    };
    for (const LostClaim& lost : cases) {
        SCOPED_TRACE(lost.how);
        // Every case gets a fresh parent and child, because some cases act on the parent or take
        // it out of the scene.
        Node* parent = addNode(scene, 0);
        Node* node = addNode(parent, 0);
        auto* listener = listenOn(node, "node");
        touch(Code::kBegan, 0);
        touch(Code::kMoved, 0);
        EXPECT_EQ(takeLog(), (Strings{"node began 0", "node moved 0"}));

        lost.lose(dispatcher, node, listener);
        EXPECT_EQ(takeLog(), lost.cancelledAtOnce ? Strings{"node cancelled 0"} : Strings{});
        touch(Code::kMoved, 0);
        touch(Code::kEnded, 0);
        // Together with the check above this shows exactly one cancel per lost claim, either now
        // or earlier, and never an end.
        EXPECT_EQ(takeLog(), lost.cancelledAtOnce ? Strings{} : Strings{"node cancelled 0"});

        // Undoes whichever case just ran, so that the next one starts with input on and this
        // branch gone. Some cases have already removed the listener or the parent, so both
        // removals must put up with being repeated.
        dispatcher->setEnabled(true);
        dispatcher->removeEventListener(listener);
        parent->removeFromParent();
    }
}

TEST_F(EventDispatcherTest, ListenerThatPausesItsOwnNodeWhileClaimingIsCancelledAtOnce) {
    Node* node = addNode(scene, 0);
    auto* listener = listenOn(node, "node");
    listener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        // The pause comes before the claim exists, since the callback has not answered yet. The
        // claim made by returning true is then cancelled without waiting for another touch event.
        node->pause();
        return true;
    };
    touch(Code::kBegan, 0);
    EXPECT_EQ(takeLog(), (Strings{"node cancelled 0"}));
    touch(Code::kEnded, 0);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(EventDispatcherTest, OtherClaimersOfALostFingerStillHearItsEnd) {
    auto* front = listenOn(addNode(scene, 0), "front");
    listenOn(scene, "back");
    touch(Code::kBegan, 0);
    // Only the removed listener's claim is dropped; "back" still follows the same finger to its
    // end.
    dispatcher->removeEventListener(front);
    touch(Code::kEnded, 0);
    EXPECT_EQ(takeLog(), (Strings{"front began 0", "back began 0", "front cancelled 0", "back ended 0"}));
}

TEST_F(EventDispatcherTest, AddingARegisteredListenerAgainChangesNothing) {
    Node* node = addNode(scene, 0);
    auto* listener = listenOn(node, "node");
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    // A second registration would show as doubled lines, and a switch to fixed priority as a lost
    // node; neither may happen.
    dispatcher->addEventListenerWithFixedPriority(listener, -3);
    tap();
    EXPECT_EQ(takeLog(), (Strings{"node began 0", "node ended 0"}));
    EXPECT_EQ(listener->getAssociatedNode(), node);
}

// --- changes made from inside a callback ---

TEST_F(EventDispatcherTest, ListenerRemovedDuringADeliveryHearsNoMore) {
    auto* front = listenOn(addNode(scene, 0), "front");
    auto* back = listenOn(scene, "back");
    front->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        // "back" is next in line for the touch now being delivered, so the dispatcher has to
        // notice the removal before it gets there.
        dispatcher->removeEventListener(back);
        return true;
    };
    tap();
    EXPECT_EQ(takeLog(), (Strings{"front ended 0"}));
    EXPECT_FALSE(back->isRegistered());
}

TEST_F(EventDispatcherTest, ListenerAddedDuringADeliveryHearsFromTheNextTouch) {
    auto* late = touchListener("late");
    auto* adder = listenFixed(-1, "adder", false);
    adder->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        // "late" would come after "adder" in the order, yet it does not get touch 0. The second
        // tap runs this line again, which has no effect because "late" is registered by then.
        dispatcher->addEventListenerWithSceneGraphPriority(late, scene);
        return false;
    };
    tap(0);
    EXPECT_TRUE(takeLog().empty());
    tap(1);
    EXPECT_EQ(takeLog(), (Strings{"late began 1", "late ended 1"}));
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfWhileClaimingGetsNoMore) {
    auto* self = listenOn(addNode(scene, 0), "self");
    // The lambda captures the variable self, not the listener, so it removes whatever self points
    // to when it runs. The second half of the test relies on this after assigning self anew.
    self->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        dispatcher->removeEventListener(self);
        return true;
    };
    listenOn(scene, "after");
    tap();
    // Having removed itself, the listener gets neither an end nor a cancel, although it answered
    // true. Being non-swallowing, it leaves the touch to "after".
    EXPECT_EQ(takeLog(), (Strings{"after began 0", "after ended 0"}));

    // Its swallowing answer still holds for the touch it took.
    self = listenOn(addNode(scene, 1), "self");
    self->setSwallowTouches(true);
    self->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        dispatcher->removeEventListener(self);
        return true;
    };
    tap();
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(EventDispatcherTest, NodeDestroyedByAnEarlierListenerIsNotCalled) {
    Node* victim = addNode(scene, 0);
    auto* killer = listenFixed(-1, "killer", false);
    killer->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        // The fixed priority -1 puts this ahead of the victim in the same delivery. The drain
        // destroys the node at once, so the dispatcher must not use a node it noted down earlier.
        victim->removeFromParent();
        eng::AutoreleasePool::shared().drain();
        return false;
    };
    listenOn(victim, "victim");
    tap();
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(EventDispatcherTest, EndingTheTouchFromItsOwnBeganStopsTheOffer) {
    auto* front = listenOn(addNode(scene, 0), "front");
    front->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        // Sends a touch event while the began is still being delivered. When the callback returns
        // there is no touch left to offer, so "back" hears nothing, and the later kEnded finds no
        // finger to end.
        touch(Code::kCancelled, t->getId());
        return true;
    };
    listenOn(scene, "back");
    touch(Code::kBegan, 0);
    touch(Code::kEnded, 0);
    EXPECT_EQ(takeLog(), (Strings{"front cancelled 0"})) << "it claimed after the end, so it is cancelled";
}

}  // namespace
