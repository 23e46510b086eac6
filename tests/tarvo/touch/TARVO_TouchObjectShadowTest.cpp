/*
 * Checks the faint grey copy that a picture object shows behind itself as its shadow. The first
 * show creates the copy as a child, and later shows and hides fade that same child instead of
 * making another. The fixture writes the picture to a scratch folder, makes that folder the search
 * path and lays a white background, so that blended pixels have a known value. Opacity changes as
 * frames pass, so tests step through a whole fade before they look at its result.
 */
#include "TARVO/touch/TARVO_TouchObjectShadow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "tests/tarvo/TestScratch.h"
#include "tests/tarvo/touch/TARVO_TouchObjectTestScene.h"

namespace {

constexpr int kSize = 100;
// Counted in frames of a sixtieth of a second: 6 / 60 = 0.1.
constexpr int kFadeFrames = 6;  // 0.1 s

class TouchObjectShadowTest : public testing::Test {
protected:
    // The picture gets a corner size of 0, which makes it a full square. The white layer sits at
    // order -10, behind the piece and its shadow.
    void SetUp() override {
        std::string folder = testing_support::testScratchDir("pictures");
        touch_kit_test::writeCornerlessPicture(folder + "/piece.png", kSize, 0, touch_kit_test::kRed);
        eng::FileUtils::getInstance()->setSearchPaths({folder});
        touch.scene()->addChild(eng::LayerColor::create(eng::Color4B(255, 255, 255, 255)), -10);
    }

    // A 100 x 100 red piece centred in the 200 x 120 window, over a white background.
    TARVO_TouchObjectShadow* addPiece() {
        TARVO_TouchObjectShadow* piece = TARVO_TouchObjectShadow::create("piece.png");
        // Callers assert on the result, so a picture that fails to load ends the test instead of
        // crashing it.
        if (piece == nullptr) return nullptr;
        piece->setPosition(100, 60);
        touch.scene()->addChild(piece);
        return piece;
    }
    // The pixel at a world point (y up).
    eng::Color4B worldPixel(int x, int y) {
        // The captured image counts rows from the top: in a window 120 high, world y 8 is row 119
        // - 8 = 111.
        return touch.app().pixelAt(x, touch_kit_test::TouchScene::kHeight - 1 - y);
    }

    // Built before SetUp runs, which already adds the background to its scene.
    touch_kit_test::TouchScene touch;
};

TEST_F(TouchObjectShadowTest, FirstShowFadesInAGreyCopyBelowRightAndBehindThePicture) {
    TARVO_TouchObjectShadow* piece = addPiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getfilename(), "piece.png");
    EXPECT_EQ(piece->getScale(), 1.0f);
    // The shadow is made on demand; a piece that was never asked to show one has no extra child.
    EXPECT_EQ(piece->getShadow(), nullptr);

    piece->showShadow();
    eng::Sprite* shadow = piece->getShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), piece);
    // A negative order draws the child before its parent's own picture.
    EXPECT_EQ(shadow->getLocalZOrder(), -1);
    EXPECT_EQ(shadow->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(shadow->getPositionX(), 2.0f);  // 2 % of the height
    EXPECT_FLOAT_EQ(shadow->getPositionY(), -2.0f);
    // The fade has to start from nothing, or the shadow would pop in on its first frame.
    EXPECT_EQ(shadow->getOpacity(), 0);

    touch.app().stepFrames(kFadeFrames);
    EXPECT_TRUE(piece->isShadowShown());
    EXPECT_EQ(shadow->getOpacity(), TARVO_TouchObjectShadow::kShownOpacity);
    EXPECT_EQ(shadow->getColor(), eng::Color3B(20, 20, 20));
    // The piece covers 50..150 x 10..110; its shadow 52..152 x 8..108.
    // A fifth of the way from white to nearly black, whatever the picture's hue.
    for (eng::Color4B shadowOnly : {worldPixel(151, 8), worldPixel(151, 60), worldPixel(100, 8)}) {
        // The three points lie in the 2-pixel strips at the right and bottom that the shadow
        // covers alone. One fifth of 20 over white gives 0.8 * 255 + 0.2 * 20 = 208, and the
        // limits leave room for rounding.
        for (uint8_t channel : {shadowOnly.r, shadowOnly.g, shadowOnly.b}) {
            EXPECT_LT(channel, 215);
            EXPECT_GT(channel, 185);
        }
    }
    // Point (149, 11) is inside both rectangles, so it shows which of the two is drawn last.
    EXPECT_EQ(worldPixel(149, 11), touch_kit_test::kRed) << "the picture is drawn over its shadow";
    EXPECT_EQ(worldPixel(151, 110).r, 255) << "no shadow above the piece";
}

TEST_F(TouchObjectShadowTest, HideBeforeAnyShowDoesNothing) {
    TARVO_TouchObjectShadow* piece = addPiece();
    ASSERT_NE(piece, nullptr);
    // A hide must not create the shadow just to fade it, hence the check for no children.
    piece->hideShadow();
    touch.app().stepFrames(kFadeFrames);
    EXPECT_EQ(piece->getShadow(), nullptr);
    EXPECT_FALSE(piece->isShadowShown());
    EXPECT_EQ(piece->getChildrenCount(), 0u);
}

TEST_F(TouchObjectShadowTest, ShowTwiceKeepsOneShadowAndHideLeavesATraceOfOpacity) {
    TARVO_TouchObjectShadow* piece = addPiece();
    ASSERT_NE(piece, nullptr);
    piece->showShadow();
    eng::Sprite* shadow = piece->getShadow();
    touch.app().stepFrames(kFadeFrames);
    // Showing again while shown must neither add a second child nor leave the opacity anywhere but
    // at its full shown value.
    piece->showShadow();
    touch.app().stepFrames(kFadeFrames);
    EXPECT_EQ(piece->getShadow(), shadow);
    EXPECT_EQ(piece->getChildrenCount(), 1u);
    EXPECT_EQ(shadow->getOpacity(), TARVO_TouchObjectShadow::kShownOpacity);

    // Hiding only lowers the opacity to kHiddenOpacity. The sprite stays attached, so the pointer
    // taken earlier is still good for the next show.
    piece->hideShadow();
    touch.app().stepFrames(kFadeFrames);
    EXPECT_FALSE(piece->isShadowShown());
    EXPECT_EQ(piece->getShadow(), shadow) << "kept for the next show";
    EXPECT_EQ(shadow->getOpacity(), TARVO_TouchObjectShadow::kHiddenOpacity);

    piece->showShadow();
    touch.app().stepFrames(kFadeFrames);
    EXPECT_EQ(shadow->getOpacity(), TARVO_TouchObjectShadow::kShownOpacity);
}

TEST_F(TouchObjectShadowTest, HideInTheFrameOfTheFirstShowEndsHiddenAndGrey) {
    TARVO_TouchObjectShadow* piece = addPiece();
    ASSERT_NE(piece, nullptr);
    // Both fades are requested before any frame runs. The later request has to win, and the grey
    // tint must arrive even though the show never got to finish.
    piece->showShadow();
    piece->hideShadow();
    touch.app().stepFrames(kFadeFrames + 1);
    EXPECT_EQ(piece->getShadow()->getOpacity(), TARVO_TouchObjectShadow::kHiddenOpacity);
    EXPECT_EQ(piece->getShadow()->getColor(), eng::Color3B(20, 20, 20));
}

TEST_F(TouchObjectShadowTest, AnObjectFromASpriteFrameCastsTheShadowOfItsFrame) {
    eng::SpriteFrame* frame = eng::SpriteFrame::create("piece.png", eng::Rect(0, 0, 40, 80));
    ASSERT_NE(frame, nullptr);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "half_piece");
    TARVO_TouchObjectShadow* piece = TARVO_TouchObjectShadow::createWithSpriteFrameName("half_piece");
    // The name is gone from the cache before the shadow is made, so the shadow has to come from
    // the piece's own texture and rectangle, not from a second lookup by name.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("half_piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getfilename(), "half_piece");
    EXPECT_TRUE(piece->getFromSpriteFrame());
    touch.scene()->addChild(piece);

    piece->showShadow();
    ASSERT_NE(piece->getShadow(), nullptr);
    // The frame is a 40 x 80 part of the 100 x 100 picture; a shadow cut from the whole file would
    // be too large. The offset follows the frame as well: 2 % of 80 is 1.6.
    EXPECT_EQ(piece->getShadow()->getTextureRect(), eng::Rect(0, 0, 40, 80));
    EXPECT_EQ(piece->getShadow()->getTexture(), piece->getTexture());
    EXPECT_FLOAT_EQ(piece->getShadow()->getPositionX(), 1.6f);
}

TEST_F(TouchObjectShadowTest, SetShadowTakesTheOldShadowsPlace) {
    TARVO_TouchObjectShadow* piece = addPiece();
    ASSERT_NE(piece, nullptr);
    piece->showShadow();
    eng::Sprite* first = piece->getShadow();
    eng::Sprite* second = eng::Sprite::create("piece.png");
    // The setter takes the old sprite off and attaches the new one at order -1, so the caller does
    // not add it to the piece itself.
    piece->setShadow(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), piece);
    EXPECT_EQ(second->getLocalZOrder(), -1);
    // Null removes the current shadow and puts nothing in its place.
    piece->setShadow(nullptr);
    EXPECT_EQ(piece->getChildrenCount(), 0u);
    EXPECT_EQ(piece->getShadow(), nullptr);
}

TEST_F(TouchObjectShadowTest, MissingPicturesGiveNull) {
    // A name that finds nothing and a null name end the same way for both factories: no object,
    // which the caller must check for.
    EXPECT_EQ(TARVO_TouchObjectShadow::create("absent.png"), nullptr);
    EXPECT_EQ(TARVO_TouchObjectShadow::create(nullptr), nullptr);
    EXPECT_EQ(TARVO_TouchObjectShadow::createWithSpriteFrameName("absent_frame"), nullptr);
    EXPECT_EQ(TARVO_TouchObjectShadow::createWithSpriteFrameName(nullptr), nullptr);
}

}  // namespace
