#include "engine/time/Director.h"

#include <algorithm>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePreloader.h"
#include "engine/scene/Scene.h"
#include "engine/time/ActionManager.h"
#include "engine/time/MainThreadQueue.h"
#include "engine/time/Scheduler.h"
#include "engine/time/transitions/TransitionScene.h"

namespace eng {

namespace {
// Of a 16.7 ms frame: what pictures read ahead may take for their upload.
constexpr std::chrono::milliseconds kPictureUploadBudget(4);
}  // namespace

Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    if (_endRequested) purge();
    _ended = false;
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene != nullptr) _nextScene = scene;
}

void Director::mainLoop(float dt) {
    _drewLastFrame = false;
    _changed |= MainThreadQueue::shared().drain();
    if (_endRequested) {
        purge();
    } else if (_animating && !_ended) {
        _changed |= HttpClient::shared().poll();
        // Pictures read ahead change nothing on screen until a page takes them.
        TexturePreloader::shared().update(kPictureUploadBudget);
        _changed |= AudioEngine::shared().update(dt);
        _changed |= _scheduler->update(dt);
        _changed |= _actionManager->update(dt);
        if (_nextScene) {
            switchToNextScene();
            _changed = true;
        }
        if (_drawMode == DrawMode::kEveryFrame || (_drawMode == DrawMode::kOnChange && _changed)) {
            drawScene();
            _drewLastFrame = true;
            _changed = false;
            ++_drawnFrames;
        }
        ++_totalFrames;
        _totalTime += dt;
    }
    AutoreleasePool::shared().drain();
    // Pictures of a scene that has gone are not kept for a return that may never come, the menu's neither: read
    // ahead while the curtain closes they make a return stall no longer than one that finds them cached (2.05
    // frames either way in bench_WindowedScenes), and kept they would cost a game 44 MB decoded and more in the
    // window (README, "Benchmarks").
    if (_sceneLeft) {
        _sceneLeft = false;
        TextureCache::getInstance()->removeUnusedTextures();
#if defined(__GLIBC__)
        // glibc keeps the freed pages of its heap resident; the pictures just freed go back to the system.
        malloc_trim(0);
#endif
    }
}

double Director::secondsUntilWork() const {
    if (_endRequested || MainThreadQueue::shared().getPendingCount() > 0) return 0;
    if (!_animating || _ended) return std::numeric_limits<double>::infinity();
    // A download in flight is no work: its end wakes the loop, and the next frame calls it back. Pictures read
    // ahead go up a band a frame; the worker wakes the loop for each one it has decoded.
    if (_drawMode == DrawMode::kEveryFrame || _changed || _nextScene || HttpClient::shared().hasAnswers() ||
        TexturePreloader::shared().getWaitingCount() > 0 || _scheduler->hasRunningUpdates()) {
        return 0;
    }
    return std::min({_actionManager->secondsUntilChange(), _scheduler->secondsUntilNextTimer(),
                     AudioEngine::shared().secondsUntilNextEnd()});
}

void Director::passIdleTime(float seconds) {
    if (!_animating || _ended || seconds <= 0) return;
    _totalTime += seconds;
    _changed |= AudioEngine::shared().update(seconds);
    _changed |= _scheduler->update(seconds);
    _changed |= _actionManager->update(seconds);
}

void Director::drawScene() {
    if (_renderer == nullptr) return;
    _renderer->beginFrame(Color4B(0, 0, 0, 255));
    if (_runningScene) _runningScene->visit(*_renderer, AffineTransform::identity());
    _renderer->flush();
}

// A transition takes over the scene it leaves, and its incoming scene entered when the transition
// started; so the leaving scene only exits here when no transition took it over, and the incoming one
// only enters when it is not running yet.
void Director::switchToNextScene() {
    RefPtr<Scene> leaving = _runningScene;
    _runningScene = _nextScene;
    _nextScene.reset();
    _sceneLeft = leaving.get() != nullptr;
    auto* transition = dynamic_cast<TransitionScene*>(_runningScene.get());
    bool takenOver = transition != nullptr && transition->getOutScene() == leaving.get();
    if (leaving && !takenOver) {
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        leaving->cleanup();
    }
    if (!_runningScene->isRunning()) _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::purge() {
    _endRequested = false;
    _ended = true;
    _nextScene.reset();
    if (!_runningScene) return;
    RefPtr<Scene> leaving = _runningScene;
    _runningScene.reset();
    leaving->onExitTransitionDidStart();
    leaving->onExit();
    leaving->cleanup();
}

}  // namespace eng
