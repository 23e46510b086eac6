/*
 * Colours every page to completion in guided mode, one test per page key, then checks the sounds,
 * the last reported event and the final colour at each dot.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/PaintSceneFixture.h"

namespace {

class PaintPagesTest : public paint_test::PaintSceneTest, public testing::WithParamInterface<int> {};

TEST_P(PaintPagesTest, EveryAreaTakesItsGuideColourAndTheCompletedPageCelebrates) {
    PaintScene* page = open(GetParam());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getFilename(), "dacolorare" + std::to_string(GetParam()) + ".png");
    EXPECT_GT(page->getBucketPaint()->getAreaCounter(), 0);
    // Drops the sounds of opening the page, so the counts below cover only the colouring.
    sounds->take();
    completeInGuidedMode(page);
    EXPECT_EQ(page->getBucketPaint()->getAreaCounter(), 0);
    paint_test::Sounds heard = sounds->take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "wrong.mp3"), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "applausi.mp3"), 1);
    EXPECT_EQ(bridge.events.back(), "End Paint " + std::to_string(GetParam()) + " 0");
    for (const Dot& dot : dotsOf(page)) {
        EXPECT_EQ(pixel(page->getPictureBuffer(), dot.column, dot.row), dot.colour)
            << dot.column << "," << dot.row;
    }
}

// Range leaves out its end, so the added 1 brings in the last page.
INSTANTIATE_TEST_SUITE_P(Pages, PaintPagesTest, testing::Range(1, PaintScene::kPageCount + 1));

}  // namespace
