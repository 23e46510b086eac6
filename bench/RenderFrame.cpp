// One full-HD frame (a window-sized background and 80 rotated, tinted sprites) drawn through the
// engine's scene graph and renderer, against the same quads handed straight to SDL_RenderGeometry.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/DirectFrame.h"
#include "bench/RatioReporter.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 80;
constexpr int kSpriteSide = 128;

eng::Texture2D* patternTexture(int width, int height, bool alpha) {
    int bytesPerPixel = alpha ? 4 : 3;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * bytesPerPixel);
    // Mixing in i >> 9 changes the byte sequence every 512 bytes, where i * 7 alone would repeat
    // every 256: byte 0 is 0, while byte 512 is 3584 ^ 1, cut to 1. With alpha on, the fourth byte
    // of each pixel varies the same way.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 7) ^ (i >> 9));
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, alpha);
    return eng::Texture2D::createWithImage(&image);
}

// The textures and the scene both peers draw.
struct Frame {
    Frame() : canvas(kWidth, kHeight) {
        background = patternTexture(kWidth, kHeight, false);
        picture = patternTexture(kSpriteSide, kSpriteSide, true);
        scene = eng::Node::create();
        eng::Sprite* backdrop = eng::Sprite::createWithTexture(background.get());
        backdrop->setAnchorPoint(eng::Vec2(0, 0));
        scene->addChild(backdrop);
        for (int i = 0; i < kSprites; ++i) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(picture.get());
            // Ten sprites to a row: the last, i = 79, lands at x = 100 + 9 * 180 = 1720 and y =
            // 120 + 7 * 120 = 960.
            sprite->setPosition(100.0f + (i % 10) * 180, 120.0f + (i / 10) * 120);
            sprite->setRotation(i * 17.0f);
            // With i up to 79, green ends at 207, blue at 97 and opacity at 239, so the casts lose
            // nothing; from i = 96 the opacity would wrap to 0.
            sprite->setColor(eng::Color3B(255, static_cast<uint8_t>(128 + i), static_cast<uint8_t>(255 - i * 2)));
            sprite->setOpacity(static_cast<uint8_t>(160 + i));
            scene->addChild(sprite);
        }
        // Comes last, since it is given the scene with its sprites already attached.
        quads = std::make_unique<bench_support::DirectQuads>(scene.get(), kHeight);
    }
    ~Frame() {
        quads.reset();
        scene.reset();
        background.reset();
        picture.reset();
    }

    // Declared first, so it is built before the textures and outlives them.
    bench_support::SoftwareCanvas canvas;
    eng::RefPtr<eng::Texture2D> background;
    eng::RefPtr<eng::Texture2D> picture;
    eng::RefPtr<eng::Node> scene;
    std::unique_ptr<bench_support::DirectQuads> quads;
};

Frame& frame() {
    // Built on first use, as an argument, before either benchmark's drawing helper starts.
    static Frame shared;
    return shared;
}

void engineFrame(benchmark::State& state) { bench_support::drawWithEngine(state, frame().canvas, frame().scene.get()); }

void directFrame(benchmark::State& state) { bench_support::drawDirect(state, frame().canvas, *frame().quads); }

// The names must match those main passes to printRatio.
BENCHMARK(engineFrame)->Name("Engine")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(directFrame)->Name("Direct")->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Times of 3 ms and 2 ms print 1.500; above 1 the engine is slower.
    reporter.printRatio("engine/direct", "Engine", "Direct");
    return 0;
}
