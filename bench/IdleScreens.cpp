// What a still screen costs in a real window: the program's host runs in this process with a window on a private
// Xvfb, is brought to each idle screen (the main menu, a Memory grid dealt and at rest, a finished Memory grid
// under the winner's turning rays, an idle Paint page, a Stickers level at rest, Music between notes), and is
// timed there for ten seconds (the menu a second time while a request to the server waits for its answer): CPU
// seconds per wall second and frames drawn per second, as it runs (drawing only what changed) and against the
// same screen drawn at every frame, as the loop did before.
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchHost.h"
#include "desktop/Host.h"
#include "engine/input/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/memory/Card.h"
#include "game/memory/MemoryScene.h"
#include "game/menu/MenuScene.h"
#include "game/music/MusicScene.h"
#include "game/music/SoundObject.h"
#include "game/paint/PaintScene.h"
#include "game/stickers/StickersScene.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr double kMeasuredSeconds = 10;
// The loop of before draws at the frame rate whatever the screen; a few seconds show its cost.
constexpr double kEveryFrameSeconds = 4;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Page>
Page* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<Page*>(scene->getChildren().front());
}

template <typename Page>
bool pageIsIn() {
    return runningPage<Page>() != nullptr && eng::Director::getInstance()->getEventDispatcher()->isEnabled();
}

bool menuIsIn() {
    MenuScene* menu = runningPage<MenuScene>();
    return menu != nullptr && menu->getMenuState() == MENU_MAIN && pageIsIn<MenuScene>();
}

struct Cost {
    double cpuPerSecond;
    double framesPerSecond;
};

class Tour {
public:
    explicit Tour(desktop::Host& host) : _host(host) {}

    bool runUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.05) {
            if (condition()) return true;
            if (!_host.advance(0.05)) return false;
        }
        return condition();
    }

    // A child's tap at window pixels from the top-left.
    void tap(float x, float y) {
        _host.touch(eng::EventTouch::EventCode::kBegan, 0, x, y);
        _host.advance(0.05);
        _host.touch(eng::EventTouch::EventCode::kEnded, 0, x, y);
    }
    void tapOn(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        const eng::Vec2 at = node->getParent()->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMidY()));
        tap(at.x, kHeight - at.y);
    }

    // The screen's cost over the time, drawn as the director is set to.
    Cost cost(double seconds) {
        eng::Director* director = eng::Director::getInstance();
        const uint64_t frames = director->getDrawnFrames();
        const double cpu = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        _host.advance(seconds);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return {(cpuSeconds() - cpu) / wall, (director->getDrawnFrames() - frames) / wall};
    }

    // Prints the screen's ratios, then what drawing every frame costs on it.
    void measure(const std::string& scene) {
        eng::Director* director = eng::Director::getInstance();
        const Cost now = cost(kMeasuredSeconds);
        director->setDrawMode(eng::Director::DrawMode::kEveryFrame);
        const Cost before = cost(kEveryFrameSeconds);
        director->setDrawMode(eng::Director::DrawMode::kOnChange);
        std::printf("%-10s drawing what changed: %.4f of a core, %5.1f frames/s; every frame: %.3f of a core, "
                    "%5.1f frames/s\n",
                    (scene + ":").c_str(), now.cpuPerSecond, now.framesPerSecond, before.cpuPerSecond,
                    before.framesPerSecond);
        std::printf("idle-cpu/core ratio (%s): %.4f\n", scene.c_str(), now.cpuPerSecond);
        std::printf("idle-frames/second ratio (%s): %.2f\n", scene.c_str(), now.framesPerSecond);
        std::fflush(stdout);
    }

    desktop::Host& host() { return _host; }

private:
    desktop::Host& _host;
};

// Opens the game from the menu behind the curtain and lets its entry end.
template <typename Page>
Page* open(Tour& tour, GameManager::SceneTypes type) {
    if (!tour.runUntil(menuIsIn, 10)) return nullptr;
    runningPage<MenuScene>()->runScene(type, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    if (!tour.runUntil(pageIsIn<Page>, 10)) return nullptr;
    tour.host().advance(4);
    return runningPage<Page>();
}

template <typename Page>
bool backToMenu(Tour& tour) {
    runningPage<Page>()->runScene(GameManager::SCENE_MENU, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    return tour.runUntil(menuIsIn, 10);
}

bool playMemory(Tour& tour) {
    MemoryScene* memory = open<MemoryScene>(tour, GameManager::SCENE_MEMORY);
    if (memory == nullptr) return false;
    tour.measure("memory");
    // Each card with its twin, waiting for the pair's check.
    const std::vector<Card*>& cards = memory->getCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (cards[i]->getCardType() != cards[j]->getCardType() || cards[i]->getState() != CARD_COVERED) continue;
            tour.tapOn(cards[i]);
            tour.tapOn(cards[j]);
            tour.host().advance(1.5);
        }
    }
    if (!tour.runUntil([memory] { return memory->getGameState() == GAME_FINISHED; }, 5)) return false;
    tour.host().advance(3);
    tour.measure("memory-won");
    return backToMenu<MemoryScene>(tour);
}

// A loopback port that takes connections and never answers: a request to it stays in flight.
class SilentServer {
public:
    SilentServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(_socket, 4) == 0 &&
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/getAdv_xml.php";
        }
    }
    ~SilentServer() { close(_socket); }
    const std::string& url() const { return _url; }

private:
    int _socket;
    std::string _url;
};

// The main menu at rest while the ads' request waits for the server (its answer is not awaited here).
bool measureMenuWithADownload(Tour& tour) {
    SilentServer server;
    if (server.url().empty()) return false;
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setUrl(server.url());
    eng::HttpClient::shared().send(request);
    tour.host().advance(1);
    if (eng::HttpClient::shared().getPendingCount() == 0) return false;
    tour.measure("menu-download");
    return eng::HttpClient::shared().getPendingCount() > 0;
}

bool playTour(Tour& tour) {
    if (!tour.runUntil(menuIsIn, 30)) return false;
    tour.host().advance(2);
    tour.measure("menu");
    if (!measureMenuWithADownload(tour)) return false;
    GameManager* game = GameManager::sharedInstance();
    game->setMemory_nop(1);
    game->setMemory_difficulty(1);
    game->setKey(1);
    if (!playMemory(tour)) return false;
    if (open<PaintScene>(tour, GameManager::SCENE_PAINT) == nullptr) return false;
    tour.measure("paint");
    if (!backToMenu<PaintScene>(tour)) return false;
    if (open<StickersScene>(tour, GameManager::SCENE_STICKERS) == nullptr) return false;
    tour.measure("stickers");
    if (!backToMenu<StickersScene>(tour)) return false;
    MusicScene* music = open<MusicScene>(tour, GameManager::SCENE_MUSIC);
    if (music == nullptr) return false;
    tour.tapOn(music->getBars()[3]);
    tour.host().advance(3);
    tour.measure("music");
    return true;
}

}  // namespace

int main() {
    std::unique_ptr<bench_support::BenchHost> bench = bench_support::BenchHost::start(
        "idle screens", bench_support::BenchHost::Shows::kWindowOnOwnXvfb, kWidth, kHeight);
    if (!bench) return 1;
    Tour tour(bench->host());
    const bool toured = playTour(tour);
    bench.reset();
    if (!toured) {
        std::fprintf(stderr, "idle screens: a screen was not reached\n");
        return 1;
    }
    return 0;
}
