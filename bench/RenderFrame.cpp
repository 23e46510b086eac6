// One full-HD frame (a window-sized background and 80 rotated, tinted sprites) drawn through the
// engine's scene graph and renderer, against the same quads handed straight to SDL_RenderGeometry.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "engine/scene/Node.h"
#include "engine/time/Director.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 80;
constexpr int kSpriteSide = 128;

eng::Texture2D* patternTexture(int width, int height, bool alpha) {
    int bytesPerPixel = alpha ? 4 : 3;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * bytesPerPixel);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 7) ^ (i >> 9));
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, alpha);
    return eng::Texture2D::createWithImage(&image);
}

// The canvas, the textures and the scene both peers draw.
struct Frame {
    Frame()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(sdl) {
        eng::Director::getInstance()->setRenderer(&renderer);
        background = patternTexture(kWidth, kHeight, false);
        picture = patternTexture(kSpriteSide, kSpriteSide, true);
        scene = eng::Node::create();
        eng::Sprite* backdrop = eng::Sprite::createWithTexture(background.get());
        backdrop->setAnchorPoint(eng::Vec2(0, 0));
        scene->addChild(backdrop);
        for (int i = 0; i < kSprites; ++i) {
            eng::Sprite* sprite = eng::Sprite::createWithTexture(picture.get());
            sprite->setPosition(100.0f + (i % 10) * 180, 120.0f + (i / 10) * 120);
            sprite->setRotation(i * 17.0f);
            sprite->setColor(eng::Color3B(255, static_cast<uint8_t>(128 + i), static_cast<uint8_t>(255 - i * 2)));
            sprite->setOpacity(static_cast<uint8_t>(160 + i));
            scene->addChild(sprite);
        }
        buildDirectQuads();
    }
    ~Frame() {
        scene.reset();
        background.reset();
        picture.reset();
        eng::Director::getInstance()->setRenderer(nullptr);
    }

    // The vertices a hand-written renderer would send, computed once.
    void buildDirectQuads() {
        addQuad(backgroundVertices, backgroundIndices, 0, 0, kWidth, kHeight, 0, SDL_Color{255, 255, 255, 255});
        for (int i = 0; i < kSprites; ++i) {
            SDL_Color tint{255, static_cast<uint8_t>(128 + i), static_cast<uint8_t>(255 - i * 2),
                           static_cast<uint8_t>(160 + i)};
            float centreX = 100.0f + (i % 10) * 180;
            float centreY = kHeight - (120.0f + (i / 10) * 120);
            addQuad(spriteVertices, spriteIndices, centreX, centreY, kSpriteSide, kSpriteSide, i * 17.0f, tint);
        }
    }
    static void addQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, float x, float y, float w,
                        float h, float degrees, SDL_Color colour) {
        bool centred = degrees != 0 || w != kWidth;
        float radians = degrees * 3.14159265f / 180;
        float c = std::cos(radians);
        float s = std::sin(radians);
        int first = static_cast<int>(vertices.size());
        const float corners[4][4] = {{0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 1, 0}};
        for (const auto& corner : corners) {
            float dx = (centred ? corner[0] - 0.5f : corner[0]) * w;
            float dy = (centred ? corner[1] - 0.5f : corner[1]) * h;
            vertices.push_back(SDL_Vertex{SDL_FPoint{x + c * dx - s * dy, y + s * dx + c * dy}, colour,
                                          SDL_FPoint{corner[2], corner[3]}});
        }
        for (int k : {0, 1, 2, 2, 1, 3}) indices.push_back(first + k);
    }

    SDL_Surface* surface;
    SDL_Renderer* sdl;
    eng::Renderer renderer;
    eng::RefPtr<eng::Texture2D> background;
    eng::RefPtr<eng::Texture2D> picture;
    eng::RefPtr<eng::Node> scene;
    std::vector<SDL_Vertex> backgroundVertices, spriteVertices;
    std::vector<int> backgroundIndices, spriteIndices;
};

Frame& frame() {
    static Frame shared;
    return shared;
}

void engineFrame(benchmark::State& state) {
    Frame& f = frame();
    for (auto _ : state) {
        f.renderer.beginFrame(eng::Color4B(0, 0, 0, 255));
        f.scene->visit(f.renderer, eng::AffineTransform::identity());
        f.renderer.flush();
        SDL_RenderFlush(f.sdl);
    }
}

void directFrame(benchmark::State& state) {
    Frame& f = frame();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(f.sdl, 0, 0, 0, 255);
        SDL_RenderClear(f.sdl);
        SDL_RenderGeometry(f.sdl, f.background->getSdlTexture(), f.backgroundVertices.data(),
                           static_cast<int>(f.backgroundVertices.size()), f.backgroundIndices.data(),
                           static_cast<int>(f.backgroundIndices.size()));
        SDL_RenderGeometry(f.sdl, f.picture->getSdlTexture(), f.spriteVertices.data(),
                           static_cast<int>(f.spriteVertices.size()), f.spriteIndices.data(),
                           static_cast<int>(f.spriteIndices.size()));
        SDL_RenderFlush(f.sdl);
    }
}

BENCHMARK(engineFrame)->Name("Engine")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(directFrame)->Name("Direct")->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.seconds("Engine") > 0 && reporter.seconds("Direct") > 0) {
        std::printf("engine/direct ratio: %.3f\n", reporter.seconds("Engine") / reporter.seconds("Direct"));
    }
    return 0;
}
