/*
 * Checks that the shared texture cache hands out one texture per file or key, gives null for what
 * it cannot load, and lets go of textures on request. Before each test the fixture points the file
 * search at a scratch folder holding two valid 4x4 PNGs and a three-byte file that is no picture.
 * The cache is a process-wide singleton and the fixture never empties it, so a test that measures
 * totals has to clear it first.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = testing_support::scratchDirForThisTest();
        for (const char* name : {"a.png", "b.png"}) {
            testing_support::writeRgbaPng(_folder + "/" + name, 4, 4, testing_support::quadrantPicture(4));
        }
        testing_support::writeBytes(_folder + "/broken.png", {1, 2, 3});
        eng::FileUtils::getInstance()->setSearchPaths({_folder});
    }
    static eng::TextureCache* cache() { return eng::TextureCache::getInstance(); }

    // As a member it exists before SetUp runs and lasts until the test body is over, so every
    // texture made here has a canvas behind it.
    testing_support::HeadlessCanvas canvas{16, 16};
    std::string _folder;
};

TEST_F(TextureCacheTest, OneTexturePerFileWhateverTheName) {
    eng::Texture2D* texture = cache()->addImage("a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), 4);
    EXPECT_EQ(texture->getFilePath(), _folder + "/a.png");
    EXPECT_EQ(cache()->addImage("a.png"), texture);
    EXPECT_EQ(cache()->addImage(_folder + "/a.png"), texture);
    EXPECT_EQ(cache()->getTextureForKey("a.png"), texture);
    EXPECT_NE(cache()->addImage("b.png"), texture);
}

TEST_F(TextureCacheTest, UnloadableFilesGiveNull) {
    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache()->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("broken.png"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("never added"), nullptr);
}

TEST_F(TextureCacheTest, ImagesAreCachedUnderTheirKey) {
    // Three bytes per pixel, 2 * 2 * 3 = 12, which matches the false passed for alpha below.
    std::vector<uint8_t> pixels(2 * 2 * 3, 90);
    eng::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 2, 2, false));
    eng::Texture2D* texture = cache()->addImage(&image, "painted page");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->hasAlpha());
    EXPECT_EQ(cache()->getTextureForKey("painted page"), texture);
    EXPECT_EQ(cache()->addImage(&image, "painted page"), texture);
    EXPECT_EQ(cache()->addImage(nullptr, "no picture"), nullptr);
}

TEST_F(TextureCacheTest, AJpegDrawnSmallerIsDecodedAtTheScaleThatCoversItAndSharedUnderItsPath) {
    std::vector<uint8_t> grey(64 * 32 * 3, 128);
    eng::Image picture;
    ASSERT_TRUE(picture.initWithRawData(grey.data(), grey.size(), 64, 32, false));
    ASSERT_TRUE(picture.saveToFile(_folder + "/wide.jpg"));

    eng::Sprite* sprite = eng::Sprite::create("wide.jpg", eng::Size(30, 15));
    ASSERT_NE(sprite, nullptr);
    // Half of 64x32 is 32x16, which still covers the 30x15 asked for; a quarter, 16x8, would not.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(32, 16));
    EXPECT_EQ(cache()->addImage("wide.jpg"), sprite->getTexture()) << "one texture per file, whoever asks";
    EXPECT_EQ(cache()->addImage("a.png", eng::Size(2, 2))->getWidth(), 2) << "a PNG is averaged down";
}

TEST_F(TextureCacheTest, CountsTheDecodedBytesOfWhatItHolds) {
    // Textures left by earlier tests would otherwise be counted too.
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->getDecodedBytes(), 0u);
    cache()->addImage("a.png");
    EXPECT_EQ(cache()->getDecodedBytes(), 4u * 4 * 4);
    std::vector<uint8_t> pixels(3 * 2 * 3, 90);
    eng::Image opaque;
    ASSERT_TRUE(opaque.initWithRawData(pixels.data(), pixels.size(), 3, 2, false));
    cache()->addImage(&opaque, "opaque");
    // The RGBA file counts 4 * 4 * 4 = 64 bytes and the opaque picture 3 * 2 * 3 = 18, so 82
    // together and 18 once the file is removed.
    EXPECT_EQ(cache()->getDecodedBytes(), 4u * 4 * 4 + 3 * 2 * 3);
    cache()->removeTextureForKey("a.png");
    EXPECT_EQ(cache()->getDecodedBytes(), 3u * 2 * 3);
}

TEST_F(TextureCacheTest, RemovesByKeyByTextureAndWhenUnused) {
    cache()->addImage("a.png");
    eng::Texture2D* b = cache()->addImage("b.png");
    eng::Sprite* user = eng::Sprite::createWithTexture(b);
    // Without this the drain would free the sprite, and b.png would then count as unused like
    // a.png.
    user->retain();
    eng::AutoreleasePool::shared().drain();

    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("b.png"), b);

    cache()->removeTextureForKey("b.png");
    EXPECT_EQ(cache()->getTextureForKey("b.png"), nullptr);
    // Compared before the release below, since the sprite's hold is what keeps b valid once the
    // cache has dropped it.
    EXPECT_EQ(user->getTexture(), b);  // the sprite still holds it
    user->release();

    eng::Texture2D* a = cache()->addImage("a.png");
    cache()->removeTexture(a);
    EXPECT_EQ(cache()->getTextureForKey("a.png"), nullptr);
}

}  // namespace
