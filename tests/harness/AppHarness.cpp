/*
 * Drives the director by calling its main loop directly, so simulated time passes only in the
 * methods that step frames. The plain touch and key methods just send an event and run no frame,
 * so a test steps afterwards to see what the event led to. The canvas is built before the
 * constructor's body and destroyed after the destructor's, so the director has a renderer from the
 * first frame to the last.
 */
#include "tests/harness/AppHarness.h"

#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Display.h"
#include "engine/platform/HostInput.h"
#include "engine/time/Director.h"

namespace testing_support {

AppHarness::AppHarness(int width, int height) : _canvas(width, height) {
    eng::AudioEngine::shared().start(eng::AudioEngine::Output::Silent);
}

AppHarness::~AppHarness() {
    eng::Director* director = eng::Director::getInstance();
    director->end();
    // This last pass after end() takes no simulated time and runs while _canvas still holds the
    // renderer.
    director->mainLoop(0);
    eng::AudioEngine::shared().end();
}

void AppHarness::runScene(eng::Scene* scene) {
    eng::Director* director = eng::Director::getInstance();
    // A director that has ended, as after an earlier harness in the same process, is started
    // afresh instead of having its scene replaced.
    if (director->getRunningScene() && !director->isEnded()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    stepFrames(1);
}

void AppHarness::stepFrames(int count) {
    for (int i = 0; i < count; ++i) eng::Director::getInstance()->mainLoop(kFrameSeconds);
}

// For example, 0.1 s gives 6 frames and 0.02 s (1.2 frames) gives 1; under half a frame runs none.
void AppHarness::advance(double seconds) { stepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

int AppHarness::framesDrawnIn(double seconds) {
    eng::Director* director = eng::Director::getInstance();
    const eng::Director::DrawMode mode = director->getDrawMode();
    director->setDrawMode(eng::Director::DrawMode::kOnChange);
    // Takes the redraw that the change of mode may cause, so it can't add to the count.
    stepFrames(1);
    int drawn = 0;
    for (long i = std::lround(seconds / kFrameSeconds); i > 0; --i) {
        director->mainLoop(kFrameSeconds);
        if (director->drewLastFrame()) ++drawn;
    }
    director->setDrawMode(mode);
    return drawn;
}

void AppHarness::touchDown(int touchId, float x, float y) { eng::sendTouch(eng::EventTouch::EventCode::kBegan, touchId, x, y); }

void AppHarness::touchMove(int touchId, float x, float y) { eng::sendTouch(eng::EventTouch::EventCode::kMoved, touchId, x, y); }

void AppHarness::touchUp(int touchId, float x, float y) { eng::sendTouch(eng::EventTouch::EventCode::kEnded, touchId, x, y); }

void AppHarness::tap(float x, float y) {
    touchDown(0, x, y);
    stepFrames(3);
    // No frame follows the lift; the caller steps one to see its effect.
    touchUp(0, x, y);
}

void AppHarness::keyBack() { eng::sendBackKey(); }

bool AppHarness::saveScreenshot(const std::string& path, std::string* error) {
    return _canvas.display().saveFrame(path, error);
}

}  // namespace testing_support
