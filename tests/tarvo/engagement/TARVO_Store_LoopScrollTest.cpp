// The banner carousel: its working list, the five places, the automatic motion, drags and swipes.
#include "TARVO/engagement/TARVO_Store_LoopScroll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "tests/tarvo/engagement/StorePanelTestSupport.h"

namespace {

using store_test::StoreFixture;

// The carousel covers the band from y = 200 to 500 of a page 768 high. The touches below aim at
// its middle, 350, which is 768 - 350 in touch coordinates, where y grows downwards.
constexpr float kWidth = 1024;
constexpr float kHeight = 300;

class TARVO_Store_LoopScrollTest : public ::testing::Test, public StoreFixture {
protected:
    TARVO_Store_LoopScroll* carouselOf(int bannerCount) {
        // Each call writes and reads a new configuration into the same object, so a test can build
        // several carousels in turn. The banners must replace the earlier ones, or the counts
        // expected below would be wrong.
        _config.deserialize(
            write("store.xml", store_test::storeXml(store_test::banners(bannerCount),
                                                    {{"com.i", "store_icon_farmday.png", "I"}})));
        TARVO_Store_LoopScroll* carousel =
            TARVO_Store_LoopScroll::create(eng::Rect(0, 200, kWidth, kHeight), _config, true);
        // On success the page holds the carousel. A null result is handed back without being
        // added, so callers check it before use.
        if (carousel != nullptr) page->addChild(carousel);
        return carousel;
    }
    std::vector<std::string> namesOf(const std::vector<TARVO_KidsControlButton2*>& buttons) const {
        std::vector<std::string> names;
        // Names are read through the banner behind each button and keep the order of the list, so
        // repeats and wrapped places show up in the comparison.
        for (const TARVO_KidsControlButton2* b : buttons)
            names.push_back(TARVO_Store_LoopScroll::bannerOf(b)->getDataName());
        return names;
    }
    static float centreX(const TARVO_Store_LoopScroll* carousel) {
        // Of the five places, 0 to 4, number 2 is the middle one; its offset from kWidth / 2 tells
        // how far the carousel is displaced.
        return carousel->getPlaceHolders()[2]->getPositionX();
    }

    TARVO_Store_Config _config{"com.corvelapp.pebbleton"};
};

TEST_F(TARVO_Store_LoopScrollTest, WorkingListRepeatsTheBannersToMoreThanFour) {
    struct Case {
        int banners;
        size_t entries;
    };
    // Whole copies of the list are added until it has more than four entries: 1 banner gives 5, 3
    // give 6 and 5 stay as they are. Two copies of 2 make only 4, so a third brings them to 6.
    for (const Case& c : std::vector<Case>{{1, 5}, {2, 6}, {3, 6}, {5, 5}}) {
        TARVO_Store_LoopScroll* carousel = carouselOf(c.banners);
        ASSERT_NE(carousel, nullptr) << c.banners;
        EXPECT_EQ(carousel->getObjects().size(), c.entries) << c.banners;
        // Each carousel leaves the page before the next is built, so they do not pile up there.
        carousel->removeFromParent();
    }
    TARVO_Store_LoopScroll* two = carouselOf(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(namesOf(two->getObjects()),
              (std::vector<std::string>{"com.test.b0", "com.test.b1", "com.test.b0", "com.test.b1",
                                        "com.test.b0", "com.test.b1"}));
}

TEST_F(TARVO_Store_LoopScrollTest, NoLoadableBannerGivesNoCarousel) {
    // The banner is listed, but its picture cannot be found, so the working list stays empty and
    // create() returns nullptr.
    _config.deserialize(write("store.xml", store_test::storeXml({{"com.b", "missing.png", "B"}}, {})));
    EXPECT_EQ(TARVO_Store_LoopScroll::create(eng::Rect(0, 0, kWidth, kHeight), _config, true), nullptr);
}

TEST_F(TARVO_Store_LoopScrollTest, FivePlacesAroundTheCentreWithEqualGaps) {
    TARVO_Store_LoopScroll* carousel = carouselOf(5);
    ASSERT_NE(carousel, nullptr);
    const auto places = carousel->getPlaceHolders();
    // At index 0 the first banner stands in the middle, and the places to its left are filled by
    // wrapping round to the end of the list: b3, b4, then b0, b1, b2.
    EXPECT_EQ(namesOf(places), (std::vector<std::string>{"com.test.b3", "com.test.b4", "com.test.b0",
                                                         "com.test.b1", "com.test.b2"}));
    EXPECT_FLOAT_EQ(places[2]->getPositionX(), kWidth / 2);
    EXPECT_FLOAT_EQ(places[2]->getPositionY(), 0.98f * kHeight);
    EXPECT_NEAR(places[2]->getBoundingBox().size.height, 0.88f * kHeight, 0.01f);
    for (size_t i = 1; i < places.size(); ++i) {
        // The gap is measured from edge to edge, not between centres, so it holds for banners of
        // different widths: 0.025 x 1024 = 25.6.
        EXPECT_NEAR(places[i]->getBoundingBox().getMinX() - places[i - 1]->getBoundingBox().getMaxX(),
                    0.025f * kWidth, 0.01f)
            << i;
        EXPECT_TRUE(places[i]->isVisible());
    }
}

TEST_F(TARVO_Store_LoopScrollTest, OneBannerStandsAloneAndStill) {
    TARVO_Store_LoopScroll* carousel = carouselOf(1);
    ASSERT_NE(carousel, nullptr);
    int shown = 0;
    // The working list holds five copies of the one banner, but only the copy in the middle may be
    // visible.
    for (const auto* button : carousel->getObjects()) shown += button->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(carousel->getPlaceHolders()[2]->isVisible());
    // Ten seconds go well past the seven after which a carousel of several banners makes its first
    // move.
    harness.advance(10);
    harness.touchDown(0, 500, 768 - 350);
    harness.touchMove(0, 700, 768 - 350);
    harness.touchUp(0, 700, 768 - 350);
    EXPECT_FLOAT_EQ(centreX(carousel), kWidth / 2) << "neither time nor a drag moves it";
    EXPECT_EQ(carousel->getCurrentIndex(), 0);
}

TEST_F(TARVO_Store_LoopScrollTest, MovesOneBannerOnEveryFourSecondsAfterThreeAndLoops) {
    TARVO_Store_LoopScroll* carousel = carouselOf(2);
    ASSERT_NE(carousel, nullptr);
    // The first move falls at 3 + 4 = 7 seconds: nothing has changed at 6.9, and the index is 1 at
    // 7.1.
    harness.advance(6.9);
    EXPECT_EQ(carousel->getCurrentIndex(), 0);
    harness.advance(0.2);
    EXPECT_EQ(carousel->getCurrentIndex(), 1);
    harness.advance(1);
    EXPECT_NEAR(centreX(carousel), kWidth / 2, 0.5f) << "the next banner comes to the middle";
    // Two banners make six entries, so the index counts to 5 and returns to 0 at step 6, while the
    // banner shown simply alternates. Checks fall about a second after each move, when it has
    // finished.
    for (int step = 2; step <= 7; ++step) {
        harness.advance(4);
        EXPECT_EQ(carousel->getCurrentIndex(), step % 6);
        EXPECT_EQ(TARVO_Store_LoopScroll::bannerOf(carousel->getPlaceHolders()[2])->getDataName(),
                  step % 2 == 0 ? "com.test.b0" : "com.test.b1");
    }
    int shown = 0;
    for (const auto* button : carousel->getObjects()) shown += button->isVisible() ? 1 : 0;
    // Six entries share five places, so one copy is hidden at any moment of rest.
    EXPECT_EQ(shown, 5);
}

// Between its moves the carousel only waits, and a window draws nothing for it; each move draws.
TEST_F(TARVO_Store_LoopScrollTest, BetweenItsMovesTheCarouselDrawsNothing) {
    ASSERT_NE(carouselOf(2), nullptr);
    harness.advance(8.5);  // the first move, at 7 s, has settled
    // This window runs from 8.5 to 10.5 seconds, between two moves; the next one, to 12.5,
    // contains the move at 11.
    EXPECT_EQ(harness.framesDrawnIn(2), 0);
    EXPECT_GT(harness.framesDrawnIn(2), 0) << "the move at 11 s";
}

TEST_F(TARVO_Store_LoopScrollTest, DragFollowsTheFingerAndSettlesOnTheNearestBanner) {
    TARVO_Store_LoopScroll* carousel = carouselOf(5);
    ASSERT_NE(carousel, nullptr);
    // One step is the distance between the centres of two neighbouring places. Drags are given as
    // parts of it, so the test does not depend on the width of the pictures.
    float step = carousel->getPlaceHolders()[3]->getPositionX() - kWidth / 2;
    float y = 768 - 350;
    harness.touchDown(0, 700, y);
    // The finger goes left by 0.3 of a step, and one frame later the middle banner must have moved
    // by the same distance.
    harness.touchMove(0, 700 - step * 0.3f, y);
    harness.stepFrames(1);
    EXPECT_NEAR(centreX(carousel), kWidth / 2 - step * 0.3f, 0.5f);
    // At 0.7 of a step, more than half, the next banner is nearer the middle than the current one,
    // so letting go settles on index 1.
    harness.touchMove(0, 700 - step * 0.7f, y);
    harness.stepFrames(1);
    harness.touchUp(0, 700 - step * 0.7f, y);
    harness.advance(0.3);
    EXPECT_EQ(carousel->getCurrentIndex(), 1);
    EXPECT_NEAR(centreX(carousel), kWidth / 2, 0.5f);
    EXPECT_EQ(TARVO_Store_LoopScroll::bannerOf(carousel->getPlaceHolders()[2])->getDataName(), "com.test.b1");
    EXPECT_TRUE(carousel->isPressCancelled()) << "a drag of more than a tenth of the width is no tap";
    // The wait starts again at the release: 0.3 + 3.5 = 3.8 seconds are still short of four, and
    // another 0.3 makes 4.1. The three seconds before the very first move are not repeated.
    harness.advance(3.5);
    EXPECT_EQ(carousel->getCurrentIndex(), 1) << "the motion starts over after the finger";
    harness.advance(0.3);
    EXPECT_EQ(carousel->getCurrentIndex(), 2);
}

TEST_F(TARVO_Store_LoopScrollTest, SwipesGoOneBannerEachWay) {
    TARVO_Store_LoopScroll* carousel = carouselOf(5);
    ASSERT_NE(carousel, nullptr);
    float y = 768 - 350;
    // No frame runs between down, move and up, so the swipe must work from the touch events alone.
    // Moving left brings the next banner.
    harness.touchDown(0, 800, y);
    harness.touchMove(0, 600, y);
    harness.touchUp(0, 600, y);
    harness.advance(0.3);
    EXPECT_EQ(carousel->getCurrentIndex(), 1);
    EXPECT_NEAR(centreX(carousel), kWidth / 2, 0.5f);
    harness.touchDown(0, 300, y);
    harness.touchMove(0, 500, y);
    harness.touchUp(0, 500, y);
    harness.advance(0.3);
    EXPECT_EQ(carousel->getCurrentIndex(), 0);
    EXPECT_NEAR(centreX(carousel), kWidth / 2, 0.5f);
    // The previous swipe returned to index 0, so another one to the right has to go to the last of
    // the five entries, 4.
    harness.touchDown(0, 300, y);
    harness.touchMove(0, 500, y);
    harness.touchUp(0, 500, y);
    harness.advance(0.3);
    EXPECT_EQ(carousel->getCurrentIndex(), 4) << "the list wraps at its start";
}

}  // namespace
