/*
 * Nodes are drawn into off-screen textures and the result is read back as an image, shown through
 * the texture's own sprite or saved to a file. Drawing goes between begin or beginWithClear and
 * end, and only then is the content read. Two known pictures make positions visible: one with four
 * coloured quadrants, one whose pixels encode their column and row. The probe helper builds on
 * this to read a single pixel of a node, and the parameterised test runs it over a list of points.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using testing_support::HeadlessCanvas;
using testing_support::kQuadrantColours;

const eng::Color4B kBlack(0, 0, 0, 255);

eng::Color4B colourOf(const uint8_t* rgba) { return eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]); }

eng::Color4B pixelOf(const eng::Image& image, int x, int rowFromTop) {
    // Rows are packed four bytes a pixel with no padding, so (25, 10) in a 30-wide image starts at
    // byte (10 x 30 + 25) x 4 = 1300. Nothing checks the range, so callers must stay inside the
    // image.
    return colourOf(image.getData() + (rowFromTop * image.getWidth() + x) * 4);
}

// A picture whose every pixel tells where it is: red = 30 x column, green = 40 x row from the top.
eng::Texture2D* coordinateTexture(int width, int height) {
    std::vector<uint8_t> pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The values must fit a byte to stay distinct, which allows at most 9 columns (30 x 8
            // = 240) and 7 rows (40 x 6 = 240).
            pixels.insert(pixels.end(), {static_cast<uint8_t>(30 * column), static_cast<uint8_t>(40 * row), 200, 255});
        }
    }
    pixels[0] = pixels[1] = pixels[2] = pixels[3] = 0;  // top-left pixel fully transparent
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, true);
    return eng::Texture2D::createWithImage(&image);
}

eng::Sprite* quadrantSprite() {
    std::vector<uint8_t> pixels = testing_support::quadrantPicture(20);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), 20, 20, true);
    return eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(&image));
}

// Reads one pixel of a node by drawing it, moved by (-x, -y), into a 1 x 1 render texture,
// with its transform reset the way a pixel-exact hit test does it.
eng::Color4B probe(eng::Node* node, const eng::Vec2& point) {
    eng::RenderTexture* probe = eng::RenderTexture::create(1, 1);
    probe->beginWithClear(eng::Color4B(0, 0, 0, 0));
    eng::Vec2 position = node->getPosition();
    eng::Vec2 anchor = node->getAnchorPoint();
    float rotation = node->getRotation();
    // Both scales are saved, because setScale(1) below overwrites the two and they may differ, as
    // with (-1.5, 2).
    float scaleX = node->getScaleX();
    float scaleY = node->getScaleY();
    node->setAnchorPoint(eng::Vec2(0, 0));
    node->setRotation(0);
    node->setScale(1);
    // With anchor, rotation and scale neutral, the position is the node's bottom-left corner.
    // Moving it to (-7, -5) puts node point (7, 5) at the origin, which is the texture's only
    // pixel.
    node->setPosition(-point);
    probe->drawNode(node);
    // The transform is put back before end, so this relies on drawNode using it at the moment of
    // the call.
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->setRotation(rotation);
    node->setScale(scaleX, scaleY);
    probe->end();
    eng::Image* image = probe->newImage();
    // A failed read gives (1, 1, 1, 1), which cannot pass for the transparent black expected where
    // nothing is drawn.
    eng::Color4B colour = image ? colourOf(image->getData()) : eng::Color4B(1, 1, 1, 1);
    // The image from newImage belongs to the caller and has to be released; the other tests do the
    // same.
    if (image) image->release();
    return colour;
}

class RenderTextureTest : public ::testing::Test {
protected:
    HeadlessCanvas canvas{100, 80};
};

TEST_F(RenderTextureTest, ReadsBackTheNodesPixelsWithRowsTopDown) {
    eng::RenderTexture* target = eng::RenderTexture::create(30, 20);
    ASSERT_NE(target, nullptr);
    eng::Sprite* sprite = quadrantSprite();
    sprite->setAnchorPoint(eng::Vec2(0, 0));
    target->beginWithClear(eng::Color4B(0, 0, 0, 0));
    target->drawNode(sprite);
    target->end();

    eng::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 30);
    EXPECT_EQ(image->getHeight(), 20);
    EXPECT_TRUE(image->hasAlpha());
    EXPECT_EQ(pixelOf(*image, 0, 0), colourOf(kQuadrantColours[0]));
    EXPECT_EQ(pixelOf(*image, 19, 0), colourOf(kQuadrantColours[1]));
    EXPECT_EQ(pixelOf(*image, 0, 19), colourOf(kQuadrantColours[2]));
    EXPECT_EQ(pixelOf(*image, 19, 19), colourOf(kQuadrantColours[3]));
    // The sprite covers only columns 0 to 19 of the 30, so this pixel keeps the clear colour.
    EXPECT_EQ(pixelOf(*image, 25, 10), eng::Color4B(0, 0, 0, 0));
    image->release();
}

TEST_F(RenderTextureTest, BeginKeepsWhatTheTextureHoldsAndBeginWithClearReplacesIt) {
    eng::RenderTexture* target = eng::RenderTexture::create(4, 4);
    target->beginWithClear(eng::Color4B(10, 20, 30, 255));
    target->end();
    // An empty begin and end pair would wipe the texture if begin cleared it.
    target->begin();
    target->end();
    eng::Image* kept = target->newImage();
    EXPECT_EQ(pixelOf(*kept, 3, 3), eng::Color4B(10, 20, 30, 255));
    kept->release();

    target->beginWithClear(eng::Color4B(0, 0, 0, 0));
    target->end();
    eng::Image* cleared = target->newImage();
    EXPECT_EQ(pixelOf(*cleared, 3, 3), eng::Color4B(0, 0, 0, 0));
    cleared->release();
}

TEST_F(RenderTextureTest, ItsSpriteShowsTheContentCentredOnTheNode) {
    eng::RenderTexture* target = eng::RenderTexture::create(20, 20);
    eng::Sprite* sprite = quadrantSprite();
    sprite->setAnchorPoint(eng::Vec2(0, 0));
    target->beginWithClear(eng::Color4B(0, 0, 0, 0));
    target->drawNode(sprite);
    target->end();
    target->setPosition(50, 40);
    canvas.draw(target, kBlack);
    // Window rows from the top: the node's centre is at row 80 - 40 = 40.
    EXPECT_EQ(canvas.pixelAt(45, 35), colourOf(kQuadrantColours[0]));
    EXPECT_EQ(canvas.pixelAt(55, 35), colourOf(kQuadrantColours[1]));
    EXPECT_EQ(canvas.pixelAt(45, 45), colourOf(kQuadrantColours[2]));
    EXPECT_EQ(canvas.pixelAt(55, 45), colourOf(kQuadrantColours[3]));
    // The 20 x 20 content centred on x = 50 ends at 60, so column 61 is just outside.
    EXPECT_EQ(canvas.pixelAt(61, 40), kBlack);
}

TEST_F(RenderTextureTest, DrawingIntoItLeavesTheWindowAlone) {
    eng::RenderTexture* target = eng::RenderTexture::create(10, 10);
    canvas.renderer().beginFrame(kBlack);
    eng::Sprite* sprite = quadrantSprite();
    // This spot is outside the 10 x 10 texture but inside the window, so drawing that leaked into
    // the window would colour the pixel checked below.
    sprite->setPosition(50, 40);
    target->beginWithClear(eng::Color4B(0, 0, 0, 0));
    target->drawNode(sprite);
    target->end();
    canvas.renderer().flush();
    EXPECT_EQ(canvas.pixelAt(50, 40), kBlack);
}

TEST_F(RenderTextureTest, SavesByExtension) {
    eng::RenderTexture* target = eng::RenderTexture::create(6, 4);
    target->beginWithClear(eng::Color4B(250, 120, 10, 255));
    target->end();
    std::string folder = testing_support::scratchDirForThisTest();
    ASSERT_TRUE(target->saveToFile(folder + "/shot.png"));
    ASSERT_TRUE(target->saveToFile(folder + "/shot.jpg"));
    EXPECT_FALSE(target->saveToFile(folder + "/shot.gif"));
    eng::Image png;
    ASSERT_TRUE(png.initWithImageFile(folder + "/shot.png"));
    EXPECT_EQ(png.getWidth(), 6);
    EXPECT_EQ(pixelOf(png, 5, 3), eng::Color4B(250, 120, 10, 255));
    eng::Image jpeg;
    // JPEG is lossy, so the file is only required to load, while the PNG must give back the exact
    // colour.
    EXPECT_TRUE(jpeg.initWithImageFile(folder + "/shot.jpg"));
}

struct ProbeCase {
    float x;
    float y;
};

// Deriving from the plain fixture keeps its canvas, and the second base adds GetParam.
class RenderTextureProbeTest : public RenderTextureTest, public ::testing::WithParamInterface<ProbeCase> {};

// Node point (x, y) counts up from the bottom: it is the picture's pixel at row height - 1 - y.
TEST_P(RenderTextureProbeTest, OnePixelTextureOfTheMovedNodeIsThatNodePixel) {
    const int width = 8;
    const int height = 6;
    eng::Node* parent = eng::Node::create();
    // The parent's scale and the sprite's own rotation and mirroring must not reach the result,
    // since the probe reads the picture's own pixels.
    parent->setScale(3);
    eng::Sprite* sprite = eng::Sprite::createWithTexture(coordinateTexture(width, height));
    sprite->setPosition(40, 30);
    sprite->setRotation(35);
    sprite->setScale(-1.5f, 2);
    parent->addChild(sprite);

    const ProbeCase& c = GetParam();
    // Fractions are cut off: point (5.25, 4) is column 5 and row 6 - 1 - 4 = 1, so the colour
    // expected is (150, 40, 200, 255).
    int column = static_cast<int>(c.x);
    int row = height - 1 - static_cast<int>(c.y);
    eng::Color4B expected(static_cast<uint8_t>(30 * column), static_cast<uint8_t>(40 * row), 200, 255);
    // Point (0, 5) is the picture's top-left pixel, the one made transparent.
    if (column == 0 && row == 0) expected = eng::Color4B(0, 0, 0, 0);
    EXPECT_EQ(probe(sprite, eng::Vec2(c.x, c.y)), expected);
    // The probe has to leave the node's transform as it found it.
    EXPECT_EQ(sprite->getRotation(), 35);
    EXPECT_EQ(sprite->getScaleX(), -1.5f);
}

// The first four points are the corners of the 8 x 6 picture; the rest lie between them, two with
// a fractional x.
INSTANTIATE_TEST_SUITE_P(Points, RenderTextureProbeTest,
                         ::testing::Values(ProbeCase{0, 0}, ProbeCase{7, 0}, ProbeCase{0, 5}, ProbeCase{7, 5},
                                           ProbeCase{3, 2}, ProbeCase{5.25f, 4}, ProbeCase{1.25f, 5}));

TEST_F(RenderTextureTest, ProbeSeesChildrenAndNothingOutside) {
    eng::Sprite* sprite = eng::Sprite::createWithTexture(coordinateTexture(8, 6));
    eng::Sprite* badge = quadrantSprite();
    badge->setAnchorPoint(eng::Vec2(0, 0));
    badge->setPosition(8, 0);  // just right of the parent's picture
    sprite->addChild(badge);
    // The badge covers x from 8 to 28 and y from 0 to 20, so (9, 1) is in its bottom-left
    // quadrant. The next two points are left of both pictures and above both.
    EXPECT_EQ(probe(sprite, eng::Vec2(9, 1)), colourOf(kQuadrantColours[2]));
    EXPECT_EQ(probe(sprite, eng::Vec2(-1, 1)), eng::Color4B(0, 0, 0, 0));
    EXPECT_EQ(probe(sprite, eng::Vec2(3, 30)), eng::Color4B(0, 0, 0, 0));
}

}  // namespace
