/*
 * Draws small scenes off screen and reads single pixels back, to check how quads are batched, how
 * clips nest, and what becomes of textures when the device is reset or their renderer dies. Many
 * tests build nodes and hand a root to canvas.draw, then sample the frame. The clip tests drive
 * beginFrame, pushClip, visit and flush themselves, because they must change the clip between two
 * draws. Creating a texture needs a live canvas, so the fixture makes one before each test body,
 * while the lifetime tests control its scope by hand.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using testing_support::HeadlessCanvas;

const eng::Color4B kBlack(0, 0, 0, 255);
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kRed(255, 0, 0, 255);
const eng::Color4B kGreen(0, 255, 0, 255);

// Builds a 4x4 picture, 16 pixels of four bytes, and uploads it. The Image is a local that dies on
// return, so the texture can't lean on it later. A canvas must exist when this is called; without
// one createWithImage gives null.
eng::Texture2D* solidTexture(const eng::Color4B& colour) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4 * 4; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), 4, 4, true);
    return eng::Texture2D::createWithImage(&image);
}

// Fills an Image that the caller owns. hasAlpha chooses the layout: 4x4 takes 64 bytes with alpha
// and 48 without, and in the second case the alpha of the colour is dropped.
void makeSolid(eng::Image& image, const eng::Color4B& colour, int width, int height, bool hasAlpha) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {colour.r, colour.g, colour.b});
        if (hasAlpha) pixels.push_back(colour.a);
    }
    image.initWithRawData(pixels.data(), pixels.size(), width, height, hasAlpha);
}

// The position is that of the sprite's centre: a 4x4 texture at x 40 with scale 4 covers x 32 to
// 48. The sprite is handed to the parent, so the returned pointer is for further setup and not for
// releasing.
eng::Sprite* spriteAt(eng::Node* parent, eng::Texture2D* texture, float x, float y) {
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

// Each test gets its own fixture object, and with it a fresh canvas, so a clip left pushed or a
// draw count from one test can't reach the next.
class RendererTest : public ::testing::Test {
protected:
    // World y grows upwards while pixelAt counts rows from the top, so on these 60 rows world row
    // y is window row 59 - y.
    HeadlessCanvas canvas{80, 60};
};

TEST_F(RendererTest, QuadsOfOneTextureGoInOneCall) {
    eng::Node* root = eng::Node::create();
    eng::Texture2D* red = solidTexture(kRed);
    // Centres are 8 apart and a turned 4x4 square is at most about 5.7 across, so the sprites
    // don't overlap. The differing rotations show that quads needn't share a transform to share a
    // call.
    for (int i = 0; i < 10; ++i) spriteAt(root, red, 4.0f + 8 * i, 30)->setRotation(10.0f * i);
    canvas.draw(root, kBlack);
    EXPECT_EQ(canvas.renderer().getDrawCallCount(), 1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(canvas.pixelAt(4 + 8 * i, 30), kRed) << i;
}

// A change of texture ends a batch, so later quads still cover earlier ones.
TEST_F(RendererTest, TextureChangesKeepTheDrawingOrder) {
    eng::Node* root = eng::Node::create();
    eng::Texture2D* red = solidTexture(kRed);
    eng::Texture2D* green = solidTexture(kGreen);
    // The layers shrink around the same centre so that each leaves a visible rim: x 32 to 48, then
    // 34 to 46, then 36 to 44, and the veil at 38 to 42. Sampling x 33, 35, 37 and 39 therefore
    // meets one layer after the other.
    spriteAt(root, red, 40, 30)->setScale(4);
    spriteAt(root, green, 40, 30)->setScale(3);
    spriteAt(root, red, 40, 30)->setScale(2);
    eng::LayerColor* veil = eng::LayerColor::create(eng::Color4B(0, 0, 255, 255), 4, 4);
    veil->setPosition(38, 28);
    root->addChild(veil);
    canvas.draw(root, kBlack);
    // Red is used twice but not next to itself, so it costs two calls, plus green and the veil.
    // Joining both reds into the first call would save one but leave green on top at x 37.
    EXPECT_EQ(canvas.renderer().getDrawCallCount(), 4);
    EXPECT_EQ(canvas.pixelAt(33, 30), kRed);
    EXPECT_EQ(canvas.pixelAt(35, 30), kGreen);
    EXPECT_EQ(canvas.pixelAt(37, 30), kRed);
    EXPECT_EQ(canvas.pixelAt(39, 30), eng::Color4B(0, 0, 255, 255));
}

TEST_F(RendererTest, ClipsNestAndPopBack) {
    eng::Renderer& renderer = canvas.renderer();
    eng::LayerColor* white = eng::LayerColor::create(kWhite);
    renderer.beginFrame(kBlack);
    renderer.pushClip(eng::Rect(10, 10, 40, 20));  // window rows 30..49 from the top
    // The two clips overlap in x 30 to 49 and world rows 10 to 29. This one alone would let the
    // white layer fill the full height, so the checks above and below prove that the outer clip
    // still counts.
    renderer.pushClip(eng::Rect(30, 0, 40, 60));
    white->visit(renderer, eng::AffineTransform::identity());
    // Popping must bring back the outer clip, not remove clipping altogether; the red strip drawn
    // next would show at the bottom if it did.
    renderer.popClip();
    eng::LayerColor* red = eng::LayerColor::create(kRed, 80, 5);  // world rows 0..4: outside the outer clip
    red->visit(renderer, eng::AffineTransform::identity());
    renderer.popClip();
    eng::LayerColor* green = eng::LayerColor::create(kGreen, 5, 5);
    green->setPosition(75, 55);
    green->visit(renderer, eng::AffineTransform::identity());
    // Quads may still be waiting in a batch, so they are flushed before pixels are read.
    renderer.flush();

    EXPECT_EQ(canvas.pixelAt(35, 40), kWhite);
    EXPECT_EQ(canvas.pixelAt(49, 30), kWhite);
    // These four points lie one pixel outside the shared area on the left, right, top and bottom;
    // the two above are inside it.
    EXPECT_EQ(canvas.pixelAt(29, 40), kBlack);
    EXPECT_EQ(canvas.pixelAt(50, 40), kBlack);
    EXPECT_EQ(canvas.pixelAt(35, 29), kBlack);
    EXPECT_EQ(canvas.pixelAt(35, 50), kBlack);
    // Column 20 is within the outer clip and row 58 within the red strip, so this stays black just
    // because of the clip's rows.
    EXPECT_EQ(canvas.pixelAt(20, 58), kBlack);
    // With both clips popped, the green square in the top right corner is drawn in full: world
    // rows 55 to 59 are window rows 0 to 4.
    EXPECT_EQ(canvas.pixelAt(77, 2), kGreen);
}

// An empty overlap has to mean that nothing is drawn, and must not be mistaken for having no clip.
// The samples lie in the first clip, in the second, and in neither.
TEST_F(RendererTest, DisjointClipsDrawNothing) {
    eng::Renderer& renderer = canvas.renderer();
    renderer.beginFrame(kBlack);
    renderer.pushClip(eng::Rect(0, 0, 10, 10));
    renderer.pushClip(eng::Rect(50, 50, 10, 10));
    eng::LayerColor::create(kWhite)->visit(renderer, eng::AffineTransform::identity());
    renderer.flush();
    for (auto [x, y] : {std::pair{5, 55}, std::pair{55, 5}, std::pair{40, 30}}) EXPECT_EQ(canvas.pixelAt(x, y), kBlack);
}

// A render target drawn in the middle of a frame has to set the window's clip aside and put it
// back at end().
TEST_F(RendererTest, RenderTargetsAreNotClippedByTheWindowClip) {
    eng::Renderer& renderer = canvas.renderer();
    eng::RenderTexture* target = eng::RenderTexture::create(8, 8);
    renderer.beginFrame(kBlack);
    renderer.pushClip(eng::Rect(0, 0, 2, 2));
    target->beginWithClear(kWhite);
    target->end();
    eng::LayerColor::create(kRed)->visit(renderer, eng::AffineTransform::identity());
    renderer.flush();
    eng::Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    // Byte 252 is the first channel of the pixel at column 7, row 7, the corner of the target
    // farthest from its origin and well outside a 2x2 clip.
    EXPECT_EQ(image->getData()[(7 * 8 + 7) * 4], 255);
    image->release();
    // The window clip is in force again: column 1 of the bottom row is inside it and column 3 is
    // not.
    EXPECT_EQ(canvas.pixelAt(1, 59), kRed);
    EXPECT_EQ(canvas.pixelAt(3, 59), kBlack);
}

TEST_F(RendererTest, DeviceResetUploadsTexturesAgain) {
    std::string folder = testing_support::scratchDirForThisTest();
    testing_support::writeRgbaPng(folder + "/quadrants.png", 20, 20, testing_support::quadrantPicture(20));
    eng::FileUtils::getInstance()->setSearchPaths({folder});
    eng::Node* root = eng::Node::create();
    // The three nodes cover three origins of a texture: a file, pixels in memory and a render
    // target. Each has to be rebuilt in its own way after the reset.
    eng::Sprite* fromFile = spriteAt(root, eng::TextureCache::getInstance()->addImage("quadrants.png"), 15, 30);
    eng::Sprite* fromPixels = spriteAt(root, solidTexture(kGreen), 50, 30);
    eng::RenderTexture* target = eng::RenderTexture::create(4, 4);
    target->beginWithClear(kWhite);
    target->end();
    root->addChild(target);
    target->setPosition(70, 30);

    canvas.renderer().recreateTextures();
    canvas.draw(root, kBlack);
    // The picture covers columns 5 to 25 and rows 20 to 40, so these two samples fall in
    // diagonally opposite quadrants. A picture that came back flipped or in one colour would fail.
    EXPECT_EQ(canvas.pixelAt(10, 25), kRed);
    EXPECT_EQ(canvas.pixelAt(20, 35), eng::Color4B(255, 255, 0, 255));
    // The Image behind this texture died inside solidTexture, so the pixels must come from a copy
    // that the texture keeps.
    EXPECT_EQ(canvas.pixelAt(50, 30), kGreen);
    // What was drawn into a render target is lost with the device; it comes back transparent.
    EXPECT_EQ(canvas.pixelAt(70, 30), kBlack);
    EXPECT_NE(fromFile->getTexture()->getSdlTexture(), nullptr);
    EXPECT_NE(fromPixels->getTexture()->getSdlTexture(), nullptr);
}

TEST_F(RendererTest, UpdatedPixelsShowInPlaceAndComeBackAfterADeviceReset) {
    eng::Texture2D* texture = solidTexture(kRed);
    // The parent is there for spriteAt's sake; the sprite itself is what gets drawn.
    eng::Sprite* sprite = spriteAt(eng::Node::create(), texture, 40, 30);
    SDL_Texture* uploaded = texture->getSdlTexture();
    eng::Image green;
    makeSolid(green, kGreen, 4, 4, true);
    ASSERT_TRUE(texture->updateWithImage(&green));
    // The same SDL texture must be kept, so the update writes into it instead of making a new one.
    EXPECT_EQ(texture->getSdlTexture(), uploaded);
    canvas.draw(sprite, kBlack);
    EXPECT_EQ(canvas.pixelAt(40, 30), kGreen);
    canvas.renderer().recreateTextures();
    canvas.draw(sprite, kBlack);
    // Green again, not the red the texture began with: an update also has to replace the pixels
    // kept for a reset.
    EXPECT_EQ(canvas.pixelAt(40, 30), kGreen);
}

TEST_F(RendererTest, UpdatesOfAnotherShapeOrOfAFileOrTargetTextureAreRefused) {
    std::string folder = testing_support::scratchDirForThisTest();
    testing_support::writeRgbaPng(folder + "/quadrants.png", 4, 4, testing_support::quadrantPicture(4));
    eng::FileUtils::getInstance()->setSearchPaths({folder});
    eng::Image wider;
    eng::Image opaque;
    eng::Image green;
    makeSolid(wider, kGreen, 8, 4, true);
    makeSolid(opaque, kGreen, 4, 4, false);
    makeSolid(green, kGreen, 4, 4, true);
    // The file and render target cases use an image that matches in size and format, so their
    // refusal can come from the texture's origin alone.
    struct Case {
        const char* name;
        eng::Texture2D* texture;
        const eng::Image* image;
    };
    const Case cases[] = {
        {"another size", solidTexture(kRed), &wider},
        {"another format", solidTexture(kRed), &opaque},
        {"no image", solidTexture(kRed), nullptr},
        {"a file texture", eng::Texture2D::createWithImageFile("quadrants.png"), &green},
        {"a render target", eng::Texture2D::createRenderTarget(4, 4), &green},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.texture, nullptr) << c.name;
        EXPECT_FALSE(c.texture->updateWithImage(c.image)) << c.name;
    }
    // A refused update leaves the old pixels alone, so the first texture still draws red.
    canvas.draw(spriteAt(eng::Node::create(), cases[0].texture, 40, 30), kBlack);
    EXPECT_EQ(canvas.pixelAt(40, 30), kRed);
}

TEST(RendererLifetimeTest, TexturesOutlivingTheirRendererDrawNothing) {
    eng::Texture2D* survivor = nullptr;
    {
        HeadlessCanvas first(10, 10);
        survivor = solidTexture(kRed);
        survivor->retain();
        // Draining drops the pool's reference, so the retain above is what keeps the texture alive
        // past its canvas.
        eng::AutoreleasePool::shared().drain();
    }
    EXPECT_EQ(survivor->getSdlTexture(), nullptr);
    EXPECT_EQ(survivor->getRenderer(), nullptr);

    // A new renderer doesn't adopt the old texture. Drawing it must be harmless and leave the
    // background showing.
    HeadlessCanvas second(10, 10);
    eng::Sprite* sprite = eng::Sprite::createWithTexture(survivor);
    sprite->setPosition(5, 5);
    second.draw(sprite, kBlack);
    EXPECT_EQ(second.pixelAt(5, 5), kBlack);
    survivor->release();
}

// There is no fixture here and so no canvas. The image itself loads without one, which leaves the
// missing renderer as the reason for both nulls.
TEST(RendererLifetimeTest, NoTexturesWithoutARenderer) {
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 4, 4, true));
    EXPECT_EQ(eng::Texture2D::createWithImage(&image), nullptr);
    EXPECT_EQ(eng::RenderTexture::create(4, 4), nullptr);
}

// SDL's software triangle filler overflowed on window-sized turned or mirrored quads (and crashed on
// full-HD ones); such quads are drawn as tiles.
TEST(RendererLargeQuadTest, WindowSizedTurnedAndMirroredPicturesDraw) {
    HeadlessCanvas canvas(1920, 1080);
    std::vector<uint8_t> pixels(1920 * 1080 * 4, 255);
    // Lowering the first channel to 40 gives a colour that differs from both the black background
    // and plain white. The picture is uniform, so the samples check coverage and not orientation.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = 40;
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 1920, 1080, true));
    eng::Texture2D* texture = eng::Texture2D::createWithImage(&image);
    for (auto [scaleX, scaleY, rotation] : {std::tuple{1.0f, -1.0f, 0.0f}, std::tuple{-1.0f, 1.0f, 0.0f},
                                            std::tuple{1.0f, 1.0f, 90.0f}, std::tuple{1.0f, -1.0f, 0.5f},
                                            std::tuple{2.5f, -2.0f, 33.0f}}) {
        SCOPED_TRACE(::testing::Message() << scaleX << " " << scaleY << " " << rotation);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        sprite->setPosition(960, 540);
        sprite->setScale(scaleX, scaleY);
        sprite->setRotation(rotation);
        canvas.draw(sprite, kBlack);
        EXPECT_EQ(canvas.pixelAt(960, 540), eng::Color4B(40, 255, 255, 255));
        // This point is 260 left and 240 up from the centre. It stays covered even at 90 degrees,
        // where the picture spans x 420 to 1500.
        EXPECT_EQ(canvas.pixelAt(700, 300), eng::Color4B(40, 255, 255, 255));
    }
}

TEST_F(RendererTest, LayerColorFillsTheWindowOrItsSize) {
    eng::Node* root = eng::Node::create();
    root->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 255, 255)));
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(255, 255, 255, 128), 20, 10);
    dim->setPosition(10, 10);
    root->addChild(dim);
    canvas.draw(root, kBlack);
    EXPECT_EQ(canvas.pixelAt(0, 0), eng::Color4B(0, 0, 255, 255));
    EXPECT_EQ(canvas.pixelAt(79, 59), eng::Color4B(0, 0, 255, 255));
    // Half-opaque white over blue: red rises from 0 to about 255 * 128 / 255 = 128, while blue
    // stays at 255. The tolerances allow for rounding in the blend.
    eng::Color4B dimmed = canvas.pixelAt(15, 45);
    EXPECT_NEAR(dimmed.r, 128, 2);
    EXPECT_NEAR(dimmed.b, 255, 1);
    // The small layer spans columns 10 to 29, so column 31 shows the plain blue beneath.
    EXPECT_EQ(canvas.pixelAt(31, 45), eng::Color4B(0, 0, 255, 255));
    EXPECT_EQ(dim->getOpacity(), 128);
    EXPECT_EQ(dim->getContentSize(), eng::Size(20, 10));
}

}  // namespace
