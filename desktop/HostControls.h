#pragma once
// What a script can do to a running host, windowed or headless.
#include <string>

#include "engine/platform/HostInput.h"

namespace desktop {

class HostControls {
public:
    virtual ~HostControls() = default;

    // Runs frames for the given time (simulated when headless, real when windowed); false once the run is over
    // (window closed, app ended, stop signal), and then the script ends.
    virtual bool advance(double seconds) = 0;
    // Runs frames on the real clock, headless too, so work that does not follow the app's clock (downloads)
    // gets that time; false once the run is over.
    virtual bool advanceRealTime(double seconds) = 0;
    // A finger at window pixels from the top-left.
    virtual void touch(eng::EventTouch::EventCode phase, int touchId, float x, float y) = 0;
    virtual void keyBack() = 0;
    // UTF-8 text typed into the text field that has the keyboard; false when none has it.
    virtual bool typeText(const std::string& text) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // Writes the last frame as NAME.png into the screenshot folder; false with a message when it cannot.
    virtual bool screenshot(const std::string& name, std::string* error) = 0;
    // The name of the page the running scene shows ("menu", "memory" ...); empty when it has none.
    virtual std::string runningScene() const = 0;
};

}  // namespace desktop
