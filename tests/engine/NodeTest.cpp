/*
 * Small node trees are built without a window and checked for coordinate conversion, bounding
 * boxes, child order, lookup, inherited colour and opacity, and lifecycle calls. Geometry tests
 * start from makeNode and compare points with a small tolerance, mostly in both directions, so
 * that the transform and its inverse are held to each other. Lifecycle tests use a node type that
 * logs its calls, with the root entered by hand. Roots are held by RefPtr, while many children are
 * plain pointers, and the fixture drains the shared autorelease pool after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

using eng::Node;
using eng::RefPtr;
using eng::Vec2;

// The tolerance absorbs float rounding, which rotation by 90 degrees and inverse transforms bring
// in.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

RefPtr<Node> makeNode(Vec2 position, eng::Size size, Vec2 anchor) {
    RefPtr<Node> node = Node::create();
    node->setPosition(position);
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    return node;
}

class NodeTest : public ::testing::Test {
protected:
    // Draining drops the pool's references, so autoreleased nodes of one test are not carried into
    // the next.
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }
};

TEST_F(NodeTest, AnchorPointLandsOnPosition) {
    RefPtr<Node> node = makeNode({100, 50}, {40, 20}, {0.5f, 0.5f});
    expectNear(node->convertToWorldSpace({20, 10}), {100, 50});
    // The corner lies half the size away from the anchor: (100 - 20, 50 - 10).
    expectNear(node->convertToWorldSpace({0, 0}), {80, 40});
    expectNear(node->convertToNodeSpaceAR({100, 50}), {0, 0});
}

TEST_F(NodeTest, ScaleRotationAndSkewTurnAboutTheAnchor) {
    struct Case {
        const char* name;
        float scaleX, scaleY, rotation, skewX, skewY;
        Vec2 nodePoint;
        Vec2 world;
    };
    // The node: 40x20, anchor in its middle, at (100, 50).
    const Case cases[] = {
        {"mirroredX", -1, 1, 0, 0, 0, {40, 10}, {80, 50}},
        {"mirroredY", 1, -2, 0, 0, 0, {20, 20}, {100, 30}},
        {"rotated90Clockwise", 1, 1, 90, 0, 0, {40, 10}, {100, 30}},
        {"skewX45", 1, 1, 0, 45, 0, {20, 20}, {110, 60}},
        {"skewY45", 1, 1, 0, 0, 45, {40, 10}, {120, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = makeNode({100, 50}, {40, 20}, {0.5f, 0.5f});
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setSkewX(c.skewX);
        node->setSkewY(c.skewY);
        expectNear(node->convertToWorldSpace(c.nodePoint), c.world);
        expectNear(node->convertToNodeSpace(c.world), c.nodePoint);
    }
}

TEST_F(NodeTest, ConversionComposesEveryAncestor) {
    RefPtr<Node> root = makeNode({10, 20}, {100, 100}, {0, 0});
    root->setScale(2);
    RefPtr<Node> middle = makeNode({50, 0}, {10, 10}, {0.5f, 0.5f});
    middle->setRotation(90);
    RefPtr<Node> leaf = makeNode({5, 5}, {2, 2}, {0, 0});
    leaf->setScaleX(-1);
    root->addChild(middle.get());
    middle->addChild(leaf.get());
    // leaf (1, 0) -> middle (4, 5) -> root, rotated about middle's centre (5, 5): (50, 1) -> world (110, 22).
    expectNear(leaf->convertToWorldSpace({1, 0}), {110, 22});
    expectNear(leaf->convertToNodeSpace({110, 22}), {1, 0});
}

TEST_F(NodeTest, IgnoringTheAnchorPutsTheCornerOnThePosition) {
    RefPtr<Node> node = makeNode({30, 40}, {100, 50}, {0.5f, 0.5f});
    // The anchor stops shifting the node but remains the pivot for scaling. The centre is at (30 +
    // 50, 40 + 25), so doubling moves the corner to (80 - 100, 65 - 50).
    node->setIgnoreAnchorPointForPosition(true);
    expectNear(node->convertToWorldSpace({0, 0}), {30, 40});
    node->setScale(2);
    // Scaled about its centre (80, 65).
    expectNear(node->convertToWorldSpace({0, 0}), {-20, 15});
}

TEST_F(NodeTest, BoundingBoxWithAndWithoutChildren) {
    RefPtr<Node> parent = makeNode({100, 100}, {20, 10}, {0.5f, 0.5f});
    parent->setScale(2);
    RefPtr<Node> child = makeNode({30, 0}, {10, 10}, {0, 0});
    parent->addChild(child.get());
    // Scale counts in the box: 20 x 10 doubled is 40 x 20 around (100, 100).
    eng::Rect own = parent->getBoundingBox();
    EXPECT_FLOAT_EQ(own.getMinX(), 80);
    EXPECT_FLOAT_EQ(own.getMaxX(), 120);
    EXPECT_FLOAT_EQ(own.getMinY(), 90);
    EXPECT_FLOAT_EQ(own.getMaxY(), 110);
    // The child's right edge is 30 + 10 = 40 in the parent's space, which is 80 + 2 x 40 = 160
    // outside. Its top is 90 + 2 x 10 = 110, level with the parent's own.
    eng::Rect all = parent->getBoundingBoxWithChildren();
    EXPECT_FLOAT_EQ(all.getMaxX(), 160);
    EXPECT_FLOAT_EQ(all.getMaxY(), 110);
    // A hidden child no longer widens the box, so the right edge falls back to the parent's own
    // 120.
    child->setVisible(false);
    EXPECT_FLOAT_EQ(parent->getBoundingBoxWithChildren().getMaxX(), 120);
}

TEST_F(NodeTest, ChildrenSortByZOrderThenArrival) {
    RefPtr<Node> parent = Node::create();
    std::vector<Node*> made;
    for (int z : {3, -1, 3, 0, -1}) {
        Node* child = Node::create();
        parent->addChild(child, z);
        made.push_back(child);
    }
    // Equal z values keep the order of adding: the -1 pair is made[1], made[4], then z = 0, then
    // the 3 pair made[0], made[2].
    std::vector<Node*> expected = {made[1], made[4], made[3], made[0], made[2]};
    EXPECT_EQ(parent->getChildren(), expected);
    parent->reorderChild(made[0], 3);  // counts as newly arrived among the z = 3 pair
    expected = {made[1], made[4], made[3], made[2], made[0]};
    EXPECT_EQ(parent->getChildren(), expected);
}

TEST_F(NodeTest, LookupByTagAndName) {
    RefPtr<Node> parent = Node::create();
    Node* tagged = Node::create();
    Node* named = Node::create();
    parent->addChild(tagged, 0, 93);
    parent->addChild(named, 0, std::string("curtain"));
    EXPECT_EQ(parent->getChildByTag(93), tagged);
    EXPECT_EQ(parent->getChildByName("curtain"), named);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->removeChildByTag(93);
    EXPECT_EQ(parent->getChildByTag(93), nullptr);
    EXPECT_EQ(tagged->getParent(), nullptr);
}

TEST_F(NodeTest, CascadingOpacityAndColourMultiplyDown) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);  // no cascading by default
    parent->setCascadeOpacityEnabled(true);
    // Integer division drops the fraction: 25600 / 255 gives 100. The colour below works the same
    // way, with blue 100 x 128 / 255 giving 50.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    child->setColor({100, 100, 100});
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(100, 0, 50));
    // A child added after the parent's opacity was set must pick it up on being added, with no
    // further setter call.
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
}

// The place of the log line around the base call fixes the order seen in a tree. Node::onEnter
// enters the children, so logging after it puts a child's entry before its parent's; exit and
// cleanup log before the base call, so there the parent comes first.
class LifecycleNode : public Node {
public:
    static LifecycleNode* create(std::vector<std::string>* log, std::string name) {
        auto* node = new LifecycleNode(log, std::move(name));
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        _log->push_back(_name + ".enter");
    }
    void onExit() override {
        _log->push_back(_name + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        _log->push_back(_name + ".cleanup");
        Node::cleanup();
    }

private:
    LifecycleNode(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
    std::vector<std::string>* _log;
    std::string _name;
};

TEST_F(NodeTest, EnteringAndLeavingARunningTree) {
    std::vector<std::string> log;
    RefPtr<Node> root = LifecycleNode::create(&log, "root");
    // No director runs here, so the root is entered by hand; from then on, adding a child enters
    // it at once.
    root->onEnter();
    LifecycleNode* child = LifecycleNode::create(&log, "child");
    // Attached while child is not running, so this logs nothing; the grandchild enters later,
    // together with child.
    child->addChild(LifecycleNode::create(&log, "grandchild"));
    root->addChild(child);
    EXPECT_TRUE(child->isRunning());
    // Passing false makes the subtree exit without cleanup, so it can be added again. The plain
    // removeFromParent further down does clean up, which is why cleanup entries appear only at the
    // end of the log.
    child->removeFromParentAndCleanup(false);
    RefPtr<Node> keep = child;  // the parent let go of it
    root->addChild(child);
    child->removeFromParent();
    std::vector<std::string> expected = {"root.enter",       "grandchild.enter", "child.enter",   "child.exit",
                                         "grandchild.exit",  "grandchild.enter", "child.enter",   "child.exit",
                                         "grandchild.exit",  "child.cleanup",    "grandchild.cleanup"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, AChildWithAParentIsNotAddedTwice) {
    RefPtr<Node> first = Node::create();
    RefPtr<Node> second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The second parent must refuse the child and leave the first link untouched.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

}  // namespace
