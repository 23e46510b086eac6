// The touch object's alpha probe (one pixel drawn into a render texture and read back) on a 512 x 512 sprite
// with two children, against reading the same pixel from the decoded picture in memory.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "TARVO/touch/TARVO_TouchObject.h"
#include "bench/RatioReporter.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/time/Director.h"

namespace {

constexpr int kSide = 512;
constexpr int kChildSide = 64;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

std::vector<uint8_t> patternPixels(int side) {
    std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4);
    // The product alone repeats every 256 bytes; the shifted index changes the pattern every 512.
    // Byte 0 is 0, while byte 512 is 0 ^ 1 = 1.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 7) ^ (i >> 9));
    return pixels;
}

// The window, the picture and the touch object both peers read.
struct Probe {
    Probe()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(sdl) {
        eng::Director::getInstance()->setRenderer(&renderer);
        std::vector<uint8_t> pixels = patternPixels(kSide);
        image.initWithRawData(pixels.data(), pixels.size(), kSide, kSide, true);
        object = TARVO_TouchObject::createWithTexture(eng::Texture2D::createWithImage(&image));
        std::vector<uint8_t> childPixels = patternPixels(kChildSide);
        eng::Image childImage;
        childImage.initWithRawData(childPixels.data(), childPixels.size(), kChildSide, kChildSide, true);
        // The upper child reaches no higher than 300 + 64 = 364 even if placed by its lower
        // corner, which stays below the probed points, whose y starts at 400.
        for (float place : {100.0f, 300.0f}) {
            eng::Sprite* child = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(&childImage));
            child->setPosition(place, place);
            object->addChild(child);
        }
        object->setPosition(640, 400);
        // The turn gives the probe a real transform to deal with; probed points are in node space,
        // so they need no change.
        object->setRotation(20);
    }
    ~Probe() {
        // Members are destroyed only after this body, so the object is let go here, while the
        // Director still has the renderer.
        object.reset();
        eng::Director::getInstance()->setRenderer(nullptr);
    }

    // Declaration order matters: sdl is built from surface, and renderer from sdl.
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    eng::Renderer renderer;
    eng::Image image;
    eng::RefPtr<TARVO_TouchObject> object;
};

// Built on the first call and shared. Both benchmarks fetch it before their loops, so the setup is
// not timed.
Probe& probe() {
    static Probe shared;
    return shared;
}

// Node points over the picture, away from the children.
eng::Vec2 pointFor(int i) { return eng::Vec2(static_cast<float>(20 + i % 61), static_cast<float>(400 + i % 97)); }

void probeCall(benchmark::State& state) {
    Probe& p = probe();
    // Moves the point at each pass: 0 gives (20, 400), 61 gives (20, 461), and the pairs repeat
    // after 61 * 97 = 5917 passes.
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(p.object->getColorForPoint(pointFor(i++)));
}

void imageRead(benchmark::State& state) {
    Probe& p = probe();
    int i = 0;
    for (auto _ : state) {
        eng::Vec2 point = pointFor(i++);
        int row = kSide - 1 - static_cast<int>(point.y);  // node y counts up, image rows down
        // For point (20, 400) the row is 511 - 400 = 111, and the pixel starts at byte (111 * 512
        // + 20) * 4 = 227408.
        const uint8_t* rgba = p.image.getData() + (static_cast<size_t>(row) * kSide + static_cast<int>(point.x)) * 4;
        benchmark::DoNotOptimize(eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]));
    }
}

// These names are the keys main passes to printRatio, so they must change together.
BENCHMARK(probeCall)->Name("Probe")->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(imageRead)->Name("ImageRead")->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Needs the results of both benchmarks, so it comes after the run.
    reporter.printRatio("alpha probe/image read", "Probe", "ImageRead", 1);
    return 0;
}
