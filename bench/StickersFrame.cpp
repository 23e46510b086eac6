// The busiest frame of the Stickers game at 2160 x 1080: the level's widest landscape part-way through a pan
// with its foreground and silhouettes, a piece dragged with its shadow and the 80 bubbles allowed at once,
// drawn by the engine's scene graph, against the same quads handed straight to SDL_RenderGeometry.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/DirectFrame.h"
#include "bench/RatioReporter.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/GameManager.h"
#include "game/stickers/BubbleObject.h"
#include "game/stickers/StickersScene.h"

namespace {

constexpr int kWidth = 2160;
constexpr int kHeight = 1080;

struct Frame {
    Frame() : canvas(kWidth, kHeight) {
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
        quads = std::make_unique<bench_support::DirectQuads>(scene.get(), kHeight);
    }
    ~Frame() {
        quads.reset();
        scene.reset();
        page.reset();
    }

    bench_support::SoftwareCanvas canvas;
    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<StickersScene> page;
    std::unique_ptr<bench_support::DirectQuads> quads;
};

Frame& frame() {
    static Frame shared;
    return shared;
}

void stickersFrame(benchmark::State& state) {
    Frame& f = frame();
    if (!f.page) {
        state.SkipWithError("the Stickers level could not be built");
        return;
    }
    bench_support::drawWithEngine(state, f.canvas, f.scene.get());
}

void directFrame(benchmark::State& state) {
    Frame& f = frame();
    if (!f.quads) {
        state.SkipWithError("the Stickers level could not be built");
        return;
    }
    bench_support::drawDirect(state, f.canvas, *f.quads);
}

BENCHMARK(stickersFrame)->Name("StickersFrame")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(directFrame)->Name("Direct")->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("stickers-frame/direct", "StickersFrame", "Direct");
    return 0;
}
