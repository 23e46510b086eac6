#pragma once
// The tour of the memory and switch benchmarks: the splash, the menu, the store, the info panel and each game with
// its way back, run on a host in this process. In each scene it prints the peak resident memory against the
// decoded size of the textures that scene's nodes hold; windowed, it also times every switch.
// Each scene's peak is the kernel's high-water mark, reset once the scene has come in. The textures counted are
// those of its sprites, labels, nine-slice sprites, batches and render textures; the splash logo's atlas, drawn
// by its skeleton node, is not among them.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>

#include "TARVO/engagement/TARVO_Store_Panel.h"
#include "TARVO/frame/TARVO_Splash.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "desktop/Host.h"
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

namespace scene_tour {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr double kFrame = 1.0 / 60;
constexpr double kMb = 1024.0 * 1024.0;

inline long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// From here on VmHWM is the peak of what follows.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline eng::Texture2D* textureOf(eng::Node* node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) return sprite->getTexture();
    if (auto* label = dynamic_cast<eng::Label*>(node)) return label->getTexture();
    if (auto* nineSlice = dynamic_cast<eng::NineSliceSprite*>(node)) return nineSlice->getTexture();
    if (auto* batch = dynamic_cast<eng::SpriteBatchNode*>(node)) return batch->getTexture();
    if (auto* target = dynamic_cast<eng::RenderTexture*>(node)) return target->getTexture();
    return nullptr;
}

inline void collectTextures(eng::Node* node, std::unordered_set<eng::Texture2D*>* textures) {
    if (eng::Texture2D* texture = textureOf(node)) textures->insert(texture);
    for (eng::Node* child : node->getChildren()) collectTextures(child, textures);
}

// Decoded bytes of the textures the running scene's nodes hold, each counted once.
inline size_t sceneTextureBytes() {
    std::unordered_set<eng::Texture2D*> textures;
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) collectTextures(scene, &textures);
    size_t bytes = 0;
    for (eng::Texture2D* texture : textures) bytes += texture->getDecodedBytes();
    return bytes;
}

template <typename Page>
inline Page* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Page*>(scene->getChildren().front());
}

// The page is running and takes input: its curtain is open.
template <typename Page>
inline bool pageIsIn() {
    return runningPage<Page>() != nullptr && eng::Director::getInstance()->getEventDispatcher()->isEnabled();
}

inline bool menuIsIn() {
    MenuScene* menu = runningPage<MenuScene>();
    return menu != nullptr && menu->getMenuState() == MENU_MAIN &&
           eng::Director::getInstance()->getEventDispatcher()->isEnabled();
}

class Tour {
public:
    // `memoryName` names the memory ratio lines; with `timesSwitches` each switch also prints its longest
    // frame (meaningful in a window only, where frames take real time).
    Tour(desktop::Host& host, std::string memoryName, bool timesSwitches)
        : _host(host), _memoryName(std::move(memoryName)), _timesSwitches(timesSwitches) {}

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
        std::printf("%s/textures ratio (%s): %.2f\n", _memoryName.c_str(), name.c_str(),
                    textures > 0 ? peak * kMb / textures : 0.0);
        std::fflush(stdout);
    }

    // A finger held down for a few frames, then lifted by release.
    void press(float x, float y) {
        _host.touch(eng::EventTouch::EventCode::kBegan, 0, x, y);
        _host.advance(0.05);
    }
    void release(float x, float y) { _host.touch(eng::EventTouch::EventCode::kEnded, 0, x, y); }

    desktop::Host& host() { return _host; }

    // Does what starts the switch, then runs frames until it has arrived and for `settle` seconds more; prints
    // the longest frame of the way (the first one together with the start) against a frame at 60 Hz. False when
    // it did not arrive within ten seconds.
    bool timeSwitch(const std::string& name, const std::function<void()>& start, const std::function<bool()>& arrived,
                    double settle = 0) {
        using Clock = std::chrono::steady_clock;
        double longest = 0;
        Clock::time_point before = Clock::now();
        start();
        double waited = 0;
        for (bool came = false; !came || settle > 0; waited += kFrame) {
            if (came) settle -= kFrame;
            if (waited > 10 || !_host.advance(kFrame)) return false;
            const Clock::time_point after = Clock::now();
            longest = std::max(longest, std::chrono::duration<double>(after - before).count());
            before = after;
            came = came || arrived();
        }
        if (_timesSwitches) {
            std::printf("switch-stall/frame ratio (%s): %.2f\n", name.c_str(), longest / kFrame);
            std::fflush(stdout);
        }
        return true;
    }

private:
    desktop::Host& _host;
    std::string _memoryName;
    bool _timesSwitches;
};


namespace tour_detail {

// A panel of the type stands on the running page and takes touches.
template <typename Panel>
bool panelIsIn() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return false;
    for (eng::Node* child : scene->getChildren().front()->getChildren()) {
        if (dynamic_cast<Panel*>(child) != nullptr) return eng::Director::getInstance()->getEventDispatcher()->isEnabled();
    }
    return false;
}

// A window point (from the top-left) of the node's middle.
inline eng::Vec2 windowPointOf(eng::Node* node) {
    const eng::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    return eng::Vec2(world.x, eng::Director::getInstance()->getWinSize().height - world.y);
}

inline TARVO_KidsControlPopUp* runningGate() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return nullptr;
    for (eng::Node* child : scene->getChildren().front()->getChildren()) {
        if (auto* gate = dynamic_cast<TARVO_KidsControlPopUp*>(child)) return gate;
    }
    return nullptr;
}

// Taps the menu's settings button and waits until its gate stands and a grown-up has read the sum.
inline bool openGateOfSettings(Tour& tour) {
    const eng::Vec2 settings = windowPointOf(runningPage<MenuScene>()->getChildByName("settings"));
    tour.press(settings.x, settings.y);
    tour.release(settings.x, settings.y);
    auto opened = [] {
        return runningGate() != nullptr && eng::Director::getInstance()->getEventDispatcher()->isEnabled();
    };
    if (!tour.runUntil(opened, 5)) return false;
    // Long after its panel came in.
    tour.runUntil([] { return false; }, 2);
    return true;
}

// Where the button of the sum's answer is.
inline eng::Vec2 rightAnswerOfGate() {
    TARVO_KidsControlPopUp* gate = runningGate();
    int first = 0;
    int second = 0;
    std::sscanf(gate->getSumLabel()->getString().c_str(), "%d + %d", &first, &second);
    for (eng::Node* child : gate->getPanel()->getChildren()) {
        const bool answer = dynamic_cast<TARVO_Button*>(child) != nullptr && child->getTag() == first + second;
        if (answer) return windowPointOf(child);
    }
    return eng::Vec2();
}

}  // namespace tour_detail

// Into the game and back, each way timed; the second trip is the one whose pictures were read ahead.
template <typename Page>
bool playGame(Tour& tour, const std::string& name, GameManager::SceneTypes type, bool measuresMemory) {
    for (const char* trip : {" (first)", ""}) {
        auto leaveMenu = [type] { runningPage<MenuScene>()->runScene(type, true, TARVO_PageLayer::TRANSITION_CURTAIN); };
        if (runningPage<MenuScene>() == nullptr || !tour.timeSwitch("menu to " + name + trip, leaveMenu, pageIsIn<Page>)) {
            return false;
        }
        if (measuresMemory) tour.measure(name, 5);
        measuresMemory = false;
        auto leaveGame = [] {
            runningPage<Page>()->runScene(GameManager::SCENE_MENU, true, TARVO_PageLayer::TRANSITION_CURTAIN);
        };
        if (!tour.timeSwitch(name + " to menu" + trip, leaveGame, menuIsIn)) return false;
    }
    tour.measure("menu after " + name, 2);
    return true;
}

// The splash, the menu, the store and the info panel, then each game twice.
inline bool playTour(Tour& tour) {
    // The launch has only asked for the splash; it runs from the first frame.
    tour.measure("splash", 15, [] {
        return eng::Director::getInstance()->getRunningScene() == nullptr || runningPage<TARVO_Splash>() != nullptr;
    });
    if (!tour.runUntil(menuIsIn, 10)) return false;
    tour.measure("menu", 3);
    // The floor: the longest frame of a second in which nothing switches.
    if (!tour.timeSwitch("menu at rest", [] {}, [] { return true; }, 1)) return false;
    // The more-games button; the store stands once its panel takes touches.
    auto storeIsIn = [] { return tour_detail::panelIsIn<TARVO_Store_Panel>(); };
    tour.press(1200, 60);
    if (!tour.timeSwitch("store", [&tour] { tour.release(1200, 60); }, storeIsIn, 1)) return false;
    tour.measure("store", 3);
    tour.host().keyBack();
    if (!tour.runUntil(menuIsIn, 5)) return false;
    // The settings button opens the gate; a grown-up answers a moment later, and the panel opens on the answer.
    if (!tour_detail::openGateOfSettings(tour)) return false;
    const eng::Vec2 answer = tour_detail::rightAnswerOfGate();
    tour.press(answer.x, answer.y);
    auto infoIsIn = [] { return tour_detail::panelIsIn<TARVO_InfoLayer>(); };
    if (!tour.timeSwitch("info panel", [&] { tour.release(answer.x, answer.y); }, infoIsIn, 1)) return false;
    tour.host().keyBack();
    if (!tour.runUntil(menuIsIn, 5)) return false;
    GameManager* game = GameManager::sharedInstance();
    game->setMemory_nop(1);
    game->setMemory_difficulty(4);
    game->setKey(1);
    return playGame<MemoryScene>(tour, "memory", GameManager::SCENE_MEMORY, true) &&
           playGame<PaintScene>(tour, "paint", GameManager::SCENE_PAINT, true) &&
           playGame<StickersScene>(tour, "stickers", GameManager::SCENE_STICKERS, true) &&
           playGame<MusicScene>(tour, "music", GameManager::SCENE_MUSIC, true);
}

}  // namespace scene_tour
