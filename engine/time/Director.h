#pragma once
// Runs the frame loop: owns the scheduler, action manager and event dispatcher and shows one scene at a time.
#include <memory>

#include "engine/math/Size.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // The renderer frames are drawn with; owned by the host. Null draws nothing.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // The window size in pixels; every screen lays itself out from it.
    void setWinSize(const Size& size) { _winSize = size; }
    const Size& getWinSize() const { return _winSize; }

    Scene* getRunningScene() const { return _runningScene; }

private:
    Director();
    ~Director();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    Renderer* _renderer = nullptr;
    Size _winSize{1280, 800};
    Scene* _runningScene = nullptr;
};

}  // namespace eng
