#pragma once
// A headless app for tests: the director on an off-screen frame of a window size, driven frame by frame on a
// simulated clock, with fingers and the back key in window pixels from the top-left and the frame's pixels.
#include <string>

#include "engine/math/Color4B.h"
#include "tests/harness/HeadlessCanvas.h"

namespace eng {
class Scene;
}

namespace testing_support {

class AppHarness {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Also starts the silent audio output, so sounds play for their real length on the simulated clock.
    AppHarness(int width, int height);
    // Ends the running scene and lets every object it held go.
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // Shows the scene (replacing the running one) and runs the frame in which it enters.
    void runScene(eng::Scene* scene);
    void stepFrames(int count);
    // Runs whole frames for the time, rounded to the nearest frame.
    void advance(double seconds);
    // Runs frames for the time as a window does, drawing only those in which something on screen can have
    // changed, and counts the frames drawn (the frame that switches the mode is not counted).
    int framesDrawnIn(double seconds);

    void touchDown(int touchId, float x, float y);
    void touchMove(int touchId, float x, float y);
    void touchUp(int touchId, float x, float y);
    // A press held for three frames, then lifted at the same place, as a child's quick tap.
    void tap(float x, float y);
    void keyBack();

    // The pixel of the last frame drawn, from the window's top-left.
    eng::Color4B pixelAt(int x, int y) { return _canvas.pixelAt(x, y); }
    bool saveScreenshot(const std::string& path, std::string* error);
    HeadlessCanvas& canvas() { return _canvas; }

private:
    HeadlessCanvas _canvas;
};

}  // namespace testing_support
