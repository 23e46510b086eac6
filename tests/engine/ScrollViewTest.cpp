/*
 * Drives a scroll view inside a running app with simulated fingers and checks the offset of its
 * content, frame by frame. A test adds a view through the fixture, drags with down, move and up,
 * then steps frames so that flings, bounces and animated scrolls can play out. A recorder set as
 * the view's delegate collects the reported offsets. Offsets are those of the content's bottom
 * left corner relative to the view, so for content taller than the view they run from a negative
 * minimum, which shows the top, up to 0, which shows the bottom.
 */
#include "engine/widgets/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/HostInput.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollViewDelegate.h"
#include "tests/harness/AppHarness.h"

namespace {

using Direction = eng::ScrollView::Direction;
using testing_support::AppHarness;

constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 300;
// The view covers x 50 to 250 and y 50 to 150 in world pixels, which leaves room in the window
// above it and to its right for touches and pixels that must miss it.
const eng::Vec2 kViewOrigin(50, 50);
const eng::Size kViewSize(200, 100);
// A point well inside the view, in world pixels.
const eng::Vec2 kInside(150, 100);

// Rounds to whole frames and adds one to be past the end. At 60 frames a second, 0.25 s gives 15 +
// 1 = 16.
int framesFor(float seconds) { return static_cast<int>(seconds / AppHarness::kFrameSeconds + 0.5f) + 1; }

// Reads the offset from the view during the call, so a report sent before the offset was changed
// would record the old value.
struct OffsetRecorder : eng::ScrollViewDelegate {
    void scrollViewDidScroll(eng::ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    void scrollViewDidZoom(eng::ScrollView*) override { ++zooms; }
    std::vector<eng::Vec2> offsets;
    int zooms = 0;
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        harness.runScene(scene);
    }

    // Sets up a view and puts it into the running scene. Passing a view in lets a test use a
    // subclass or one it has made itself; otherwise a plain one of kViewSize is created.
    eng::ScrollView* addView(Direction direction, const eng::Size& content, eng::ScrollView* view = nullptr) {
        if (view == nullptr) view = eng::ScrollView::create(kViewSize);
        view->setPosition(kViewOrigin);
        view->setDirection(direction);
        view->setContentSize(content);
        view->setDelegate(&recorder);
        scene->addChild(view);
        return view;
    }

    // Fingers in world pixels (y up); the harness takes window pixels from the top-left.
    void down(const eng::Vec2& p) { harness.touchDown(0, p.x, kWindowHeight - p.y); }
    void move(const eng::Vec2& p) { harness.touchMove(0, p.x, kWindowHeight - p.y); }
    void up(const eng::Vec2& p) { harness.touchUp(0, p.x, kWindowHeight - p.y); }

    // Puts a finger down at `from` and moves it by `step` once per frame, `steps` times; returns where it is.
    eng::Vec2 drag(const eng::Vec2& from, const eng::Vec2& step, int steps) {
        // The finger is still down when this returns, so the caller has to lift it with up(), at
        // the returned position, when the drag should end. Stepping a frame after each move
        // spreads the motion over time, which is what gives a fling its speed.
        down(from);
        eng::Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            move(at);
            harness.stepFrames(1);
        }
        return at;
    }

    // Frames until the offset holds still for a frame, at most `limit`.
    int framesUntilStill(eng::ScrollView* view, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            eng::Vec2 before = view->getContentOffset();
            harness.stepFrames(1);
            if (view->getContentOffset() == before) return frame;
        }
        return limit + 1;
    }

    AppHarness harness{kWindowWidth, kWindowHeight};
    eng::Scene* scene = nullptr;
    OffsetRecorder recorder;
};

// The zoom is applied after the content size is set, and min and max are the offsets expected at
// the two ends.
struct LimitsCase {
    const char* name;
    eng::Size content;
    float zoom;
    eng::Vec2 min;
    eng::Vec2 max;
};

class ScrollViewLimitsTest : public ScrollViewTest, public ::testing::WithParamInterface<LimitsCase> {};

// The minimum is the view's size less the zoomed content's: 200 - 600 = -400 across, and at zoom 2
// it is 200 - 400 = -200. Content that is too small can't scroll, so both limits agree; a height
// of 60 in a view of 100 gives y 40, which brings the tops together.
TEST_P(ScrollViewLimitsTest, LimitsShowEachEndOfTheContent) {
    const LimitsCase& c = GetParam();
    eng::ScrollView* view = addView(Direction::kBoth, c.content);
    view->setZoomScale(c.zoom);
    EXPECT_EQ(view->minContainerOffset(), c.min);
    EXPECT_EQ(view->maxContainerOffset(), c.max);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, ScrollViewLimitsTest,
    ::testing::Values(LimitsCase{"Larger", {600, 500}, 1, {-400, -400}, {0, 0}},
                      LimitsCase{"SameAsView", {200, 100}, 1, {0, 0}, {0, 0}},
                      // Smaller content rests at the view's top-left corner.
                      LimitsCase{"Smaller", {120, 60}, 1, {0, 40}, {0, 40}},
                      LimitsCase{"Zoomed", {200, 100}, 2, {-200, -100}, {0, 0}}),
    [](const ::testing::TestParamInfo<LimitsCase>& param) { return param.param.name; });

TEST_F(ScrollViewTest, ContentSizeIsTheContainersAndChildrenGoIntoIt) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    EXPECT_EQ(view->getContainer()->getContentSize(), eng::Size(200, 500));
    EXPECT_EQ(view->getContentSize(), eng::Size(200, 500));
    EXPECT_EQ(view->getViewSize(), kViewSize);

    eng::Node* item = eng::Node::create();
    // Children added to the view land in its container, so that they move with the content.
    // Removing goes the same way.
    view->addChild(item, 10);
    EXPECT_EQ(item->getParent(), view->getContainer());
    view->removeChild(item);
    EXPECT_EQ(item->getParent(), nullptr);
    view->removeAllChildren();
    // Clearing the children empties the container but must not remove the container itself.
    EXPECT_EQ(view->getContainer()->getParent(), view);
}

TEST_F(ScrollViewTest, AdoptedContainerBringsItsSize) {
    eng::Node* content = eng::Node::create();
    content->setContentSize(eng::Size(300, 700));
    eng::ScrollView* view = eng::ScrollView::create(kViewSize, content);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContainer(), content);
    EXPECT_EQ(view->getContentSize(), eng::Size(300, 700));
    // The limits follow from the adopted node's size: 200 - 300 = -100 and 100 - 700 = -600.
    EXPECT_EQ(view->minContainerOffset(), eng::Vec2(-100, -600));

    eng::Node* other = eng::Node::create();
    other->setContentSize(eng::Size(200, 300));
    // Swapping containers detaches the old one and takes over the size of the new one.
    view->setContainer(other);
    EXPECT_EQ(content->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), view);
    EXPECT_EQ(view->getContentSize(), eng::Size(200, 300));
    // A node that belongs elsewhere is not taken.
    scene->addChild(content);
    // The node now has the scene as its parent, so the view keeps the container it has. Creating a
    // view around such a node fails as a whole and gives null.
    view->setContainer(content);
    EXPECT_EQ(view->getContainer(), other);
    EXPECT_EQ(eng::ScrollView::create(kViewSize, content), nullptr);
}

TEST_F(ScrollViewTest, OffsetBeyondTheLimitsIsKeptOnlyWhenBounceable) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setContentOffset(eng::Vec2(0, 50));
    // The view bounces unless told otherwise, so an offset set from code may lie beyond the edge.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 50));

    view->setBounceable(false);
    view->setContentOffset(eng::Vec2(0, 50));
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
    view->setContentOffset(eng::Vec2(30, -1000));
    // Content 500 high in a view of 100 can go down to -400. The widths are equal, so x has no
    // room and 30 becomes 0.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -400));
}

TEST_F(ScrollViewTest, SettingTheOffsetReportsEachChangeOnce) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setContentOffset(eng::Vec2(0, -100));
    // Setting the offset the view already has isn't a change and must stay silent, both now and in
    // the frames that follow.
    view->setContentOffset(eng::Vec2(0, -100));
    ASSERT_EQ(recorder.offsets.size(), 1u);
    EXPECT_EQ(recorder.offsets[0], eng::Vec2(0, -100));
    harness.stepFrames(5);
    EXPECT_EQ(recorder.offsets.size(), 1u);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterItsDurationReportingEveryFrame) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setContentOffset(eng::Vec2(0, -400), true);
    // An animated scroll doesn't move before the first frame has passed.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
    harness.stepFrames(3);
    float partway = view->getContentOffset().y;
    EXPECT_LT(partway, 0);
    EXPECT_GT(partway, -400);
    // A full duration on top of the three frames already stepped, so the animation is surely over.
    harness.stepFrames(framesFor(eng::ScrollView::kAnimatedScrollSeconds));
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -400));
    EXPECT_GE(recorder.offsets.size(), 8u);
    // The last report carries the exact target and not a value just short of it.
    EXPECT_EQ(recorder.offsets.back(), eng::Vec2(0, -400));
}

struct DragCase {
    const char* name;
    Direction direction;
    eng::Vec2 expected;  // offset after a drag of (-30, 20) from the middle of the content
};

class ScrollViewDragTest : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollViewDragTest, ContentFollowsTheFingerAlongItsDirection) {
    eng::ScrollView* view = addView(GetParam().direction, {600, 500});
    // The middle of the range, which is -400 to 0 on both axes. The drag stays clear of the edges,
    // so nothing is held back. Setting the offset is reported too, so the recorder is emptied
    // after it.
    view->setContentOffset(eng::Vec2(-200, -200));
    recorder.offsets.clear();
    // Three steps of (-10, 5) carry the finger by (-30, 15). Scrolling both ways takes the offset
    // from (-200, -200) to (-230, -185); a single direction leaves the other axis at -200.
    eng::Vec2 at = drag(kInside, eng::Vec2(-10, 5), 3);
    harness.stepFrames(1);
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), GetParam().expected);
    // Every move was told to the delegate, with the offset already in place.
    ASSERT_EQ(recorder.offsets.size(), 3u);
    EXPECT_EQ(recorder.offsets.back(), GetParam().expected);
    up(at);
    EXPECT_FALSE(view->isDragging());
}

INSTANTIATE_TEST_SUITE_P(Directions, ScrollViewDragTest,
                         ::testing::Values(DragCase{"Horizontal", Direction::kHorizontal, {-230, -200}},
                                           DragCase{"Vertical", Direction::kVertical, {-200, -185}},
                                           DragCase{"Both", Direction::kBoth, {-230, -185}}),
                         [](const ::testing::TestParamInfo<DragCase>& param) { return param.param.name; });

TEST_F(ScrollViewTest, TapNeitherMovesNorCountsAsMoved) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setContentOffset(eng::Vec2(0, -200));
    recorder.offsets.clear();
    harness.tap(kInside.x, kWindowHeight - kInside.y);
    // Leaves time for a fling or bounce to show itself if the tap had wrongly started one.
    harness.stepFrames(30);
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -200));
    EXPECT_TRUE(recorder.offsets.empty());
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWhileDisabledOrHiddenAreRefused) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setContentOffset(eng::Vec2(0, -200));
    // Above the view, where the container's content still lies.
    drag(eng::Vec2(150, 200), eng::Vec2(0, 10), 3);
    // With the offset at -200 the content reaches from y -150 to 350, so these touches do hit
    // content, but they start above the view's top edge at 150.
    up(eng::Vec2(150, 230));
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -200));

    view->setTouchEnabled(false);
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 10), 3);
    up(at);
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -200));

    view->setTouchEnabled(true);
    // Hides the parent, not the view, so the view has to take its ancestors into account.
    scene->setVisible(false);
    at = drag(kInside, eng::Vec2(0, 10), 3);
    up(at);
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, -200));
}

TEST_F(ScrollViewTest, DisablingTouchesEndsTheDragInProgress) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 20), 2);  // 40 beyond the bottom edge, shown as 20
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 20));
    view->setTouchEnabled(false);
    // The finger is still on the screen, but the view has let go of it. The next move must not
    // shift the content, which instead returns to the edge.
    EXPECT_FALSE(view->isDragging());
    move(at + eng::Vec2(0, 20));
    harness.stepFrames(framesFor(eng::ScrollView::kBounceSeconds));
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
    up(at);
}

TEST_F(ScrollViewTest, DraggedBeyondAnEdgeItFollowsAtHalfAndBouncesBack) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 20), 3);
    // The finger went 60 past the edge and the content follows by half, 30.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 30));
    // Coming back is resisted alike, so the content retraces the finger's way.
    at -= eng::Vec2(0, 20);
    move(at);
    // The finger is now 40 past the edge, which again gives half. Halving outward moves alone
    // would have left 30 - 20 = 10.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 20));
    harness.stepFrames(10);  // held still: released without a fling
    up(at);
    // Without the extra frame this lands near the middle of the bounce, where the content must be
    // strictly between its start and the edge.
    harness.stepFrames(framesFor(eng::ScrollView::kBounceSeconds / 2) - 1);
    float partway = view->getContentOffset().y;
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 20);
    harness.stepFrames(framesFor(eng::ScrollView::kBounceSeconds));
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
    EXPECT_EQ(recorder.offsets.back(), eng::Vec2(0, 0));
}

TEST_F(ScrollViewTest, CancelledBeyondAnEdgeItBouncesBackEvenIfTheOffsetIsSetToItself) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 20), 3);
    // Sent straight to the input layer, as a cancelled touch is neither a move nor a lift. It has
    // to end the drag and start the bounce just as lifting does.
    eng::sendTouch(eng::EventTouch::EventCode::kCancelled, 0, at.x, kWindowHeight - at.y);
    EXPECT_FALSE(view->isDragging());
    // Setting the present offset changes nothing, and so it must not stop the bounce under way and
    // strand the content beyond the edge.
    view->setContentOffset(eng::Vec2(0, view->getContentOffset().y));
    harness.stepFrames(framesFor(eng::ScrollView::kBounceSeconds));
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
}

TEST_F(ScrollViewTest, LeavingTheSceneMidDragFreesTheViewForTheNextFinger) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setContentOffset(eng::Vec2(0, -200));
    // Taking the view off its parent gives up the parent's reference. This one keeps the view
    // alive until it is back in the scene.
    view->retain();
    drag(kInside, eng::Vec2(0, 10), 2);
    view->removeFromParentAndCleanup(false);
    // The finger was never lifted, so leaving the scene has to clear the drag. A view still
    // holding on to it would turn the next touch away.
    EXPECT_FALSE(view->isDragging());
    scene->addChild(view);
    view->release();
    harness.stepFrames(1);
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 10), 2);
    up(at);
    // Both drags count: -200 + 20 + 20.
    EXPECT_EQ(view->getContentOffset().y, -160);
}

TEST_F(ScrollViewTest, WithoutBounceADragStopsAtTheEdge) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setBounceable(false);
    view->setContentOffset(eng::Vec2(0, -15));
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 10), 3);
    // 30 of travel from -15 would reach 15, so the offset is cut to 0. After the finger is lifted
    // there is nothing to bounce back from.
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
    up(at);
    harness.stepFrames(30);
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
}

TEST_F(ScrollViewTest, FlingGlidesSlowsDownAndEnds) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 3000});
    // Begins at the far end, -2900, so that after 100 of dragging there are 2800 left to glide and
    // no edge can cut the fling short.
    view->setContentOffset(view->minContainerOffset());
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 20), 5);
    up(at);
    float released = view->getContentOffset().y;
    std::vector<float> steps;
    for (int frame = 0; frame < 10; ++frame) {
        float before = view->getContentOffset().y;
        harness.stepFrames(1);
        steps.push_back(view->getContentOffset().y - before);
    }
    EXPECT_GT(steps.front(), 0);
    // Each frame must move the content less than the one before, so the glide slows from its first
    // frame on.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);

    EXPECT_LE(framesUntilStill(view, 300), 300);
    // Once at rest the view has to fall silent; a fling that crept on unseen would still add
    // reports.
    size_t reports = recorder.offsets.size();
    harness.stepFrames(30);
    EXPECT_EQ(recorder.offsets.size(), reports);
    // A fling carries on beyond the finger but not without end.
    float glided = view->getContentOffset().y - released;
    EXPECT_GT(glided, 100);
    EXPECT_LT(glided, 1000);
}

TEST_F(ScrollViewTest, FingerHeldStillBeforeLiftingDoesNotFling) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 3000});
    view->setContentOffset(view->minContainerOffset());
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 20), 5);
    // Two frames without a move are enough for the earlier speed to be forgotten, so lifting
    // leaves the content where it was held.
    harness.stepFrames(2);
    eng::Vec2 held = view->getContentOffset();
    up(at);
    harness.stepFrames(30);
    EXPECT_EQ(view->getContentOffset(), held);
}

TEST_F(ScrollViewTest, FlingPastAnEdgeOvershootsThenComesBack) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 300});
    view->setContentOffset(view->minContainerOffset());
    // The range is -200 to 0 and the drag covers 120, so the content is at -80 when released.
    // Whatever goes beyond 0 afterwards comes from the fling.
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 40), 3);
    up(at);
    float highest = view->getContentOffset().y;
    for (int frame = 0; frame < 120; ++frame) {
        harness.stepFrames(1);
        highest = std::max(highest, view->getContentOffset().y);
    }
    // The peak is tracked because the end position alone can't show that the content went past the
    // edge.
    EXPECT_GT(highest, 0);
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
}

TEST_F(ScrollViewTest, FlingWithoutBounceStopsAtTheEdge) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 300});
    view->setBounceable(false);
    view->setContentOffset(view->minContainerOffset());
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 40), 3);
    up(at);
    for (int frame = 0; frame < 120; ++frame) {
        harness.stepFrames(1);
        // Checked in each frame, since an overshoot that is put right later would not show at the
        // end.
        ASSERT_LE(view->getContentOffset().y, 0);
    }
    EXPECT_EQ(view->getContentOffset(), eng::Vec2(0, 0));
}

TEST_F(ScrollViewTest, NewTouchStopsAFling) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 3000});
    view->setContentOffset(view->minContainerOffset());
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 20), 5);
    up(at);
    harness.stepFrames(3);
    down(kInside);
    // Read before another frame passes: the touch itself must stop the glide, without any move.
    eng::Vec2 caught = view->getContentOffset();
    harness.stepFrames(10);
    EXPECT_EQ(view->getContentOffset(), caught);
    up(kInside);
}

TEST_F(ScrollViewTest, ZoomIsReportedToTheDelegate) {
    eng::ScrollView* view = addView(Direction::kBoth, {200, 100});
    view->setZoomScale(2);
    view->setZoomScale(2);
    EXPECT_EQ(view->getZoomScale(), 2);
    // The second call repeats the zoom already set and isn't reported.
    EXPECT_EQ(recorder.zooms, 1);
}

// A subclass that counts its handler calls and passes them on.
class CountingScrollView : public eng::ScrollView {
public:
    static CountingScrollView* create(const eng::Size& viewSize) {
        auto* view = new CountingScrollView();
        return eng::autoreleaseIfInitialised(view, view->initWithViewSize(viewSize));
    }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override {
        ++calls;
        return ScrollView::onTouchBegan(touch, event);
    }
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override {
        ++calls;
        ScrollView::onTouchMoved(touch, event);
    }
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override {
        ++calls;
        ScrollView::onTouchEnded(touch, event);
    }
    // One total for the three handlers, which are counted before the base class acts.
    int calls = 0;
};

TEST_F(ScrollViewTest, SubclassHandlersReceiveTouchesAndPassThemOn) {
    auto* view = CountingScrollView::create(kViewSize);
    addView(Direction::kVertical, {200, 500}, view);
    view->setContentOffset(eng::Vec2(0, -200));
    eng::Vec2 at = drag(kInside, eng::Vec2(0, 10), 2);
    up(at);
    // One began, two moved and one ended. The total shows that touches reach the overriding
    // handlers, and the offset shows that the base class still scrolls by the full 20.
    EXPECT_EQ(view->calls, 4);
    EXPECT_EQ(view->getContentOffset().y, -180);
}

TEST_F(ScrollViewTest, ReplacedListenerAloneDrivesTheView) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    view->setContentOffset(eng::Vec2(0, -200));
    eng::EventDispatcher* dispatcher = view->getEventDispatcher();
    // With its own listener gone, the view gets touches just through the one built below. If both
    // were active, the calls would be doubled.
    dispatcher->removeEventListener(view->getTouchListener());
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The result is passed back, so the view still decides whether it takes the touch.
    listener->onTouchBegan = [view](eng::Touch* t, eng::Event* e) { return view->onTouchBegan(t, e); };
    listener->onTouchMoved = [view](eng::Touch* t, eng::Event* e) { view->onTouchMoved(t, e); };
    listener->onTouchEnded = [view](eng::Touch* t, eng::Event* e) { view->onTouchEnded(t, e); };
    dispatcher->addEventListenerWithFixedPriority(listener, -5);

    eng::Vec2 at = drag(kInside, eng::Vec2(0, 10), 2);
    EXPECT_EQ(view->getContentOffset().y, -180);
    up(at);
    // The listener holds a bare pointer to the view and was added by priority and not for a node,
    // so it is taken out here before the view goes away.
    dispatcher->removeEventListener(listener);
}

TEST_F(ScrollViewTest, DrawingIsClippedToTheView) {
    eng::ScrollView* view = addView(Direction::kVertical, {200, 500});
    // At 300 by 500 the layer sticks out of the view, reaching x 350 and y 550. The points above
    // and to the right lie on it and are kept clear by clipping alone.
    view->addChild(eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 300, 500));
    const eng::Color4B red(255, 0, 0, 255);
    // Window pixels from the top-left: inside the view, above it, right of it.
    const int insideX = 150, insideY = kWindowHeight - 100;
    const int aboveX = 150, aboveY = kWindowHeight - 200;
    const int rightX = 280, rightY = kWindowHeight - 100;
    harness.stepFrames(1);
    EXPECT_EQ(harness.pixelAt(insideX, insideY), red);
    EXPECT_NE(harness.pixelAt(aboveX, aboveY), red);
    EXPECT_NE(harness.pixelAt(rightX, rightY), red);
    // The clip ends with the view: what is drawn after it is not cut.
    auto* after = eng::LayerColor::create(red, 20, 20);
    after->setPosition(300, 250);
    scene->addChild(after);
    harness.stepFrames(1);
    EXPECT_EQ(harness.pixelAt(310, kWindowHeight - 260), red);

    // The same two points now turn red, which proves that the layer did reach them and that the
    // clip had hidden it.
    view->setClippingToBounds(false);
    harness.stepFrames(1);
    EXPECT_EQ(harness.pixelAt(aboveX, aboveY), red);
    EXPECT_EQ(harness.pixelAt(rightX, rightY), red);
}

}  // namespace
