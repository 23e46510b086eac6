#pragma once
// Runs the frame loop: owns the scheduler, action manager and event dispatcher and shows one scene at a time.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static constexpr float kDefaultAnimationInterval = 1.0f / 60;

    // When a frame is drawn: every frame; only when something on screen can have changed in it (input, the
    // window, a scene switch, or any action, update, timer, sound end, download or handed-over task that ran);
    // or only when drawScene() is called (a headless host that looks at some frames).
    enum class DrawMode { kEveryFrame, kOnChange, kWhenAsked };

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

    // Shows the first scene; after end() it starts the director afresh. Takes effect in the next frame.
    void runWithScene(Scene* scene);
    // Shows the scene instead of the running one (a transition scene plays first). Takes effect at the
    // safe point of the next frame: the old scene exits and is cleaned up, the new one enters; at the end of
    // that frame the texture cache drops the textures only it still holds.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene.get(); }

    // One frame of dt seconds: work handed over by other threads runs first, then finished downloads and
    // sounds report back, then timers, actions, the pending scene switch and drawing; the autorelease pool is
    // drained last. While animation is stopped only the handed-over work and the pool are run.
    void mainLoop(float dt);
    void setDrawMode(DrawMode mode) { _drawMode = mode; }
    DrawMode getDrawMode() const { return _drawMode; }
    // Something the frame's own work does not see changed what the screen shows (input, the window was
    // exposed or resized): the next frame draws.
    void setNeedsDraw() { _changed = true; }
    // Whether the last mainLoop drew a frame, for the host to present.
    bool drewLastFrame() const { return _drewLastFrame; }
    // Seconds from the end of the last frame until the next one has work: 0 while anything moves, a finished
    // download waits to be called back or a draw is due; else the end of the soonest wait of an action, the next
    // timer or the next end of a sound the output does not announce; infinity when only input, the window or
    // another thread (a download ending among them) can change anything.
    double secondsUntilWork() const;
    // Time that went by without frames, as a host that slept until its next work counts it: waiting actions,
    // timers and sounds move on by it (nothing else was running).
    void passIdleTime(float seconds);
    // Draws the running scene with the renderer on a cleared frame; the host presents it.
    void drawScene();
    // Frames stop while the app is in the background and start again when it comes back.
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }
    // The time between frames the host should keep.
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }
    // Frames run so far, and of them those drawn.
    uint64_t getTotalFrames() const { return _totalFrames; }
    uint64_t getDrawnFrames() const { return _drawnFrames; }
    // The seconds the frames run so far took (simulated in headless runs); none count while stopped.
    double getTotalTime() const { return _totalTime; }

    // Asks the director to stop: at the next frame the running scene exits and is released, and isEnded()
    // turns true so that the host leaves its loop.
    void end() { _endRequested = true; }
    bool isEnded() const { return _ended; }
    // Ends as end() does, because the app cannot go on; the host tells the reason and fails the run.
    void endWithFailure(const std::string& reason) {
        _failure = reason;
        end();
    }
    // Why the app ended itself; empty when it did not fail.
    const std::string& getFailure() const { return _failure; }

private:
    Director();
    ~Director();
    void switchToNextScene();
    void purge();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    Renderer* _renderer = nullptr;
    Size _winSize{1280, 800};
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    bool _animating = true;
    DrawMode _drawMode = DrawMode::kEveryFrame;
    // Something changed since the last frame drawn; the first frame always draws.
    bool _changed = true;
    bool _drewLastFrame = false;
    float _animationInterval = kDefaultAnimationInterval;
    uint64_t _totalFrames = 0;
    uint64_t _drawnFrames = 0;
    double _totalTime = 0;
    bool _endRequested = false;
    bool _ended = false;
    std::string _failure;
    // A scene was replaced this frame: once it is gone, the texture cache lets go of what only it holds.
    bool _sceneLeft = false;
};

}  // namespace eng
