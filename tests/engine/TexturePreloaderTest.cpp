/*
 * Checks that pictures are decoded in order on one worker thread, then uploaded to the texture
 * cache by update or finishNow on the main thread. Two signals keep the threads in step: a probe
 * wrapped round the real decoder tells when a picture is begun and can hold the worker there, and
 * the main loop's wake-up callback counts pictures finished. Tests wait on one of these before
 * they look at the result, so no outcome depends on how fast the worker runs. Some tests use the
 * shared preloader, others build their own to watch its decoder or its destruction.
 */
#include "engine/render/TexturePreloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/time/MainThreadQueue.h"
#include "tests/engine/ImageFixtures.h"
#include "tests/harness/HeadlessCanvas.h"

namespace {

using std::chrono::steady_clock;

// A safety bound for waits on the worker, which takes real time; no figure depends on it.
constexpr std::chrono::seconds kPatience(30);

// A decoder that notes which pictures it decoded and on which thread, and holds the worker at the pictures
// named `held` until the test lets it go.
class WorkerProbe {
public:
    // With the default empty name the worker is never held; otherwise it stops at a picture whose
    // file name contains the text.
    explicit WorkerProbe(std::string held = "") : _held(std::move(held)) {}

    // The returned function keeps a pointer to this probe, so the probe must outlive the preloader
    // that uses it. The tests ensure this by declaring the probe first.
    eng::TexturePreloader::Decode decoder() {
        return [this](const eng::PictureRequest& picture) {
            // Destroyed when the worker thread ends.
            thread_local ThreadEnd end(&_workerEnded);
            // Both lists grow under one lock, so entry i of the threads belongs to entry i of the
            // pictures.
            std::unique_lock<std::mutex> lock(_mutex);
            _decoded.push_back(picture.fileName);
            _threads.push_back(std::this_thread::get_id());
            // Notified before the hold below, so that waitForBegun can return while the worker is
            // still stopped at this picture.
            _changed.notify_all();
            if (!_held.empty() && picture.fileName.find(_held) != std::string::npos) {
                // The wait gives up the mutex, which lets the test read the lists and call
                // release. It has no time limit, so a test that holds a picture must release it
                // before the preloader joins its worker.
                _changed.wait(lock, [this] { return _released; });
            }
            // The real decoding runs without the lock, so the test's reads need not wait for it.
            lock.unlock();
            return eng::TexturePreloader::decodeFile(picture);
        };
    }

    // Waits until the worker has begun `count` pictures.
    void waitForBegun(size_t count) {
        std::unique_lock<std::mutex> lock(_mutex);
        // Running out of time is not reported here; the checks that follow in the test fail
        // instead.
        _changed.wait_for(lock, kPatience, [&] { return _decoded.size() >= count; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(_mutex);
        // Never set back to false, so a held picture that is read a second time passes straight
        // through.
        _released = true;
        _changed.notify_all();
    }
    // Copies under the lock, because the worker may be adding to the list at the same moment.
    std::vector<std::string> decoded() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _decoded;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _threads;
    }
    bool workerEnded() const { return _workerEnded; }

private:
    // Raises the flag from its destructor. As a thread-local object in the decoder it is made at
    // the worker's first picture and destroyed when that thread exits, so the flag stays false if
    // nothing was ever decoded.
    struct ThreadEnd {
        explicit ThreadEnd(std::atomic<bool>* flag) : ended(flag) {}
        ~ThreadEnd() { *ended = true; }
        std::atomic<bool>* ended;
    };

    const std::string _held;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _released = false;
    std::vector<std::string> _decoded;
    std::vector<std::thread::id> _threads;
    // Atomic because the worker sets it while exiting, when it does not hold the mutex.
    std::atomic<bool> _workerEnded{false};
};

class TexturePreloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = testing_support::scratchDirForThisTest();
        eng::FileUtils::getInstance()->setSearchPaths({_folder});
        testing_support::writeRgbaPng(_folder + "/small.png", 4, 4, testing_support::quadrantPicture(4));
        // 300 rows of 1024: three bands of 128 rows.
        testing_support::writeRgbaPng(_folder + "/tall.png", 1024, 300,
                                      std::vector<uint8_t>(static_cast<size_t>(1024) * 300 * 4, 200));
        // The worker wakes the main loop once for each picture it has finished.
        eng::MainThreadQueue::shared().setWakeUp([this] {
            // Runs on the worker's thread while waitForFinished reads the count on the main
            // thread, hence the lock.
            std::lock_guard<std::mutex> lock(_wakeMutex);
            ++_wakeUps;
            _woken.notify_all();
        });
    }

    void TearDown() override {
        // The callback captures the fixture, so it is taken out before the fixture's mutex and
        // counter are destroyed.
        eng::MainThreadQueue::shared().setWakeUp(nullptr);
        // The cache outlives the test; a small.png left in it would keep the next test's preload
        // from reading the file.
        cache()->removeAllTextures();
    }

    static eng::TextureCache* cache() { return eng::TextureCache::getInstance(); }
    std::string path(const char* name) const { return _folder + "/" + name; }

    // Waits until the worker has finished `count` pictures since the test began.
    void waitForFinished(int count) {
        // The count runs from the start of the test and is not reset by a wait, so a second wait
        // in the same test asks for 2, not 1.
        std::unique_lock<std::mutex> lock(_wakeMutex);
        _woken.wait_for(lock, kPatience, [&] { return _wakeUps >= count; });
    }

    testing_support::HeadlessCanvas canvas{16, 16};
    std::string _folder;
    std::mutex _wakeMutex;
    std::condition_variable _woken;
    int _wakeUps = 0;
};

TEST_F(TexturePreloaderTest, APreloadedPictureIsDecodedOnTheWorkerAndTakenBySpritesWithoutReadingItAgain) {
    eng::TexturePreloader& preloader = eng::TexturePreloader::shared();
    // Only small.png brings a wake-up, which is why one is awaited below; the missing file must
    // not stay counted as pending either.
    preloader.preload({{"small.png", eng::Size()}, {"missing.png", eng::Size()}});
    EXPECT_EQ(cache()->getTextureForKey("small.png"), nullptr) << "nothing is read on the main thread";
    waitForFinished(1);
    EXPECT_EQ(eng::MainThreadQueue::shared().getPendingCount(), 0u) << "the worker hands over no task";
    // Even with a time allowance of zero, an update has to carry one step through, here the whole
    // of a small picture.
    preloader.update(steady_clock::duration::zero());
    EXPECT_EQ(preloader.getPendingCount(), 0u);
    eng::Texture2D* texture = cache()->getTextureForKey("small.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), 4);
    EXPECT_EQ(texture->getFilePath(), path("small.png"));
    eng::Sprite* sprite = eng::Sprite::create("small.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), texture);
}

TEST_F(TexturePreloaderTest, OneWorkerDecodesEveryPictureInTheOrderAskedOffTheMainThread) {
    WorkerProbe probe;
    eng::TexturePreloader preloader(probe.decoder());
    preloader.preload({{"tall.png", eng::Size()}});
    // No update has run since the first request, so tall.png is still on its way even if the
    // worker has already decoded it. The repeat is dropped, leaving two pictures to wait for
    // rather than three.
    preloader.preload({{"small.png", eng::Size()}, {"tall.png", eng::Size()}});
    waitForFinished(2);
    EXPECT_EQ(probe.decoded(), (std::vector<std::string>{path("tall.png"), path("small.png")}))
        << "a picture on its way is not asked for twice";
    std::vector<std::thread::id> threads = probe.threads();
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads[0], threads[1]);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST_F(TexturePreloaderTest, ALargePictureGoesUpABandAFrameAndIsCachedOnlyWhenWhole) {
    WorkerProbe probe;
    eng::TexturePreloader preloader(probe.decoder());
    preloader.preload({{"tall.png", eng::Size()}});
    waitForFinished(1);
    // The 300 rows go up as 128, 128 and 44, so two updates leave the texture unfinished and the
    // third completes it.
    for (int frame = 0; frame < 2; ++frame) {
        preloader.update(steady_clock::duration::zero());
        EXPECT_EQ(cache()->getTextureForKey("tall.png"), nullptr) << "frame " << frame;
    }
    preloader.update(steady_clock::duration::zero());
    ASSERT_NE(cache()->getTextureForKey("tall.png"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("tall.png")->getHeight(), 300);
    EXPECT_EQ(preloader.getPendingCount(), 0u);
}

TEST_F(TexturePreloaderTest, APictureAskedForIsFinishedAtOnceOrLeftToTheCallerWhenNotBegun) {
    WorkerProbe probe("tall");
    auto preloader = std::make_unique<eng::TexturePreloader>(probe.decoder());
    preloader->preload({{"tall.png", eng::Size()}, {"small.png", eng::Size()}});
    probe.waitForBegun(1);
    // The worker is held at tall.png, so small.png is certainly not begun and finishNow must
    // return without waiting for it.
    EXPECT_EQ(preloader->finishNow(path("small.png")), nullptr)
        << "queued behind another: the caller reads it";
    // Released while the main thread may already wait for it: either way it comes from the worker.
    std::thread releaser([&probe] { probe.release(); });
    eng::Texture2D* tall = preloader->finishNow(path("tall.png"));
    releaser.join();
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->getHeight(), 300) << "uploaded whole";
    EXPECT_EQ(cache()->getTextureForKey("tall.png"), tall);
    EXPECT_EQ(preloader->getPendingCount(), 0u);
    EXPECT_EQ(preloader->finishNow(path("missing.png")), nullptr);
    // Destroying the preloader joins its worker, so the list of decoded pictures is final when it
    // is checked.
    preloader.reset();
    EXPECT_EQ(probe.decoded(), std::vector<std::string>{path("tall.png")})
        << "the one left to the caller is never read";
}

TEST_F(TexturePreloaderTest,
       CachedPicturesAreNotReadAgainAndForgottenOnesAreNotTakenEvenFromTheWorkersHands) {
    WorkerProbe probe("tall");
    auto preloader = std::make_unique<eng::TexturePreloader>(probe.decoder());
    // Put in the cache directly, so the preload that follows finds it there and queues nothing.
    ASSERT_NE(cache()->addImage("small.png"), nullptr);
    preloader->preload({{"small.png", eng::Size()}});
    EXPECT_EQ(preloader->getPendingCount(), 0u);

    testing_support::writeRgbaPng(_folder + "/other.png", 2, 2, std::vector<uint8_t>(16, 90));
    preloader->preload({{"tall.png", eng::Size()}, {"other.png", eng::Size()}});
    probe.waitForBegun(1);
    // Called with tall.png held in the decoder and other.png still queued, to cover both states at
    // once.
    preloader->forget();
    EXPECT_EQ(preloader->getPendingCount(), 0u);
    probe.release();
    // The forgotten picture is still decoded to its end and still wakes the main loop; only its
    // result is thrown away.
    waitForFinished(1);
    preloader->update(steady_clock::duration::zero());
    EXPECT_EQ(cache()->getTextureForKey("tall.png"), nullptr) << "in the worker's hands at the forget";
    EXPECT_EQ(preloader->getPendingCount(), 0u);

    // Asked for again, it is read again.
    preloader->preload({{"tall.png", eng::Size()}});
    // The second finish counted in this test: the first was the decode that was forgotten.
    waitForFinished(2);
    EXPECT_NE(preloader->finishNow(path("tall.png")), nullptr);
    preloader.reset();
    EXPECT_EQ(probe.decoded(), (std::vector<std::string>{path("tall.png"), path("tall.png")}))
        << "the queued one was dropped at the forget";
}

TEST_F(TexturePreloaderTest, TheWorkerIsStoppedAndJoinedWhenThePreloaderGoes) {
    WorkerProbe probe("tall");
    auto preloader = std::make_unique<eng::TexturePreloader>(probe.decoder());
    preloader->preload({{"tall.png", eng::Size()}, {"small.png", eng::Size()}});
    probe.waitForBegun(1);
    // Empties the queue before the worker is let go; otherwise it could begin small.png before the
    // preloader is destroyed.
    preloader->forget();
    probe.release();
    preloader.reset();
    EXPECT_TRUE(probe.workerEnded()) << "no worker outlives its preloader";
    EXPECT_EQ(probe.decoded(), std::vector<std::string>{path("tall.png")});
    EXPECT_EQ(eng::MainThreadQueue::shared().getPendingCount(), 0u);
}

TEST_F(TexturePreloaderTest, PixelsReadAheadAreHandedOnceToTheirReaderAndNeverCached) {
    eng::TexturePreloader& preloader = eng::TexturePreloader::shared();
    // The third field asks for the pixels alone, to be fetched through readPixels or takePixels.
    preloader.preload({{"small.png", eng::Size(), true}});
    waitForFinished(1);
    preloader.update(steady_clock::duration::zero());
    EXPECT_EQ(preloader.getPendingCount(), 0u);
    eng::RefPtr<eng::Image> pixels = cache()->readPixels("small.png");
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->getWidth(), 4);
    EXPECT_EQ(pixels->getData()[0], testing_support::kQuadrantColours[0][0]);
    EXPECT_EQ(cache()->getTextureForKey("small.png"), nullptr) << "pixels make no texture";
    EXPECT_FALSE(preloader.takePixels(path("small.png"))) << "handed over once";

    // Not read ahead, or forgotten: read on the spot, each reader its own copy.
    preloader.preload({{"small.png", eng::Size(), true}});
    // Waiting for the second finish makes sure the pixels are ready, so that the forget below
    // drops a finished result and not a queued request.
    waitForFinished(2);
    preloader.update(steady_clock::duration::zero());
    preloader.forget();
    eng::RefPtr<eng::Image> again = cache()->readPixels("small.png");
    ASSERT_TRUE(again);
    // The first image is still held here, so the two addresses can only differ if the second is a
    // separate object.
    EXPECT_NE(again.get(), pixels.get());
    EXPECT_EQ(again->getDataLen(), pixels->getDataLen());
    EXPECT_FALSE(cache()->readPixels("missing.png"));
}

TEST_F(TexturePreloaderTest, TheCacheRecordsEachPictureAskedForOnceWithItsDrawnSize) {
    // Cached before recording starts, to show that a request is noted even when the file is
    // already loaded.
    cache()->addImage("small.png");
    cache()->startRecording();
    cache()->addImage("small.png", eng::Size(2, 2));
    cache()->addImage("tall.png");
    cache()->addImage("small.png");
    cache()->addImage("missing.png");
    cache()->readPixels("small.png");
    std::vector<eng::PictureRequest> recorded = cache()->stopRecording();
    // Five requests leave three entries: the second one for the small.png texture is a repeat
    // though its size differs, and missing.png is not noted.
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0], eng::PictureRequest(path("small.png"), eng::Size(2, 2)));
    EXPECT_EQ(recorded[1], eng::PictureRequest(path("tall.png")));
    EXPECT_EQ(recorded[2], eng::PictureRequest(path("small.png"), eng::Size(), true)) << "pixels apart from textures";
    cache()->addImage("tall.png");
    EXPECT_TRUE(cache()->stopRecording().empty()) << "nothing is noted once recording stopped";
}

}  // namespace
