/*
 * Forwards what the host reports to the director's event dispatcher and to the application, if one
 * exists, before returning to the caller.
 */
#include "engine/platform/HostInput.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/time/Director.h"

namespace eng {

void sendTouch(EventTouch::EventCode code, int touchId, float windowX, float windowY) {
    Director* director = Director::getInstance();
    // Flips y about the window height: at height 600, a touch at y 100 becomes 500.
    Vec2 world(windowX, director->getWinSize().height - windowY);
    director->getEventDispatcher()->dispatchTouches(code, {{touchId, world}});
}

void sendBackKey() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(KeyCode::kBack, true);
    dispatcher->dispatchKey(KeyCode::kBack, false);
}

void sendEnterBackground() {
    // Touches are cancelled before the application hears of the background, so its handler runs
    // with them already ended.
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void sendEnterForeground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace eng
