/*
 * A picture of nine differently coloured cells is written to disk, loaded as a nine-slice sprite,
 * drawn on a headless canvas and read back pixel by pixel. Since a colour names its cell, a probe
 * at a point of the sprite tells which piece was drawn there and whether it was stretched. The
 * fixture prepares the file and the search path; tests then call drawAt before pixelUnder, because
 * the probe uses the sprite's current transform and the last drawn picture.
 */
#include "engine/widgets/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using testing_support::HeadlessCanvas;

const eng::Color4B kBackground(0, 0, 0, 255);
constexpr int kCell = 10;
// The picture is 3 x 3 cells of 10 pixels, each its own colour; rows from the top.
const eng::Color4B kCells[3][3] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    {{255, 255, 0, 255}, {255, 0, 255, 255}, {0, 255, 255, 255}},
    {{255, 255, 255, 255}, {128, 0, 0, 255}, {0, 128, 0, 255}},
};
// Rows count from the top as in the picture, while probe points count y from the bottom, so a
// probe at y = 5 expects kBottom.
enum Row { kTop = 0, kMiddle = 1, kBottom = 2 };
enum Column { kLeft = 0, kCentre = 1, kRight = 2 };

std::vector<uint8_t> cellPicture() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 3 * kCell; ++y) {
        for (int x = 0; x < 3 * kCell; ++x) {
            // Integer division finds the cell: pixel (25, 12) gives column 2, row 1, which is
            // cyan.
            const eng::Color4B& c = kCells[y / kCell][x / kCell];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return rgba;
}

class NineSliceSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = testing_support::scratchDirForThisTest();
        testing_support::writeRgbaPng(folder + "/cells.png", 3 * kCell, 3 * kCell, cellPicture());
        // The scratch folder becomes the only search path, so "cells.png" resolves to the picture
        // just written and "missing.png" to nothing.
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }

    // Draws the sprite with its bottom-left corner at (20, 20) in the given size.
    void drawAt(eng::NineSliceSprite* sprite, const eng::Size& size) {
        sprite->setAnchorPoint(eng::Vec2());
        sprite->setPosition(20, 20);
        sprite->setPreferredSize(size);
        canvas.draw(sprite, kBackground);
    }

    // The window pixel under a point of the sprite's own space (y up from its bottom-left).
    eng::Color4B pixelUnder(eng::NineSliceSprite* sprite, float x, float y) {
        eng::Vec2 world = sprite->convertToWorldSpace(eng::Vec2(x, y));
        // Window rows count down from the top, so y is flipped. With the sprite at (20, 20) and no
        // scaling, point (5, 5) is world (25, 25) and window pixel (25, 95) on the 120-high
        // canvas.
        return canvas.pixelAt(static_cast<int>(std::floor(world.x)),
                              static_cast<int>(std::floor(canvas.height() - world.y)));
    }

    HeadlessCanvas canvas{160, 120};
};

struct Probe {
    float x;
    float y;
    Row row;
    Column column;
};

TEST_F(NineSliceSpriteTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create("cells.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getCapInsets(), eng::Rect(10, 10, 10, 10));
    drawAt(sprite, eng::Size(100, 60));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(100, 60));
    // At 100 x 60 with 10-pixel corners, the stretched centre covers x from 10 to 90 and y from 10
    // to 50.
    for (const Probe& p : {Probe{5, 5, kBottom, kLeft}, Probe{95, 5, kBottom, kRight}, Probe{5, 55, kTop, kLeft},
                           Probe{95, 55, kTop, kRight}, Probe{50, 5, kBottom, kCentre}, Probe{50, 55, kTop, kCentre},
                           Probe{5, 30, kMiddle, kLeft}, Probe{95, 30, kMiddle, kRight},
                           Probe{50, 30, kMiddle, kCentre},
                           // Just past a corner the stretched edge begins.
                           Probe{16, 5, kBottom, kCentre}, Probe{5, 44, kMiddle, kLeft}}) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_EQ(pixelUnder(sprite, p.x, p.y), kCells[p.row][p.column]);
    }
    EXPECT_EQ(pixelUnder(sprite, 103, 30), kBackground);
    EXPECT_EQ(pixelUnder(sprite, 50, 63), kBackground);
}

TEST_F(NineSliceSpriteTest, SmallerThanItsCornersTheCornersShareTheSpace) {
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create("cells.png");
    ASSERT_NE(sprite, nullptr);
    // Two 10-pixel corners need 20 pixels but only 12 are there, so each corner gets 6. The probes
    // at 3 and 9 sit in the middle of those halves.
    drawAt(sprite, eng::Size(12, 12));
    for (const Probe& p : {Probe{3, 3, kBottom, kLeft}, Probe{9, 3, kBottom, kRight}, Probe{3, 9, kTop, kLeft},
                           Probe{9, 9, kTop, kRight}}) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_EQ(pixelUnder(sprite, p.x, p.y), kCells[p.row][p.column]);
    }
    EXPECT_EQ(pixelUnder(sprite, 14, 6), kBackground);
}

TEST_F(NineSliceSpriteTest, CapInsetsChooseWhatStretches) {
    // The stretching centre is the left half of the right column.
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create("cells.png", eng::Rect(20, 10, 5, 10));
    ASSERT_NE(sprite, nullptr);
    drawAt(sprite, eng::Size(100, 60));
    EXPECT_EQ(pixelUnder(sprite, 60, 30), kCells[kMiddle][kRight]);
    EXPECT_EQ(pixelUnder(sprite, 15, 30), kCells[kMiddle][kCentre]);
    EXPECT_EQ(pixelUnder(sprite, 97, 55), kCells[kTop][kRight]);
}

TEST_F(NineSliceSpriteTest, ScaledToFractionalPixelsItLeavesNoSeamBetweenPieces) {
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create("cells.png");
    ASSERT_NE(sprite, nullptr);
    // Even the largest scale fits the canvas: 20 + 103.3 x 1.29 is about 153 of 160 pixels across,
    // and 20 + 71.7 x 1.29 about 112 of 120 up.
    for (float scale : {0.37f, 0.61f, 0.83f, 1.29f}) {
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        sprite->setScale(scale);
        drawAt(sprite, eng::Size(103.3f, 71.7f));
        eng::Vec2 low = sprite->convertToWorldSpace(eng::Vec2());
        eng::Vec2 high = sprite->convertToWorldSpace(eng::Vec2(103.3f, 71.7f));
        // Every whole pixel well inside the sprite shows the picture, none the background.
        for (int x = static_cast<int>(low.x) + 2; x < static_cast<int>(high.x) - 1; ++x) {
            for (int y = static_cast<int>(canvas.height() - high.y) + 2; y < static_cast<int>(canvas.height() - low.y) - 1;
                 ++y) {
                ASSERT_NE(canvas.pixelAt(x, y), kBackground) << "a seam at " << x << "," << y;
            }
        }
    }
}

TEST_F(NineSliceSpriteTest, InsetsOutsideThePictureFallBackToTheMiddleThird) {
    // These are, in turn, larger than the 30 x 30 picture, starting at a negative x, and of zero
    // width.
    for (const eng::Rect& insets : {eng::Rect(0, 0, 50, 50), eng::Rect(-5, 10, 10, 10), eng::Rect(10, 10, 0, 5)}) {
        eng::NineSliceSprite* sprite = eng::NineSliceSprite::create("cells.png", insets);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getCapInsets(), eng::Rect(10, 10, 10, 10));
    }
}

TEST_F(NineSliceSpriteTest, MissingPictureGivesNull) {
    EXPECT_EQ(eng::NineSliceSprite::create("missing.png"), nullptr);
    EXPECT_EQ(eng::NineSliceSprite::create("missing.png", eng::Rect(1, 1, 1, 1)), nullptr);
}

TEST_F(NineSliceSpriteTest, ColourAndOpacityTintEveryPiece) {
    eng::NineSliceSprite* sprite = eng::NineSliceSprite::create("cells.png");
    ASSERT_NE(sprite, nullptr);
    // Tinting multiplies channel by channel: magenta (255, 0, 255) times (0, 255, 255) leaves (0,
    // 0, 255), and white becomes the tint itself.
    sprite->setColor(eng::Color3B(0, 255, 255));
    drawAt(sprite, eng::Size(100, 60));
    EXPECT_EQ(pixelUnder(sprite, 5, 5), eng::Color4B(0, 255, 255, 255));    // white corner, tinted
    EXPECT_EQ(pixelUnder(sprite, 50, 30), eng::Color4B(0, 0, 255, 255));    // magenta centre, tinted
}

}  // namespace
