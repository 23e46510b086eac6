/*
 * Draws sprites into a small offscreen window and compares single pixels with colours worked out
 * beforehand, covering transforms, flips, texture rectangles, sprite frames, tinting and mirrored
 * quads. The main fixture writes a four-coloured PNG into a scratch folder and makes that folder
 * the search path, so tests name the picture without a folder. A drawing test builds a sprite,
 * sets its state, draws it through the canvas and then reads pixels back, in that order. Node
 * space has y up and the window has y down, so points go through a vertical flip, in pixelUnder or
 * written out with canvas.height().
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using testing_support::HeadlessCanvas;
using testing_support::kQuadrantColours;

// Even, so each quadrant is exactly 10 x 10 and no pixel lies across two colours.
constexpr int kSide = 20;
const eng::Color4B kBackground(0, 0, 0, 255);

eng::Color4B colourOf(const uint8_t* rgba) { return eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]); }

// Builds a square texture of one colour, so a test can read a covered pixel without caring which
// texel it hits. The buffer holds four bytes a pixel, which goes with the last argument being
// true; the default side of 8 gives 256 bytes.
eng::Texture2D* solidTexture(const eng::Color4B& colour, int side = 8) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < side * side; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), side, side, true);
    return eng::Texture2D::createWithImage(&image);
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = testing_support::scratchDirForThisTest();
        testing_support::writeRgbaPng(folder + "/quadrants.png", kSide, kSide, testing_support::quadrantPicture(kSide));
        // The path names just the scratch folder, so a name such as missing.png can't be found
        // somewhere else by accident.
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }

    // The window pixel under a point of the sprite's own space.
    eng::Color4B pixelUnder(eng::Sprite* sprite, const eng::Vec2& nodePoint) {
        // Floor picks the pixel that contains the point. With the canvas 100 high and an unturned
        // sprite centred on (60, 50), node point (2.5, 2.5) is world (52.5, 42.5), which gives
        // pixel (52, 57).
        eng::Vec2 world = sprite->convertToWorldSpace(nodePoint);
        return canvas.pixelAt(static_cast<int>(std::floor(world.x)),
                              static_cast<int>(std::floor(canvas.height() - world.y)));
    }

    // Constructed with the fixture, before SetUp and the test body. The size leaves background
    // around a sprite centred on (60, 50) even when it is doubled and turned.
    HeadlessCanvas canvas{120, 100};
};

// One way of placing the picture, with angles in degrees. Rotation, scale and skew change the
// node's transform, whereas the flips mirror the picture inside the sprite's rectangle and leave
// the transform alone, so the expectations treat them separately. The name becomes part of the
// test's name and must be unique in the list.
struct Placement {
    const char* name;
    float rotation;
    float scaleX;
    float scaleY;
    float skewX;
    float skewY;
    bool flippedX;
    bool flippedY;
};

class SpritePlacementTest : public SpriteTest, public ::testing::WithParamInterface<Placement> {};

// Every part of the picture lands where the node's transform puts it, in its own colour.
TEST_P(SpritePlacementTest, PicturePixelsLandWhereTheTransformPutsThem) {
    const Placement& p = GetParam();
    eng::Sprite* sprite = eng::Sprite::create("quadrants.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(60, 50);
    sprite->setRotation(p.rotation);
    sprite->setScale(p.scaleX, p.scaleY);
    sprite->setSkewX(p.skewX);
    sprite->setSkewY(p.skewY);
    sprite->setFlippedX(p.flippedX);
    sprite->setFlippedY(p.flippedY);
    canvas.draw(sprite, kBackground);

    // Sample the centre of each quadrant cell of a 4 x 4 grid (node space, y up).
    for (int cellX = 0; cellX < 4; ++cellX) {
        // The centres are 2.5, 7.5, 12.5 and 17.5, so a sample is 2.5 units or more from the
        // sprite's edges and from the colour borders at 10. This margin keeps rounding at slanted
        // edges out of the samples, which are compared exactly.
        for (int cellY = 0; cellY < 4; ++cellY) {
            eng::Vec2 nodePoint((cellX + 0.5f) * kSide / 4, (cellY + 0.5f) * kSide / 4);
            // Picture rows count downwards, so y is turned over unless the vertical flip already
            // does that. Node point (2.5, 2.5) is picture pixel (2, 17), in the bottom-left
            // quadrant; with flippedX it is (17, 17), in the bottom-right one. Negative scales
            // need no case here, because convertToWorldSpace takes them into account.
            int pictureX = static_cast<int>(p.flippedX ? kSide - nodePoint.x : nodePoint.x);
            int pictureY = static_cast<int>(p.flippedY ? nodePoint.y : kSide - nodePoint.y);
            SCOPED_TRACE(::testing::Message() << "node point " << nodePoint.x << "," << nodePoint.y);
            EXPECT_EQ(pixelUnder(sprite, nodePoint),
                      colourOf(kQuadrantColours[testing_support::quadrantAt(pictureX, pictureY, kSide)]));
        }
    }
    // Points three units beyond the middle of each side must stay background. This catches a
    // picture drawn too large, which the inner samples could miss.
    for (eng::Vec2 outside : {eng::Vec2(-3, 10), eng::Vec2(kSide + 3, 10), eng::Vec2(10, -3), eng::Vec2(10, kSide + 3)}) {
        EXPECT_EQ(pixelUnder(sprite, outside), kBackground);
    }
}

// Entries that combine turning, scaling and skewing catch a wrong order of these operations, which
// the single ones can't show. FlippedAndMirrored has a flip and a scale of -1 on the same axis:
// the two cancel in the picture's look, yet the sampled node points still move with the scale.
INSTANTIATE_TEST_SUITE_P(
    Transforms, SpritePlacementTest,
    ::testing::Values(Placement{"Plain", 0, 1, 1, 0, 0, false, false},
                      Placement{"QuarterTurn", 90, 1, 1, 0, 0, false, false},
                      Placement{"OddAngle", 30, 1, 1, 0, 0, false, false},
                      Placement{"BackwardsTurn", -135, 1, 1, 0, 0, false, false},
                      Placement{"MirroredX", 0, -1, 1, 0, 0, false, false},
                      Placement{"MirroredY", 0, 1, -1, 0, 0, false, false},
                      Placement{"MirroredBoth", 0, -1, -1, 0, 0, false, false},
                      Placement{"ScaledMirroredTurned", 45, 2, -1.5f, 0, 0, false, false},
                      Placement{"SkewX", 0, 1, 1, 30, 0, false, false},
                      Placement{"SkewY", 0, 1, 1, 0, -20, false, false},
                      Placement{"SkewedTurnedMirrored", 60, -1.5f, 1, 15, 25, false, false},
                      Placement{"FlippedX", 0, 1, 1, 0, 0, true, false},
                      Placement{"FlippedY", 0, 1, 1, 0, 0, false, true},
                      Placement{"FlippedAndMirrored", 20, -1, 1, 0, 0, true, false},
                      Placement{"FlippedBothScaled", 0, 2, 2, 0, 0, true, true}),
    [](const ::testing::TestParamInfo<Placement>& placement) { return std::string(placement.param.name); });

TEST_F(SpriteTest, ContentSizeIsTheRectAndAnchorIsTheCentre) {
    eng::Sprite* sprite = eng::Sprite::create("quadrants.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(kSide, kSide));
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // A later change of rectangle must resize the node too, not just choose another part of the
    // texture.
    sprite->setTextureRect(eng::Rect(10, 0, 10, 5));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(10, 5));
}

TEST_F(SpriteTest, AnchoredAtOriginItSitsInTheBottomLeftCornerOfTheScreenshot) {
    eng::Sprite* sprite = eng::Sprite::create("quadrants.png");
    sprite->setAnchorPoint(eng::Vec2(0, 0));
    canvas.draw(sprite, kBackground);
    // The sprite stays at its default position, so it covers columns 0 to 19 and, in a window 100
    // high, rows 80 to 99. Two opposite corners are read, then one pixel beyond the right edge at
    // (20, 99) and one above the top at (0, 79).
    EXPECT_EQ(canvas.pixelAt(0, canvas.height() - 1), colourOf(kQuadrantColours[2]));
    EXPECT_EQ(canvas.pixelAt(kSide - 1, canvas.height() - kSide), colourOf(kQuadrantColours[1]));
    EXPECT_EQ(canvas.pixelAt(kSide, canvas.height() - 1), kBackground);
    EXPECT_EQ(canvas.pixelAt(0, canvas.height() - kSide - 1), kBackground);
}

TEST_F(SpriteTest, TextureRectShowsOnlyThatPartOfThePicture) {
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("quadrants.png");
    // The right half: green above yellow.
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture, eng::Rect(10, 0, 10, 20));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(60, 50);
    canvas.draw(sprite, kBackground);
    // Node y runs up, so 18 of 20 is near the top and 2 near the bottom, although the rectangle
    // was given in picture coordinates with y down.
    EXPECT_EQ(pixelUnder(sprite, eng::Vec2(2, 18)), colourOf(kQuadrantColours[1]));
    EXPECT_EQ(pixelUnder(sprite, eng::Vec2(8, 2)), colourOf(kQuadrantColours[3]));
    EXPECT_EQ(pixelUnder(sprite, eng::Vec2(-2, 10)), kBackground);
}

TEST_F(SpriteTest, SpriteFramesGiveTextureAndRect) {
    // Counted from the top of the picture, row 10 onwards in the left column is the bottom-left
    // quadrant, index 2.
    eng::SpriteFrame* frame = eng::SpriteFrame::create("quadrants.png", eng::Rect(0, 10, 10, 10));
    ASSERT_NE(frame, nullptr);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "blue_corner");

    eng::Sprite* byName = eng::Sprite::createWithSpriteFrameName("blue_corner");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getContentSize(), eng::Size(10, 10));
    byName->setPosition(60, 50);
    canvas.draw(byName, kBackground);
    EXPECT_EQ(pixelUnder(byName, eng::Vec2(5, 5)), colourOf(kQuadrantColours[2]));

    eng::Sprite* other = eng::Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(other, nullptr);
    // The new frame shares the texture and moves the rectangle to the top-right quadrant. If the
    // sprite kept its old rectangle, the pixel would show colour 2 instead of 1.
    other->setSpriteFrame(eng::SpriteFrame::createWithTexture(frame->getTexture(), eng::Rect(10, 0, 10, 10)));
    other->setPosition(60, 50);
    canvas.draw(other, kBackground);
    EXPECT_EQ(pixelUnder(other, eng::Vec2(5, 5)), colourOf(kQuadrantColours[1]));
}

TEST_F(SpriteTest, SetTextureShowsTheWholeNewTexture) {
    eng::Sprite* sprite = eng::Sprite::create("quadrants.png");
    // Starts from a small part of the picture so that a leftover rectangle would be noticed:
    // setTexture must replace 4 x 4 by the full 8 x 8 of the new texture.
    sprite->setTextureRect(eng::Rect(0, 0, 4, 4));
    sprite->setTexture(solidTexture(eng::Color4B(9, 99, 199, 255), 8));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(8, 8));
    sprite->setPosition(60, 50);
    canvas.draw(sprite, kBackground);
    EXPECT_EQ(pixelUnder(sprite, eng::Vec2(1, 1)), eng::Color4B(9, 99, 199, 255));
}

TEST_F(SpriteTest, MissingSourcesGiveNull) {
    EXPECT_EQ(eng::Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(eng::Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("no such frame"), nullptr);
    EXPECT_EQ(eng::SpriteFrame::create("missing.png", eng::Rect(0, 0, 1, 1)), nullptr);
    // Having no source at all is not a failure: this gives a real sprite with nothing to show, and
    // drawing it must leave no mark.
    eng::Sprite* empty = eng::Sprite::create();
    ASSERT_NE(empty, nullptr);
    canvas.draw(empty, kBackground);
    EXPECT_EQ(canvas.pixelAt(60, 50), kBackground);
}

// The expected colour is what the window shows after tinting and after blending over the
// background. Its alpha is not compared.
struct TintCase {
    const char* name;
    eng::Color4B texel;
    eng::Color3B tint;
    uint8_t opacity;
    eng::Color4B background;
    eng::Color4B expected;
};

class SpriteTintTest : public SpriteTest, public ::testing::WithParamInterface<TintCase> {};

// Colour and opacity go into the vertex colours: SDL ignores texture modulation in geometry.
TEST_P(SpriteTintTest, ColourAndOpacityMultiplyThePicture) {
    const TintCase& c = GetParam();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(solidTexture(c.texel));
    sprite->setPosition(60, 50);
    sprite->setColor(c.tint);
    sprite->setOpacity(c.opacity);
    canvas.draw(sprite, c.background);
    eng::Color4B got = canvas.pixelAt(60, 50);
    // The tolerance allows for rounding in the multiplication and in the blend: 200 * 128 / 255 is
    // 100.4, for example.
    EXPECT_NEAR(got.r, c.expected.r, 2);
    EXPECT_NEAR(got.g, c.expected.g, 2);
    EXPECT_NEAR(got.b, c.expected.b, 2);
}

const eng::Color4B kBlack(0, 0, 0, 255);
const eng::Color4B kWhite(255, 255, 255, 255);

// Opacity 128 over black leaves 200 * 128 / 255, about 100, and a tint component of 128 does the
// same. With both at work the factors multiply: green 200 becomes about 100. The black tint is
// drawn on white so that a sprite that wasn't drawn at all can't pass, and the invisible ones on
// white so that a dark trace would show.
INSTANTIATE_TEST_SUITE_P(
    Looks, SpriteTintTest,
    ::testing::Values(
        TintCase{"Untinted", {200, 100, 50, 255}, {255, 255, 255}, 255, kBlack, {200, 100, 50, 255}},
        TintCase{"RedTint", {200, 100, 50, 255}, {255, 0, 0}, 255, kBlack, {200, 0, 0, 255}},
        TintCase{"HalfTint", {200, 100, 50, 255}, {128, 255, 0}, 255, kBlack, {100, 100, 0, 255}},
        TintCase{"BlackTintStaysBlack", {200, 100, 50, 255}, {0, 0, 0}, 255, kWhite, {0, 0, 0, 255}},
        TintCase{"HalfOpacity", {200, 100, 50, 255}, {255, 255, 255}, 128, kBlack, {100, 50, 25, 255}},
        TintCase{"Invisible", {200, 100, 50, 255}, {255, 255, 255}, 0, kWhite, kWhite},
        TintCase{"TransparentTexel", {200, 100, 50, 0}, {255, 255, 255}, 255, kWhite, kWhite},
        TintCase{"HalfTransparentTexel", {200, 100, 50, 128}, {255, 255, 255}, 255, kBlack, {100, 50, 25, 255}},
        TintCase{"TintAndOpacityTogether", {255, 255, 255, 255}, {0, 200, 100}, 128, kBlack, {0, 100, 50, 255}}),
    [](const ::testing::TestParamInfo<TintCase>& tint) { return std::string(tint.param.name); });

TEST_F(SpriteTest, CascadedOpacityAndColourReachChildren) {
    eng::Node* parent = eng::Node::create();
    eng::Sprite* child = eng::Sprite::createWithTexture(solidTexture(kWhite));
    child->setPosition(60, 50);
    parent->addChild(child);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor(eng::Color3B(255, 0, 255));
    canvas.draw(parent, kBlack);
    eng::Color4B got = canvas.pixelAt(60, 50);
    // The white, opaque child takes on the parent's values: red and blue become 255 * 128 / 255,
    // or 128, while the green tint of 0 leaves exactly 0 over black.
    EXPECT_NEAR(got.r, 128, 2);
    EXPECT_EQ(got.g, 0);
    EXPECT_NEAR(got.b, 128, 2);
}

}  // namespace

namespace {

// SDL's software renderer draws axis-aligned quads as copies; mirrored ones that reach the window's
// edges must still land right (and must not crash it).
TEST(SpriteMirrorTest, WindowSizedMirroredPicturesDrawRight) {
    // The picture is as large as the window and centred in it, so its mirrored edges fall exactly
    // on the window's edges. Canvas and picture are made anew for each pair of scales, so no
    // pixels carry over.
    for (auto [scaleX, scaleY] : {std::pair{1.0f, -1.0f}, std::pair{-1.0f, 1.0f}, std::pair{-1.0f, -1.0f}}) {
        SCOPED_TRACE(::testing::Message() << scaleX << "," << scaleY);
        testing_support::HeadlessCanvas canvas(64, 48);
        std::vector<uint8_t> pixels = testing_support::quadrantPicture(64);
        pixels.resize(64 * 48 * 4);  // the top 48 rows: red and green on top, blue and yellow below
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 64, 48, true));
        eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(&image));
        sprite->setPosition(32, 24);
        sprite->setScale(scaleX, scaleY);
        canvas.draw(sprite, eng::Color4B(0, 0, 0, 255));
        // Quadrants 0 and 1 are on top, 2 and 3 below, so a vertical mirror adds 2 and a
        // horizontal one adds 1. Taking the index from 3 gives the diagonally opposite quadrant:
        // for scales (-1, 1) the top left shows 1 and the bottom right 2.
        int topLeft = (scaleY < 0 ? 2 : 0) + (scaleX < 0 ? 1 : 0);
        EXPECT_EQ(canvas.pixelAt(0, 0), colourOf(testing_support::kQuadrantColours[topLeft]));
        EXPECT_EQ(canvas.pixelAt(63, 47), colourOf(testing_support::kQuadrantColours[3 - topLeft]));
    }
}

}  // namespace
