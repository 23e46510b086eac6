#pragma once
// The running program: the engine set up from the options, a window or headless display, and the frame loop.
#include <memory>
#include <string>

#include "desktop/CommandLine.h"
#include "desktop/HostControls.h"
#include "desktop/StartupMarks.h"

namespace eng {
class DesktopEvents;
class Display;
}  // namespace eng

namespace desktop {

class Host : public HostControls {
public:
    // Sets up the engine and starts the app; null with a message when the display cannot be made.
    static std::unique_ptr<Host> create(const Options& options, std::string* error);
    ~Host() override;

    // The picture's size in pixels, which the app laid itself out for: the screen's when started fullscreen.
    int frameWidth() const;
    int frameHeight() const;

    // Runs frames at the display's pace until the window is closed, the app ends or a stop signal comes
    // (windowed only).
    void runInteractive();
    // Why the app ended itself because it cannot go on (its menu cannot be built); empty when it did not.
    std::string appFailure() const;

    bool advance(double seconds) override;
    // Frames on the real clock, at most one per animation interval, for the time or until frame() says stop;
    // false when it did.
    bool advanceRealTime(double seconds) override;
    void touch(eng::EventTouch::EventCode phase, int touchId, float x, float y) override;
    void keyBack() override;
    bool typeText(const std::string& text) override;
    void enterBackground() override;
    void enterForeground() override;
    bool screenshot(const std::string& name, std::string* error) override;
    std::string runningScene() const override;

private:
    explicit Host(const Options& options);
    // One frame of dt seconds, drawn and shown; false once the user closed the window, the app ended or a stop
    // signal came.
    bool frame(float dt);

    Options _options;
    std::unique_ptr<eng::Display> _display;
    std::unique_ptr<eng::DesktopEvents> _events;
    StartupMarks _startupMarks;
    // Audio and the Java VM start once it is.
    bool _firstFrameShown = false;
};

}  // namespace desktop
