// A child's tap on the largest area of the colouring pages, from the touch to the repainted picture
// (the Paint scene's fill plus refreshing the texture of its picture sprite), against OpenCV's flood fill of
// the same area on the same page in the same run (4-connected, zero tolerance, 3 channels).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/paint/TARVO_BucketPaint.h"
#include "bench/RatioReporter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Display.h"
#include "engine/platform/HostInput.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/paint/PaintScene.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
// Both sides paint this colour, and PaintBench looks for its three bytes to tell whether the first
// tap landed.
const eng::Color3B kFill{220, 30, 40};

// The page and the dot whose area is the largest of all pages, found with OpenCV.
struct LargestArea {
    int page = 1;
    int column = 0;
    int row = 0;
    int pixels = 0;
};

// The Mat wraps the image's own pixels without copying them, so the image must outlive it and its
// rows must be packed without padding. Filling the Mat directly would change the image, which is
// why the fills work on clones.
cv::Mat pictureMat(eng::Image& image) {
    return cv::Mat(image.getHeight(), image.getWidth(), image.hasAlpha() ? CV_8UC4 : CV_8UC3, image.getData());
}

// Tries every dot of every page as a seed and keeps the one whose fill repaints the most pixels.
// Pages whose picture or dots do not load are skipped; pixels stays 0 when no dot was found at
// all.
LargestArea findLargestArea() {
    LargestArea best;
    for (int page = 1; page <= PaintScene::kPageCount; ++page) {
        std::string name = "dacolorare" + std::to_string(page);
        eng::Image picture;
        eng::Image dots;
        if (!picture.initWithImageFile(name + ".png") || !dots.initWithImageFile(name + "dots.png")) continue;
        TARVO_BucketPaint paint;
        paint.setup(picture.getData(), dots.getData(), picture.getWidth(), picture.getHeight(),
                    dots.getBytesPerPixel(), {}, true);
        for (const eng::Vec2& dot : paint.getDotsVector()) {
            // A fresh clone for each dot, as floodFill paints in place and the next dot must be
            // measured on the untouched page.
            cv::Mat work = pictureMat(picture).clone();
            int column = static_cast<int>(dot.x);
            int row = static_cast<int>(dot.y);
            int pixels = cv::floodFill(work, cv::Point(column, row), cv::Scalar(kFill.r, kFill.g, kFill.b), nullptr,
                                       cv::Scalar(), cv::Scalar(), 4);
            // Strictly greater, so of two dots in one area, which give equal counts, the first is
            // kept.
            if (pixels > best.pixels) best = {page, column, row, pixels};
        }
    }
    return best;
}

// The running Paint scene of the page on a headless 1280 x 800 frame.
struct PaintBench {
    // The order matters: the search path is set before files are loaded by bare name, and the page
    // is chosen before its key is set and its scene requested. A failed check ends the process, so
    // no caller gets a half-built bench.
    PaintBench() {
        std::string error;
        display = eng::Display::createHeadless(kWidth, kHeight, &error);
        if (display == nullptr) {
            std::fprintf(stderr, "no headless frame: %s\n", error.c_str());
            std::exit(1);
        }
        eng::Director* director = eng::Director::getInstance();
        director->setRenderer(&display->getRenderer());
        director->setWinSize(eng::Size(kWidth, kHeight));
        director->setAnimationInterval(1.0f / 60);
        eng::AudioEngine::shared().start(eng::AudioEngine::Output::Silent);
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore::setSharedFilePath((std::filesystem::temp_directory_path() / "pebbleton_bench.xml").string());
        std::vector<uint8_t> document = eng::FileUtils::getInstance()->getDataFromFile("imageData.xml");
        GameManager::sharedInstance()->getDocument().load_buffer(document.data(), document.size());

        area = findLargestArea();
        if (area.pixels == 0) {
            std::fprintf(stderr, "no colouring page among the assets\n");
            std::exit(1);
        }
        GameManager::sharedInstance()->setKey(area.page);
        director->runWithScene(GameManager::sharedInstance()->getScene(GameManager::SCENE_PAINT, false));
        // 120 steps of 1/60 s let two seconds of game time pass before the scene is looked up and
        // tapped.
        for (int frame = 0; frame < 120; ++frame) director->mainLoop(1.0f / 60);
        page = dynamic_cast<PaintScene*>(director->getRunningScene()->getChildren()[0]);
        if (page == nullptr) {
            std::fprintf(stderr, "the Paint scene could not be built\n");
            std::exit(1);
        }
        director->getEventDispatcher()->setEnabled(true);
        page->setCurrentColorIndex(0);
        page->setCurrentColor(kFill);
        eng::Image* buffer = page->getPictureBuffer();
        // Copied before the first tap, so that every restore brings back the unpainted page.
        pristine.assign(buffer->getData(), buffer->getData() + buffer->getDataLen());
        eng::Sprite* picture = page->getPictureSprite();
        // Aims at the pixel's centre. Picture rows count down from the top and node heights up
        // from the bottom: in a picture 600 high, row 100 becomes 600 - 100 - 0.5 = 499.5. This
        // relies on the sprite's content size being the picture's size in pixels.
        eng::Vec2 world = picture->convertToWorldSpace(
            eng::Vec2(area.column + 0.5f, picture->getContentSize().height - area.row - 0.5f));
        tapX = world.x;
        // World heights count up and touch positions down: on the 800-high frame, a world y of 500
        // is tapped at 300.
        tapY = kHeight - world.y;
        // One tap first, which must repaint the area.
        eng::sendTouch(eng::EventTouch::EventCode::kBegan, 0, tapX, tapY);
        eng::sendTouch(eng::EventTouch::EventCode::kEnded, 0, tapX, tapY);
        // With packed rows, a picture 1000 wide at 3 bytes per pixel has row 2, column 5 at byte
        // (2 * 1000 + 5) * 3 = 6015.
        const uint8_t* painted = buffer->getData() +
                                 (static_cast<size_t>(area.row) * buffer->getWidth() + area.column) * buffer->getBytesPerPixel();
        if (painted[0] != kFill.r || painted[1] != kFill.g || painted[2] != kFill.b) {
            std::fprintf(stderr, "the tap did not repaint the area\n");
            std::exit(1);
        }
    }

    // Also ends the tap's sound, as it has ended by a child's next tap: on the silent output no sound
    // ends without frames, and every tap sets the volume of each listed sound.
    void restorePicture() {
        // Without this the next tap would meet an area already in the fill colour. The copy needs
        // the buffer to keep the size it had when pristine was taken.
        std::memcpy(page->getPictureBuffer()->getData(), pristine.data(), pristine.size());
        TARVO_AudioEngine::sharedInstance()->stopAllEffects();
        // The timed loop runs no frames, so what the taps autorelease is let go here instead of
        // piling up over the iterations.
        eng::AutoreleasePool::shared().drain();
    }

    std::unique_ptr<eng::Display> display;
    LargestArea area;
    PaintScene* page = nullptr;
    std::vector<uint8_t> pristine;
    float tapX = 0;
    float tapY = 0;
};

// Built on the first call, which the benchmarks make before their timed loops, and never deleted,
// so references into it stay valid until the process ends.
PaintBench& bench() {
    static PaintBench* instance = new PaintBench();
    return *instance;
}

void BM_TapToFrame(benchmark::State& state) {
    PaintBench& paint = bench();
    for (auto _ : state) {
        state.PauseTiming();
        paint.restorePicture();
        state.ResumeTiming();
        eng::sendTouch(eng::EventTouch::EventCode::kBegan, 0, paint.tapX, paint.tapY);
        state.PauseTiming();
        // Sent with the clock stopped: only the began event is timed, but touch 0 must end before
        // the next iteration begins it again.
        eng::sendTouch(eng::EventTouch::EventCode::kEnded, 0, paint.tapX, paint.tapY);
        state.ResumeTiming();
    }
}

void BM_OpenCvFloodFill(benchmark::State& state) {
    PaintBench& paint = bench();
    eng::Image picture;
    // The bare name resolves through the search path set by PaintBench, so bench() has to be
    // called first.
    picture.initWithImageFile("dacolorare" + std::to_string(paint.area.page) + ".png");
    cv::Mat page = pictureMat(picture);
    cv::Mat work = page.clone();
    for (auto _ : state) {
        state.PauseTiming();
        // Size and type already match, so this reuses work's memory rather than allocating.
        page.copyTo(work);
        state.ResumeTiming();
        int painted = cv::floodFill(work, cv::Point(paint.area.column, paint.area.row),
                                    cv::Scalar(kFill.r, kFill.g, kFill.b), nullptr, cv::Scalar(), cv::Scalar(), 4);
        benchmark::DoNotOptimize(painted);
    }
}

constexpr int kRepetitions = 15;
constexpr double kSecondsPerRepetition = 0.3;

// Values set here take precedence over the command line's repetitions and minimum time. Fifteen
// repetitions of at least 0.3 s make about 4.5 s of measured time per benchmark, and the reporter
// receives only their aggregates.
void repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_TapToFrame)->Apply(repeated);
BENCHMARK(BM_OpenCvFloodFill)->Apply(repeated);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program's name, so a flag given by the user is parsed later and wins.
    args.insert(args.begin() + 1, interleave);
    int argCount = static_cast<int>(args.size());
    benchmark::Initialize(&argCount, args.data());
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // When a filter has left out both benchmarks, this call is the one that builds the scene.
    const LargestArea& area = bench().area;
    std::printf("largest area: page %d at (%d, %d), %d pixels\n", area.page, area.column, area.row, area.pixels);
    // The last two strings must match the names of the registered functions.
    reporter.printRatio("tap-to-frame/opencv", "BM_TapToFrame", "BM_OpenCvFloodFill");
    benchmark::Shutdown();
    return 0;
}
