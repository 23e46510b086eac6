// The busiest frame of the Stickers game at 2160 x 1080: the level's widest landscape part-way through a pan
// with its foreground and silhouettes, a piece dragged with its shadow and the 80 bubbles allowed at once,
// drawn by the engine's scene graph, against the same quads handed straight to SDL_RenderGeometry.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/stickers/BubbleObject.h"
#include "game/stickers/StickersScene.h"

namespace {

constexpr int kWidth = 2160;
constexpr int kHeight = 1080;

// Quads of one texture drawn one after the other.
struct Run {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct Frame {
    Frame()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(surface)),
          renderer(sdl) {
        eng::Director::getInstance()->setRenderer(&renderer);
        eng::Director::getInstance()->setWinSize(eng::Size(kWidth, kHeight));
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::Random::seed(7);
        GameManager* game = GameManager::sharedInstance();
        game->getDocument().load_file((std::string(PEBBLETON_ASSETS_DIR) + "/imageData.xml").c_str());
        game->setKey(1);
        scene = eng::Scene::create();
        page = StickersScene::create();
        if (!page) return;
        scene->addChild(page.get());
        page->setNewPositionCartina(eng::Vec2(-200, kHeight));
        // The tray, its items and its background at rest, as after their slide-in.
        for (eng::Node* child : page->getChildren()) {
            if (child->getPositionX() == kWidth) child->setPositionX(page->getTrayRect().getMinX());
        }
        page->takePiece(page->getWaitingPieces().front()->getfilename());
        Sticker* dragged = page->getCurrentDress();
        dragged->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        dragged->getShadow()->setOpacity(60);
        dragged->getShadow()->setColor(eng::Color3B(20, 20, 20));
        game->setCanCreateBubble(true);
        while (game->getBubbleNumber() < BubbleObject::kMaxBubbles) {
            page->createBolla(eng::Vec2(eng::Random::unit() * kWidth, eng::Random::unit() * kHeight));
        }
        collect(scene.get(), eng::AffineTransform::identity());
    }
    ~Frame() {
        scene.reset();
        page.reset();
        eng::Director::getInstance()->setRenderer(nullptr);
    }

    // The quads of the tree in drawing order, as a hand-written renderer would send them.
    void collect(eng::Node* node, const eng::AffineTransform& parent) {
        if (!node->isVisible()) return;
        const eng::AffineTransform transform = parent * node->getNodeToParentTransform();
        const std::vector<eng::Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], transform);
        if (auto* sprite = dynamic_cast<eng::Sprite*>(node); sprite != nullptr && sprite->getTexture() != nullptr) {
            addQuad(*sprite, transform);
        }
        for (; i < children.size(); ++i) collect(children[i], transform);
    }
    void addQuad(const eng::Sprite& sprite, const eng::AffineTransform& transform) {
        SDL_Texture* texture = sprite.getTexture()->getSdlTexture();
        if (runs.empty() || runs.back().texture != texture) runs.push_back(Run{texture, {}, {}});
        Run& run = runs.back();
        const eng::Rect& rect = sprite.getTextureRect();
        const float textureWidth = static_cast<float>(sprite.getTexture()->getWidth());
        const float textureHeight = static_cast<float>(sprite.getTexture()->getHeight());
        const eng::Color3B colour = sprite.getDisplayedColor();
        const SDL_Color tint{colour.r, colour.g, colour.b, sprite.getDisplayedOpacity()};
        const int first = static_cast<int>(run.vertices.size());
        // Bottom-left, bottom-right, top-left, top-right: the order in which SDL's software renderer sees an
        // upright quad as a copy instead of filling two large triangles.
        const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (const auto& corner : corners) {
            const eng::Vec2 at = transform.apply(eng::Vec2(corner[0] * rect.size.width, corner[1] * rect.size.height));
            const float u = (rect.origin.x + corner[0] * rect.size.width) / textureWidth;
            const float v = (rect.origin.y + (1 - corner[1]) * rect.size.height) / textureHeight;
            run.vertices.push_back(SDL_Vertex{SDL_FPoint{at.x, kHeight - at.y}, tint, SDL_FPoint{u, v}});
        }
        for (int k : {0, 1, 2, 2, 1, 3}) run.indices.push_back(first + k);
    }

    SDL_Surface* surface;
    SDL_Renderer* sdl;
    eng::Renderer renderer;
    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<StickersScene> page;
    std::vector<Run> runs;
};

Frame& frame() {
    static Frame shared;
    return shared;
}

void stickersFrame(benchmark::State& state) {
    Frame& f = frame();
    if (!f.page) state.SkipWithError("the Stickers level could not be built");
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
        for (const Run& run : f.runs) {
            SDL_RenderGeometry(f.sdl, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        SDL_RenderFlush(f.sdl);
    }
}

BENCHMARK(stickersFrame)->Name("StickersFrame")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(directFrame)->Name("Direct")->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.seconds("StickersFrame") > 0 && reporter.seconds("Direct") > 0) {
        std::printf("stickers-frame/direct ratio: %.3f\n",
                    reporter.seconds("StickersFrame") / reporter.seconds("Direct"));
    }
    return 0;
}
