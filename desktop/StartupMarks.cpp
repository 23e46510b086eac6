#include "desktop/StartupMarks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/menu/MenuScene.h"

namespace desktop {

namespace {

void printMark(const char* name) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::printf("startup-mark %s %.6f\n", name, seconds);
    std::fflush(stdout);
}

// The splash and its fade are gone, the main page has come in and input is on: a tap on a game button is handled.
bool menuTakesTouches() {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* running = director->getRunningScene();
    if (running == nullptr || running->getChildren().empty() || !director->getEventDispatcher()->isEnabled()) {
        return false;
    }
    auto* menu = dynamic_cast<MenuScene*>(running->getChildren().front());
    return menu != nullptr && menu->getMenuState() == MENU_MAIN;
}

}  // namespace

StartupMarks::StartupMarks()
    : _firstFramePending(std::getenv("PEBBLETON_STARTUP_MARKS") != nullptr), _menuReadyPending(_firstFramePending) {}

void StartupMarks::frameEnded(bool shown) {
    if (_firstFramePending && shown) {
        printMark("first-frame");
        _firstFramePending = false;
    }
    if (!_firstFramePending && _menuReadyPending && menuTakesTouches()) {
        printMark("menu-ready");
        _menuReadyPending = false;
    }
}

}  // namespace desktop
