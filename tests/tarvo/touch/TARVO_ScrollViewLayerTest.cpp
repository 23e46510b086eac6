/*
 * Drives a scrolling tray of pictures with simulated fingers and checks its layout, its press,
 * hold and release callbacks, and when a touch leaves the tray or stops scrolling it. The fixture
 * runs a scene in a 400 x 400 window and builds trays whose callbacks write to one shared log;
 * taking the log also empties it, so each check sees what came since the last. A tray has to be in
 * the scene before it hears touches, so the touch tests load the items, add the tray and then move
 * fingers. Parameterised suites repeat one gesture with other distances, angles or listener
 * priorities.
 */
#include "TARVO/touch/TARVO_ScrollViewLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/MathConstants.h"
#include "engine/platform/PointerIds.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Director.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/touch/TARVO_ButtonTestScene.h"

namespace {

using touch_kit_test::CallLog;
using Log = std::vector<std::string>;
using Sounds = std::vector<std::string>;

constexpr int kWindow = 400;
constexpr float kTrayWidth = 100;
constexpr float kTrayHeight = 300;
constexpr int kItemPixels = 40;  // scaled to 50 by the tray's 50 % border

// A 100 x 300 vertical tray at the window's bottom-left, with 40 x 40 items of ids 0, 1, ... that the tray
// scales to 50 x 50 and spaces by 12. Three items are centred at y = 121 + 62 i on screen; eight fill 544
// points, so the tray scrolls, and show item i at y = -189 + 62 i, item 5 at 121, a gap at 152.
class ScrollViewLayerTest : public testing::Test {
protected:
    // The harness is created in the initialiser list, before the body uses the engine's shared
    // objects. The settings go to a scratch file named after the test, so tests do not read each
    // other's values.
    ScrollViewLayerTest() : app(std::make_unique<testing_support::AppHarness>(kWindow, kWindow)) {
        std::string folder = testing_support::scratchDir(std::string("scroll_tray_") +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
        TARVO_AudioEngine::sharedInstance()->stopAllEffects();
        sounds = std::make_unique<button_test::SoundLog>();
        // The dispatcher belongs to the shared Director, so a disabled state left by an earlier
        // test would otherwise silence the touches here.
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        scene = eng::Scene::create();
        app->runScene(scene);
    }

    // The border fraction is set before loadObjects because the items already have their scale and
    // position when that call returns. The tray is not yet in the scene: layout tests use it like
    // that, touch tests pass it on to addTray.
    TARVO_ScrollViewLayer* makeTray(eng::ScrollView::Direction direction = eng::ScrollView::Direction::kVertical,
                                    int items = 3) {
        TARVO_ScrollViewLayer* tray = TARVO_ScrollViewLayer::create(eng::Rect(0, 0, kTrayWidth, kTrayHeight), direction);
        tray->setSelectorPress(&log, eng::selector(&CallLog::pressed));
        tray->setSelectorHold(&log, eng::selector(&CallLog::hold));
        tray->setSelectorRelease(&log, eng::selector(&CallLog::released));
        tray->setPercBordo(0.5f);
        std::vector<TARVO_ScrollTouchObject*> objects;
        for (int id = 0; id < items; ++id) objects.push_back(makeItem(id));
        tray->loadObjects(objects);
        return tray;
    }
    TARVO_ScrollViewLayer* addTray(TARVO_ScrollViewLayer* tray) {
        scene->addChild(tray);
        return tray;
    }
    TARVO_ScrollTouchObject* makeItem(int id) {
        auto* item = TARVO_ScrollTouchObject::createWithTexture(
            touch_kit_test::cornerlessTexture(kItemPixels, 0, touch_kit_test::kRed));
        // This id is the number that the callbacks log and that getCurrentObject gives while the
        // item is touched.
        item->setIdObject(id);
        item->setNotPassThrough(false);
        return item;
    }
    // Holds for the three-item tray before any scrolling: item 0 is centred at 55 in the content,
    // which is shifted up by 300 - 234 = 66, giving 121.
    static float itemY(int id) { return 121 + 62 * id; }
    // With eight items the content is shifted by 300 - 544 = -244, and item 5 sits at 55 + 5 * 62
    // = 365 in it, so it shows at 121.
    static constexpr float kItem5Y = 121;
    // Item 5 ends at 146 and item 6 begins at 158; this is the middle between them.
    static constexpr float kGapY = 152;

    // Physical fingers at world points, y up, reaching the tray with the ids the host gives them.
    void down(int finger, float x, float y) { app->touchDown(fingers.press({0, finger}), x, kWindow - y); }
    // The host counts y from the top, so world y 121 is sent as 400 - 121 = 279. The id handed out
    // by press is looked up by find and given back by release, so a finger must go down before it
    // moves or lifts.
    void move(int finger, float x, float y) { app->touchMove(fingers.find({0, finger}), x, kWindow - y); }
    void up(int finger, float x, float y) { app->touchUp(fingers.release({0, finger}), x, kWindow - y); }

    std::unique_ptr<testing_support::AppHarness> app;
    eng::PointerIds fingers;
    eng::Scene* scene;
    CallLog log;
    std::unique_ptr<button_test::SoundLog> sounds;
};

TEST_F(ScrollViewLayerTest, LaysOutThreeItemsWithTheDefaultGapAndMargins) {
    TARVO_ScrollViewLayer* tray = makeTray();
    EXPECT_FLOAT_EQ(tray->getDistanza(), 12);
    std::vector<TARVO_ScrollTouchObject*> items = tray->getImages();
    ASSERT_EQ(items.size(), 3u);
    // A margin of 30 and half an item, 25, give 55; each further centre is one item and one gap,
    // 50 + 12 = 62, higher.
    const float centres[] = {55, 117, 179};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(items[i]->getScaleX(), 1.25f);
        EXPECT_FLOAT_EQ(items[i]->getPosition().x, 50);
        EXPECT_FLOAT_EQ(items[i]->getPosition().y, centres[i]);
        EXPECT_EQ(items[i]->getParent(), tray->getContainer());
        EXPECT_EQ(items[i]->getLocalZOrder(), TARVO_ScrollViewLayer::kItemZOrder);
    }
    // Two margins of 30, three items of 50 and two gaps of 12: 60 + 150 + 24 = 234.
    EXPECT_FLOAT_EQ(tray->getContentSize().height, 234);
    EXPECT_FLOAT_EQ(tray->getContentSize().width, kTrayWidth);
    EXPECT_FLOAT_EQ(tray->getContentOffset().y, 300 - 234) << "the content's top end shows";
    // The scrolled distance that earns one drop sound, which is one item with its gap.
    EXPECT_FLOAT_EQ(tray->getDeltaSound(), 50 + 12);
}

TEST_F(ScrollViewLayerTest, ItemsAreKeptWithinTheirShareAndCentredWithTheirChildren) {
    TARVO_ScrollViewLayer* tray = TARVO_ScrollViewLayer::create(eng::Rect(0, 0, kTrayWidth, kTrayHeight),
                                                                eng::ScrollView::Direction::kVertical);
    tray->setPercBordo(0.5f);
    tray->setNumeroOggetti(10);  // at most 30 tall
    TARVO_ScrollTouchObject* item = makeItem(0);
    eng::Sprite* tail = eng::Sprite::createWithTexture(touch_kit_test::cornerlessTexture(40, 0, touch_kit_test::kBlue));
    tail->setAnchorPoint(eng::Vec2(0, 0));
    tail->setPosition(40, 0);  // the item and its child are 80 wide together
    item->addChild(tail);
    tray->loadObjects({nullptr, item});
    ASSERT_EQ(tray->getImages().size(), 1u) << "null entries are skipped";
    // 50 / 80 wide gives 25 tall, within 30.
    EXPECT_FLOAT_EQ(item->getScaleX(), 50.0f / 80);
    // The pair is 80 wide, so its centre lies 40 from the left, at the right edge of the 40-wide
    // item. An anchor of 40 / 40 = 1 therefore centres the two together in the tray.
    EXPECT_FLOAT_EQ(item->getAnchorPoint().x, 1.0f) << "the centre of item and child together";
    eng::Rect box = item->getBoundingBoxWithChildren();
    EXPECT_FLOAT_EQ(box.getMidX(), 50);

    TARVO_ScrollTouchObject* tall = makeItem(1);
    tall->setScale(1, 4);  // 40 x 160: 50 wide would be 200 tall
    // Set between the two loads because the limits are applied when loadObjects lays the items
    // out.
    tray->setPercObjMaxHeight(0.2f);  // at most 20 tall
    tray->loadObjects({tall});
    EXPECT_NEAR(tall->getBoundingBoxWithChildren().size.height, 20, 1e-3);
    EXPECT_EQ(item->getParent(), nullptr) << "the old items left";
}

// Travel is in points along the tray's axis, negative for downwards. The values 5 and 7 lie on
// either side of the limit of 6.
struct TapCase {
    float travel;
    bool selects;
};

class ScrollViewLayerTapTest : public ScrollViewLayerTest, public testing::WithParamInterface<TapCase> {};

// 2 % of a 300-point tray is 6 points.
TEST_P(ScrollViewLayerTapTest, AFingerThatTravelsBeyondTheTapLimitSelectsNothing) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray());
    down(0, 50, itemY(1));
    EXPECT_FALSE(tray->getTouchExit());
    EXPECT_EQ(tray->getCurrentObject(), 1);
    move(0, 50, itemY(1) + GetParam().travel);
    up(0, 50, itemY(1) + GetParam().travel);
    // The press is sent when the finger goes down, so it is logged in each case; the release is
    // what tells a tap from a scroll.
    Log expected{"pressed 1"};
    if (GetParam().selects) expected.push_back("released 1");
    EXPECT_EQ(log.take(), expected);
    EXPECT_TRUE(tray->getTouchExit());
    // -1 stands for no object, the state after a touch has ended.
    EXPECT_EQ(tray->getCurrentObject(), -1);
}

INSTANTIATE_TEST_SUITE_P(Travel, ScrollViewLayerTapTest,
                         testing::Values(TapCase{5, true}, TapCase{-5, true}, TapCase{7, false}, TapCase{-7, false}));

// The angle is measured from the x axis and the length in points from where the finger went down.
// Both decide: 10 points at 20 or 160 degrees leave the tray, 10 points at 40 degrees are too
// steep, and a level move of 2.9 points is too short.
struct DragOutCase {
    float degrees;
    float length;
    bool leaves;
};

class ScrollViewLayerDragOutTest : public ScrollViewLayerTest, public testing::WithParamInterface<DragOutCase> {};

TEST_P(ScrollViewLayerDragOutTest, ASidewaysMoveLeavesTheTray) {
    const DragOutCase& c = GetParam();
    TARVO_ScrollViewLayer* tray = addTray(makeTray(eng::ScrollView::Direction::kVertical, 8));
    // A sideways move stays in the tray when no drag-out callback is set, so one is needed here
    // even though it is not expected to fire.
    tray->setSelectorDragout(&log, eng::selector(&CallLog::cancelled));
    // Starting in a gap means that no item is pressed, which is why the log has to stay empty at
    // the end.
    float y = kGapY;
    down(0, 50, y);
    float radians = c.degrees * eng::kRadiansPerDegree;
    float x = 50 + c.length * std::cos(radians);
    y += c.length * std::sin(radians);
    // Read before the first move, so the comparison covers both the leaving move and the 30 points
    // upwards that follow it.
    eng::Vec2 before = tray->getContentOffset();
    move(0, x, y);
    EXPECT_EQ(tray->getTouchExit(), c.leaves);
    if (c.leaves) {
        move(0, x, y + 30);
        EXPECT_EQ(tray->getContentOffset(), before) << "the rest of the touch does not scroll";
    } else {
        move(0, x, y + 30);
        EXPECT_NE(tray->getContentOffset(), before) << "the touch still scrolls";
    }
    up(0, x, y);
    EXPECT_TRUE(log.take().empty()) << "neither a selection nor the drag-out callback";
}

// 8 items of 50 with gaps of 12 make 520 points of content, so the tray scrolls.
INSTANTIATE_TEST_SUITE_P(Angles, ScrollViewLayerDragOutTest,
                         testing::Values(DragOutCase{20, 10, true}, DragOutCase{160, 10, true},
                                         DragOutCase{40, 10, false}, DragOutCase{0, 2.9f, false},
                                         DragOutCase{180, 2.9f, false}));

TEST_F(ScrollViewLayerTest, AnItemDraggedOutKeepsItsIdForTheOwner) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray(eng::ScrollView::Direction::kVertical, 8));
    // With this switch on, a sideways move leaves the tray although no drag-out callback is set.
    tray->setStopScrollWhenDifferentDirection(true);
    down(0, 50, kItem5Y);
    move(0, 40, kItem5Y);
    EXPECT_TRUE(tray->getTouchExit());
    // Leaving keeps the id while the finger is still down, unlike a cancelled touch, which resets
    // it at once. The owner can read here which item was dragged; lifting the finger then resets
    // it to -1.
    EXPECT_EQ(tray->getCurrentObject(), 5);
    up(0, 40, kItem5Y);
    EXPECT_EQ(log.take(), Log{"pressed 5"});
    EXPECT_EQ(tray->getCurrentObject(), -1);
}

TEST_F(ScrollViewLayerTest, WithoutADragOutCallbackASidewaysMoveStaysInTheTray) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray());
    down(0, 50, itemY(0));
    // Ten points would be too far for a tap along y, but this tray counts travel on its own axis,
    // so the release still comes.
    move(0, 60, itemY(0));
    EXPECT_FALSE(tray->getTouchExit());
    up(0, 60, itemY(0));
    EXPECT_EQ(log.take(), (Log{"pressed 0", "released 0"}));
}

TEST_F(ScrollViewLayerTest, AHoldFiresOnceAndTheTouchNoLongerScrolls) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray(eng::ScrollView::Direction::kVertical, 8));
    down(0, 50, kItem5Y);
    // Four points are within the tap limit of 6, so the finger still counts as resting on the
    // item.
    move(0, 50, kItem5Y + 4);
    app->advance(1.25);
    EXPECT_EQ(log.take(), Log{"pressed 5"}) << "no hold before 1.3 s";
    // Brings the total to 1.35 s, just past the 1.3 s at which a hold fires.
    app->advance(0.1);
    EXPECT_EQ(log.take(), Log{"hold 5"});
    eng::Vec2 before = tray->getContentOffset();
    // An ordinary touch would scroll with this move; after a hold the content must stay where it
    // is.
    move(0, 50, kItem5Y + 30);
    EXPECT_EQ(tray->getContentOffset(), before);
    // Longer than two further hold times, so a timer that repeated would show up in the log.
    app->advance(3);
    EXPECT_TRUE(log.take().empty()) << "once per touch";
    up(0, 50, kItem5Y + 30);
}

// A flat item, 50 x 12.5: a finger 10 points sideways is still on it, yet beyond half its height.
TEST_F(ScrollViewLayerTest, AHoldBeyondHalfTheItemsHeightDropsThePressInsteadOfFiring) {
    TARVO_ScrollViewLayer* tray = TARVO_ScrollViewLayer::create(eng::Rect(0, 0, kTrayWidth, kTrayHeight),
                                                                eng::ScrollView::Direction::kVertical);
    tray->setSelectorPress(&log, eng::selector(&CallLog::pressed));
    tray->setSelectorHold(&log, eng::selector(&CallLog::hold));
    tray->setSelectorRelease(&log, eng::selector(&CallLog::released));
    tray->setPercBordo(0.5f);
    TARVO_ScrollTouchObject* flat = makeItem(0);
    // The preset 40 x 10 is scaled by 1.25 to 50 x 12.5. Half the height is 6.25, so 10 points
    // sideways are beyond it, while half the width, 25, still covers the finger.
    flat->setScale(1, 0.25f);
    tray->loadObjects({flat});
    addTray(tray);
    // The zero vector relative to the anchor gives the item's middle on screen, so the test does
    // not depend on where a single item is laid out.
    const eng::Vec2 at = flat->convertToWorldSpaceAR(eng::Vec2());
    down(0, at.x, at.y);
    move(0, at.x + 10, at.y);
    app->advance(1.35);
    // The press is given up at the moment the hold would have fired, so the later lift finds no
    // item to release.
    EXPECT_EQ(tray->getPressedItem(), nullptr);
    EXPECT_EQ(tray->getCurrentObject(), -1);
    up(0, at.x + 10, at.y);
    EXPECT_EQ(log.take(), Log{"pressed 0"}) << "no hold and no release";
}

TEST_F(ScrollViewLayerTest, ACancelledTouchSelectsNothingAndPutsTheTrayBackOnItsAxis) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray(eng::ScrollView::Direction::kVertical, 8));
    down(0, 50, kItem5Y);
    // Pushes the content 7 points sideways, off the axis of a vertical tray, to give the cancel
    // something to correct.
    tray->setContentOffset(eng::Vec2(7, tray->getContentOffset().y));
    const float y = tray->getContentOffset().y;
    eng::Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    EXPECT_TRUE(tray->getTouchExit());
    EXPECT_EQ(tray->getCurrentObject(), -1);
    EXPECT_EQ(tray->getPressedItem(), nullptr);
    // Only x goes back to 0; the scrolled position along y is kept.
    EXPECT_EQ(tray->getContentOffset(), eng::Vec2(0, y));
    // The finger lifts after the cancel, but its touch is already over, so no release may be
    // logged.
    up(0, 50, kItem5Y);
    EXPECT_EQ(log.take(), Log{"pressed 5"});
}

// Three 40-point items in a 300 x 100 tray along x: 50 x 50 at the 50 % border, the gap 4 % of the width,
// the margin a tenth of it; a tap's limit is 2 % of the width, on x.
TEST_F(ScrollViewLayerTest, AHorizontalTrayLaysOutAlongXAndTellsTapsFromScrollsOnX) {
    TARVO_ScrollViewLayer* tray =
        TARVO_ScrollViewLayer::create(eng::Rect(0, 0, 300, 100), eng::ScrollView::Direction::kHorizontal);
    tray->setSelectorPress(&log, eng::selector(&CallLog::pressed));
    tray->setSelectorRelease(&log, eng::selector(&CallLog::released));
    tray->setPercBordo(0.5f);
    tray->loadObjects({makeItem(0), makeItem(1), makeItem(2)});
    addTray(tray);
    EXPECT_FLOAT_EQ(tray->getDistanza(), 12);
    // The same numbers as in the vertical tray with the axes exchanged: 30 + 25 = 55, then steps
    // of 62, with y in the middle of the 100-point breadth.
    const float centres[] = {55, 117, 179};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(tray->getImages()[i]->getScaleX(), 1.25f);
        EXPECT_FLOAT_EQ(tray->getImages()[i]->getPosition().x, centres[i]);
        EXPECT_FLOAT_EQ(tray->getImages()[i]->getPosition().y, 50);
    }
    EXPECT_FLOAT_EQ(tray->getContentOffset().x, 0) << "its start shows";
    down(0, 117, 50);
    move(0, 122, 50);
    up(0, 122, 50);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "released 1"})) << "5 points is a tap";
    down(0, 117, 50);
    move(0, 124, 50);
    up(0, 124, 50);
    EXPECT_EQ(log.take(), Log{"pressed 1"}) << "7 points is a scroll";
}

TEST_F(ScrollViewLayerTest, WithoutABorderFractionItemsLeaveThreeTenthsOfTheTrayFree) {
    TARVO_ScrollViewLayer* tray = TARVO_ScrollViewLayer::create(eng::Rect(0, 0, kTrayWidth, kTrayHeight),
                                                                eng::ScrollView::Direction::kVertical);
    tray->loadObjects({makeItem(0)});
    // No fraction was set, so the default of 0.3 applies: 70 of the 100 points remain for a
    // 40-pixel item, a scale of 1.75.
    EXPECT_FLOAT_EQ(tray->getPercBordo(), 0.3f);
    EXPECT_FLOAT_EQ(tray->getImages()[0]->getScaleX(), 70.0f / kItemPixels);
}

TEST_F(ScrollViewLayerTest, LeavingTheSceneEndsTheTouchInProgress) {
    // The handle keeps the tray alive once the scene has dropped it, so its state can still be
    // read below.
    eng::RefPtr<TARVO_ScrollViewLayer> tray(addTray(makeTray()));
    down(0, 50, itemY(0));
    // No cleanup is asked for, so leaving the scene must by itself be enough to end the touch.
    tray->removeFromParentAndCleanup(false);
    EXPECT_TRUE(tray->getTouchExit());
    EXPECT_EQ(tray->getCurrentObject(), -1);
    EXPECT_EQ(tray->getPressedItem(), nullptr);
    up(0, 50, itemY(0));
    EXPECT_EQ(log.take(), Log{"pressed 0"});
}

TEST_F(ScrollViewLayerTest, ATouchBegunOutsideTheTrayIsRefused) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray());
    // The height is that of an item, so it is x = 120, past the tray's 100 points, that has the
    // touch refused.
    down(0, kTrayWidth + 20, itemY(0));
    EXPECT_TRUE(tray->getTouchExit());
    EXPECT_FALSE(tray->isDragging());
    up(0, kTrayWidth + 20, itemY(0));
    EXPECT_TRUE(log.take().empty());
}

// Whichever finger touches alone is the first; one that joins a finger already down is ignored.
TEST_F(ScrollViewLayerTest, ASecondFingerIsIgnoredUnlessMultitouchIsOn) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray());
    down(1, 50, itemY(2));
    up(1, 50, itemY(2));
    EXPECT_EQ(log.take(), (Log{"pressed 2", "released 2"})) << "a lone finger is the first, whichever it is";

    down(0, 50, itemY(0));
    down(1, 50, itemY(2));
    EXPECT_EQ(tray->getCurrentObject(), 0);
    up(1, 50, itemY(2));
    EXPECT_FALSE(tray->getTouchExit()) << "the first finger's touch goes on";
    up(0, 50, itemY(0));
    EXPECT_EQ(log.take(), (Log{"pressed 0", "released 0"}));

    tray->setEnableMultitouch(true);
    // The first finger rests outside the tray and is refused, yet it is still down. That makes
    // finger 1 the second finger, which the tray hears because multitouch is now on.
    down(0, kTrayWidth + 20, itemY(0));
    down(1, 50, itemY(2));
    up(1, 50, itemY(2));
    up(0, kTrayWidth + 20, itemY(0));
    EXPECT_EQ(log.take(), (Log{"pressed 2", "released 2"})) << "with multitouch on, a second finger counts";
}

// With priorities 0 and 1 the item callbacks keep working; with -5 the tray still follows the
// finger but its items report nothing.
struct PriorityCase {
    int priority;
    bool itemsHearTouches;
};

class ScrollViewLayerPriorityTest : public ScrollViewLayerTest, public testing::WithParamInterface<PriorityCase> {};

TEST_P(ScrollViewLayerPriorityTest, AFixedPriorityListenerReplacesTheScrollViewsOwn) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray(eng::ScrollView::Direction::kVertical, 8));
    tray->setPrioScroll(GetParam().priority);
    EXPECT_EQ(tray->getPrioScroll(), GetParam().priority);
    down(0, 50, kItem5Y);
    EXPECT_TRUE(tray->isDragging()) << "the tray follows the finger";
    up(0, 50, kItem5Y);
    Log expected;
    if (GetParam().itemsHearTouches) expected = {"pressed 5", "released 5"};
    EXPECT_EQ(log.take(), expected);

    // No check follows the last two touches: they are there to reach any listener that outlived
    // the tray, which would then act on a destroyed object.
    tray->removeFromParentAndCleanup(true);
    app->stepFrames(1);
    down(0, 50, kItem5Y);  // a destroyed tray's listener is gone
    up(0, 50, kItem5Y);
}

INSTANTIATE_TEST_SUITE_P(Priorities, ScrollViewLayerPriorityTest,
                         testing::Values(PriorityCase{0, true}, PriorityCase{1, true}, PriorityCase{-5, false}));

TEST_F(ScrollViewLayerTest, SelectObjectPressesAndReleasesTheItem) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray());
    // Selecting by code sends the same callbacks as a tap, in the same order, and must leave no
    // touch in progress and no item pressed.
    tray->selectObject(2);
    EXPECT_EQ(log.take(), (Log{"pressed 2", "released 2"}));
    EXPECT_TRUE(tray->getTouchExit());
    EXPECT_EQ(tray->getPressedItem(), nullptr);
}

TEST_F(ScrollViewLayerTest, AnItemBehindTheGateIsNotSelectedByATap) {
    testing_support::RecordingBridge bridge;  // the gate finds no page layer here and reports it
    TARVO_ScrollViewLayer* tray = TARVO_ScrollViewLayer::create(eng::Rect(0, 0, kTrayWidth, kTrayHeight),
                                                                eng::ScrollView::Direction::kVertical);
    tray->setSelectorRelease(&log, eng::selector(&CallLog::released));
    TARVO_ScrollTouchObject* item = makeItem(0);
    // Must come before loadObjects, after which the gate is expected as a tagged child that covers
    // the whole item.
    item->setKidsControlEnabled(true);
    tray->loadObjects({item});
    addTray(tray);
    eng::Node* gate = item->getChildByTag(TARVO_ScrollViewLayer::kKidsControlTag);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getContentSize(), item->getContentSize());
    // The point is in the item's own unscaled 40 x 40 space, so (20, 20) is its centre at whatever
    // scale the tray has given it.
    eng::Vec2 centre = item->convertToWorldSpace(eng::Vec2(20, 20));
    down(0, centre.x, centre.y);
    up(0, centre.x, centre.y);
    EXPECT_TRUE(log.take().empty());
    // The tap above was held back by the gate; this call passes it on, and the item's release is
    // sent then. No press callback is set, so the release is the one entry.
    tray->releaseKidsControlButton(gate);  // what a right answer at the gate leads to
    EXPECT_EQ(log.take(), Log{"released 0"});
}

TEST_F(ScrollViewLayerTest, ScrollingPlaysADropPerItemScrolledPast) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray(eng::ScrollView::Direction::kVertical, 8));
    tray->setEnableSound(true);
    // Two steps of 62 below the usual gap, which is again a gap, at y = 28 between items 3 and 4.
    down(0, 50, kGapY - 124);
    for (int step = 1; step <= 14; ++step) move(0, 50, kGapY - 124 + 10 * step);  // 140 points: two drops of 62
    // Collected while the finger is still down, so a sound started by lifting it is not picked up
    // here.
    sounds->collect();
    up(0, 50, kGapY + 16);
    EXPECT_EQ(sounds->take(), (Sounds{"goccia.mp3", "goccia.mp3"}));
}

TEST_F(ScrollViewLayerTest, PressEffectTintsTheItemWhileHeld) {
    TARVO_ScrollViewLayer* tray = addTray(makeTray());
    TARVO_ScrollTouchObject* item = tray->getImages()[0];
    item->setPressEffectEnabled(true);
    down(0, 50, itemY(0));
    // Colours are read 0.2 s after the press and after the lift, by when the tint must be fully
    // there and fully gone again.
    app->advance(0.2);
    EXPECT_EQ(item->getColor(), eng::Color3B(155, 155, 155));
    up(0, 50, itemY(0));
    app->advance(0.2);
    EXPECT_EQ(item->getColor(), eng::Color3B(255, 255, 255));
}

}  // namespace
