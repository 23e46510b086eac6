#pragma once
// A private X server (Xvfb on a free display) with a small window manager, for playing the windowed program
// with real X input events and reading back what the server shows.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color4B.h"

struct _XDisplay;

namespace testing_support {

// Where a top-level window stands, in screen pixels.
struct WindowPlace {
    unsigned long window = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// A window's pixels as the X server holds them.
struct WindowPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows from the top, 3 bytes a pixel
    // The pixel at fractions of the picture from the top-left.
    eng::Color4B at(float fx, float fy) const;
    bool savePng(const std::string& path) const;
};

class VirtualScreen {
public:
    // Starts the server with one screen of width x height and the window manager on it; see error().
    VirtualScreen(int width, int height);
    // Ends the window manager and the server.
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // Empty once both run; else why not.
    const std::string& error() const { return _error; }
    // The display for a child's DISPLAY, e.g. ":3".
    std::string displayName() const { return ":" + std::to_string(_displayNumber); }

    // The shown window titled `title`, waited for up to `seconds`; false when none came.
    bool findWindow(const std::string& title, double seconds, WindowPlace* found);
    // Where the window is now.
    WindowPlace placeOf(unsigned long window);
    // A left click at screen pixels through the XTest extension, held as long as a finger's tap.
    void click(int x, int y);
    // A key pressed and released through the XTest extension, by its X name ("F11").
    void pressKey(const std::string& keyName);
    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    void requestClose(unsigned long window);
    WindowPicture capture(unsigned long window);
    // How many windows the window manager has taken in (framed) since the server started.
    int managedWindows();

private:
    bool startServer(int width, int height);
    bool startWindowManager();

    std::string _error;
    int _displayNumber = -1;
    pid_t _server = -1;
    pid_t _windowManager = -1;
    _XDisplay* _x = nullptr;
    int _managedWindows = 0;
};

}  // namespace testing_support
