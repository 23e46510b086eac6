/*
 * Checks that a batch node accepts just the sprites that share its texture and draws many of them
 * in a single call. Setup writes two pictures and makes their folder the search path, so tests
 * load them by bare name. Drawing goes through a headless canvas, which gives both the draw call
 * count and the pixels.
 */
#include "engine/widgets/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using testing_support::HeadlessCanvas;
using testing_support::kQuadrantColours;

// Makes each quadrant of the picture 10 x 10, the size of the cell the pieces cut out.
constexpr int kSide = 20;

eng::Color4B colourOf(const uint8_t* rgba) { return eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]); }

class SpriteBatchNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = testing_support::scratchDirForThisTest();
        testing_support::writeRgbaPng(folder + "/quadrants.png", kSide, kSide, testing_support::quadrantPicture(kSide));
        // The same pixels under another name, so a refused sprite differs by its texture and not
        // by its look.
        testing_support::writeRgbaPng(folder + "/other.png", kSide, kSide, testing_support::quadrantPicture(kSide));
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }

    HeadlessCanvas canvas{200, 120};
};

TEST_F(SpriteBatchNodeTest, MissingPictureOrTextureGivesNull) {
    EXPECT_EQ(eng::SpriteBatchNode::create("missing.png", 200), nullptr);
    EXPECT_EQ(eng::SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteBatchNodeTest, TakesOnlySpritesOfItsTexture) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("quadrants.png", 4);
    ASSERT_NE(batch, nullptr);
    // The batch must hold the cached texture itself. That is why a sprite created from the same
    // file name is accepted below.
    EXPECT_EQ(batch->getTexture(), eng::TextureCache::getInstance()->addImage("quadrants.png"));

    eng::Sprite* own = eng::Sprite::createWithTexture(batch->getTexture(), eng::Rect(0, 0, 10, 10));
    eng::Sprite* named = eng::Sprite::create("quadrants.png");
    eng::Sprite* foreign = eng::Sprite::create("other.png");
    eng::Node* plain = eng::Node::create();
    batch->addChild(own, 3);
    batch->addChild(named, 1, "named");
    batch->addChild(foreign, 2);
    batch->addChild(plain);
    EXPECT_EQ(own->getParent(), batch);
    EXPECT_EQ(batch->getChildByName("named"), named);
    // A refused child is left without a parent, and the count stays at the two accepted ones.
    EXPECT_EQ(foreign->getParent(), nullptr);
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(batch->getChildrenCount(), 2u);
}

TEST_F(SpriteBatchNodeTest, ManySpritesDrawInOneCallWhereTheyStand) {
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("quadrants.png", 200);
    ASSERT_NE(batch, nullptr);
    // 200 pieces, each one cell of the picture, in rows of 20 across the canvas.
    for (int i = 0; i < 200; ++i) {
        eng::Sprite* piece = eng::Sprite::createWithTexture(batch->getTexture(), eng::Rect(0, 0, 10, 10));
        // With the anchor at the bottom-left corner, a position gives that corner of an upright
        // piece; a turned one swings to the other side of it.
        piece->setAnchorPoint(eng::Vec2());
        // Ten rows 12 apart and 20 columns 10 apart span the 200 x 120 canvas. For piece 42, 42 %
        // 20 = 2 gives x 20 and 42 / 20 = 2 gives y 24.
        piece->setPosition(static_cast<float>(i % 20) * 10, static_cast<float>(i / 20) * 12);
        piece->setRotation(i % 2 == 0 ? 0 : 180);  // turned pieces, as falling confetti are, batch alike
        batch->addChild(piece);
    }
    canvas.draw(batch);
    EXPECT_EQ(canvas.renderer().getDrawCallCount(), 1);
    // The first piece in the bottom-left corner shows the picture's top-left (red) cell.
    EXPECT_EQ(canvas.pixelAt(4, canvas.height() - 5), colourOf(kQuadrantColours[0]));
    // Piece 42 stands at (20, 24).
    EXPECT_EQ(canvas.pixelAt(24, canvas.height() - 29), colourOf(kQuadrantColours[0]));
}

}  // namespace
