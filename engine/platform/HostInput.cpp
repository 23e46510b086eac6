/*
 * Passes a host's input and life-cycle events to the shared Director's event dispatcher and to the
 * Application. Both application calls are skipped while no Application instance exists.
 */
#include "engine/platform/HostInput.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/time/Director.h"

namespace eng {

// Input is handled outside the frame's own work: the next frame draws what it changed.
void sendTouch(EventTouch::EventCode code, int touchId, float windowX, float windowY) {
    Director* director = Director::getInstance();
    director->setNeedsDraw();
    // Flips y against the window's height: with a height of 600, a touch 100 pixels below the top
    // edge becomes world y 500.
    Vec2 world(windowX, director->getWinSize().height - windowY);
    director->getEventDispatcher()->dispatchTouches(code, {{touchId, world}});
}

void sendBackKey() {
    Director::getInstance()->setNeedsDraw();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(KeyCode::kBack, true);
    dispatcher->dispatchKey(KeyCode::kBack, false);
}

void sendEnterBackground() {
    Director::getInstance()->setNeedsDraw();
    // Touches are cancelled before the application is told, so its background handler runs after
    // the cancellation.
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void sendEnterForeground() {
    Director::getInstance()->setNeedsDraw();
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace eng
