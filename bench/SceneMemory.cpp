// Peak resident memory of the program in each scene (splash, menu, store, the four games, and the menu again after
// each game) against the decoded size of the textures that scene's nodes hold. The host runs headless in this
// process, as `pebbleton --headless` does (SDL's software renderer keeps every texture in the process's memory),
// but with the real mixer, so decoded sounds count as in the windowed program.
// Each scene's peak is the kernel's high-water mark, reset once the scene has come in. The textures counted are
// those of its sprites, labels, nine-slice sprites, batches and render textures; the splash logo's atlas, drawn
// by its skeleton node, is not among them.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "TARVO/frame/TARVO_Splash.h"
#include "desktop/Host.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/time/Director.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SpriteBatchNode.h"
#include "game/GameManager.h"
#include "game/memory/MemoryScene.h"
#include "game/menu/MenuScene.h"
#include "game/music/MusicScene.h"
#include "game/paint/PaintScene.h"
#include "game/stickers/StickersScene.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr double kFrame = 1.0 / 60;
constexpr double kMb = 1024.0 * 1024.0;

long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// From here on VmHWM is the peak of what follows.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

eng::Texture2D* textureOf(eng::Node* node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) return sprite->getTexture();
    if (auto* label = dynamic_cast<eng::Label*>(node)) return label->getTexture();
    if (auto* nineSlice = dynamic_cast<eng::NineSliceSprite*>(node)) return nineSlice->getTexture();
    if (auto* batch = dynamic_cast<eng::SpriteBatchNode*>(node)) return batch->getTexture();
    if (auto* target = dynamic_cast<eng::RenderTexture*>(node)) return target->getTexture();
    return nullptr;
}

void collectTextures(eng::Node* node, std::unordered_set<eng::Texture2D*>* textures) {
    if (eng::Texture2D* texture = textureOf(node)) textures->insert(texture);
    for (eng::Node* child : node->getChildren()) collectTextures(child, textures);
}

// Decoded bytes of the textures the running scene's nodes hold, each counted once.
size_t sceneTextureBytes() {
    std::unordered_set<eng::Texture2D*> textures;
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) collectTextures(scene, &textures);
    size_t bytes = 0;
    for (eng::Texture2D* texture : textures) bytes += texture->getDecodedBytes();
    return bytes;
}

template <typename Page>
Page* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Page*>(scene->getChildren().front());
}

// The page is running and takes input: its curtain is open.
template <typename Page>
bool pageIsIn() {
    return runningPage<Page>() != nullptr && eng::Director::getInstance()->getEventDispatcher()->isEnabled();
}

bool menuIsIn() {
    MenuScene* menu = runningPage<MenuScene>();
    return menu != nullptr && menu->getMenuState() == MENU_MAIN &&
           eng::Director::getInstance()->getEventDispatcher()->isEnabled();
}

class Tour {
public:
    explicit Tour(desktop::Host& host) : _host(host) {}

    // Frames until the condition holds; false when it did not within the time.
    bool runUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += kFrame) {
            if (condition()) return true;
            if (!_host.advance(kFrame)) return false;
        }
        return condition();
    }

    // Runs the scene for the time (or while it lasts) and prints its figures.
    void measure(const std::string& name, double seconds, const std::function<bool()>& lasts = [] { return true; }) {
        resetPeak();
        size_t textures = 0;
        for (double ran = 0; ran < seconds && lasts(); ran += kFrame) {
            textures = std::max(textures, sceneTextureBytes());
            if (!_host.advance(kFrame)) break;
        }
        const double peak = statusKb("VmHWM") / 1024.0;
        const struct mallinfo2 heap = mallinfo2();
        std::printf("%-20s peak %6.1f MB (now: anonymous %6.1f, files %5.1f), C heap %6.1f MB, textures held %5.1f MB, "
                    "cached %5.1f MB\n",
                    (name + ":").c_str(), peak, statusKb("RssAnon") / 1024.0, statusKb("RssFile") / 1024.0,
                    (heap.uordblks + heap.hblkhd) / kMb, textures / kMb,
                    eng::TextureCache::getInstance()->getDecodedBytes() / kMb);
        std::printf("rss/textures ratio (%s): %.2f\n", name.c_str(), textures > 0 ? peak * kMb / textures : 0.0);
        std::fflush(stdout);
    }

    void tap(float x, float y) {
        _host.touch(eng::EventTouch::EventCode::kBegan, 0, x, y);
        _host.advance(0.05);
        _host.touch(eng::EventTouch::EventCode::kEnded, 0, x, y);
    }

    desktop::Host& host() { return _host; }

private:
    desktop::Host& _host;
};

template <typename Page>
bool playGame(Tour& tour, const std::string& name, GameManager::SceneTypes type) {
    MenuScene* menu = runningPage<MenuScene>();
    if (menu == nullptr) return false;
    menu->runScene(type, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    if (!tour.runUntil(pageIsIn<Page>, 10)) return false;
    tour.measure(name, 5);
    runningPage<Page>()->runScene(GameManager::SCENE_MENU, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    if (!tour.runUntil(menuIsIn, 10)) return false;
    tour.measure("menu after " + name, 2);
    return true;
}

bool playTour(Tour& tour) {
    // The launch has only asked for the splash; it runs from the first frame.
    tour.measure("splash", 15, [] {
        return eng::Director::getInstance()->getRunningScene() == nullptr || runningPage<TARVO_Splash>() != nullptr;
    });
    if (!tour.runUntil(menuIsIn, 10)) return false;
    tour.measure("menu", 3);
    tour.tap(1200, 60);  // the more-games button
    tour.host().advance(1.5);
    tour.measure("store", 3);
    tour.host().keyBack();
    if (!tour.runUntil(menuIsIn, 5)) return false;
    GameManager* game = GameManager::sharedInstance();
    game->setMemory_nop(1);
    game->setMemory_difficulty(4);
    game->setKey(1);
    return playGame<MemoryScene>(tour, "memory", GameManager::SCENE_MEMORY) &&
           playGame<PaintScene>(tour, "paint", GameManager::SCENE_PAINT) &&
           playGame<StickersScene>(tour, "stickers", GameManager::SCENE_STICKERS) &&
           playGame<MusicScene>(tour, "music", GameManager::SCENE_MUSIC);
}

}  // namespace

int main() {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pebbleton-scene-memory-" + std::to_string(getpid()));
    desktop::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.dataDir = data.string();
    // A closed loopback port: the launch's downloads fail at once, and the store shows its own pictures.
    options.serverUrl = "http://127.0.0.1:9/";
    options.seed = 7;
    // Sounds are decoded as the windowed program decodes them: the real mixer, started before the host (which
    // keeps an output already started), on SDL's dummy driver unless one is named outside.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    if (!eng::AudioEngine::shared().start(eng::AudioEngine::Output::Mixer, &error)) {
        std::fprintf(stderr, "scene memory: no mixer (%s)\n", error.c_str());
        return 1;
    }
    std::unique_ptr<desktop::Host> host = desktop::Host::create(options, &error);
    if (!host) {
        std::fprintf(stderr, "scene memory: %s\n", error.c_str());
        return 1;
    }
    std::printf("launched: resident %.1f MB (anonymous %.1f, files %.1f)\n", statusKb("VmRSS") / 1024.0,
                statusKb("RssAnon") / 1024.0, statusKb("RssFile") / 1024.0);
    Tour tour(*host);
    const bool toured = playTour(tour);
    host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (!toured) {
        std::fprintf(stderr, "scene memory: a scene did not come in\n");
        return 1;
    }
    return 0;
}
