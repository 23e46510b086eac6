#include "engine/render/TexturePreloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/time/MainThreadQueue.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using std::chrono::steady_clock;

class TexturePreloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = testing_support::scratchDirForThisTest();
        eng::FileUtils::getInstance()->setSearchPaths({_folder});
        testing_support::writeRgbaPng(_folder + "/small.png", 4, 4, testing_support::quadrantPicture(4));
        // 300 rows of 1024: three bands of 128 rows.
        testing_support::writeRgbaPng(_folder + "/tall.png", 1024, 300,
                                      std::vector<uint8_t>(static_cast<size_t>(1024) * 300 * 4, 200));
    }

    static eng::TexturePreloader& preloader() { return eng::TexturePreloader::shared(); }
    static eng::TextureCache* cache() { return eng::TextureCache::getInstance(); }
    std::string path(const char* name) const { return _folder + "/" + name; }

    // Runs the main thread's side of the worker's hand-over until nothing is on the worker any more.
    static void takeWhatTheWorkerDecoded() {
        const auto deadline = steady_clock::now() + std::chrono::seconds(30);
        while (preloader().getPendingCount() > preloader().getWaitingCount() && steady_clock::now() < deadline) {
            eng::MainThreadQueue::shared().drain();
            std::this_thread::yield();
        }
    }

    testing_support::HeadlessCanvas canvas{16, 16};
    std::string _folder;
};

TEST_F(TexturePreloaderTest, APreloadedPictureIsCachedAndTakenBySpritesWithoutReadingItAgain) {
    preloader().preload({{"small.png", eng::Size()}, {"missing.png", eng::Size()}});
    EXPECT_EQ(cache()->getTextureForKey("small.png"), nullptr) << "nothing is read on the main thread";
    takeWhatTheWorkerDecoded();
    preloader().update(steady_clock::duration::zero());
    EXPECT_EQ(preloader().getPendingCount(), 0u);
    eng::Texture2D* texture = cache()->getTextureForKey("small.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), 4);
    EXPECT_EQ(texture->getFilePath(), path("small.png"));
    eng::Sprite* sprite = eng::Sprite::create("small.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), texture);
}

TEST_F(TexturePreloaderTest, ALargePictureGoesUpABandAFrameAndIsCachedOnlyWhenWhole) {
    preloader().preload({{"tall.png", eng::Size()}});
    takeWhatTheWorkerDecoded();
    for (int frame = 0; frame < 2; ++frame) {
        preloader().update(steady_clock::duration::zero());
        EXPECT_EQ(cache()->getTextureForKey("tall.png"), nullptr) << "frame " << frame;
    }
    preloader().update(steady_clock::duration::zero());
    ASSERT_NE(cache()->getTextureForKey("tall.png"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("tall.png")->getHeight(), 300);
}

TEST_F(TexturePreloaderTest, APictureAskedForWhileWaitingGoesUpWholeAtOnce) {
    preloader().preload({{"tall.png", eng::Size()}});
    takeWhatTheWorkerDecoded();
    preloader().update(steady_clock::duration::zero());
    eng::Texture2D* texture = cache()->addImage("tall.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(preloader().getPendingCount(), 0u);
    preloader().update(steady_clock::duration::zero());
    EXPECT_EQ(cache()->getTextureForKey("tall.png"), texture);
}

TEST_F(TexturePreloaderTest, CachedPicturesAreNotReadAgainAndForgottenOnesAreNotTaken) {
    ASSERT_NE(cache()->addImage("small.png"), nullptr);
    preloader().preload({{"small.png", eng::Size()}});
    EXPECT_EQ(preloader().getPendingCount(), 0u);

    preloader().preload({{"tall.png", eng::Size()}});
    cache()->removeAllTextures();
    EXPECT_EQ(preloader().getPendingCount(), 0u);
    // Whatever the worker still hands over belongs to the forgotten round.
    for (int frame = 0; frame < 50; ++frame) {
        eng::MainThreadQueue::shared().drain();
        preloader().update(steady_clock::duration::zero());
    }
    EXPECT_EQ(cache()->getTextureForKey("tall.png"), nullptr);
}

TEST_F(TexturePreloaderTest, TheCacheRecordsEachPictureAskedForOnceWithItsDrawnSize) {
    cache()->addImage("small.png");
    cache()->startRecording();
    cache()->addImage("small.png", eng::Size(2, 2));
    cache()->addImage("tall.png");
    cache()->addImage("small.png");
    cache()->addImage("missing.png");
    std::vector<eng::PictureRequest> recorded = cache()->stopRecording();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].fileName, path("small.png"));
    EXPECT_EQ(recorded[0].drawnSize, eng::Size(2, 2));
    EXPECT_EQ(recorded[1].fileName, path("tall.png"));
    cache()->addImage("tall.png");
    EXPECT_TRUE(cache()->stopRecording().empty()) << "nothing is noted once recording stopped";
}

}  // namespace
