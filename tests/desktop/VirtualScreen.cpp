/*
 * Runs an Xvfb server with the evilwm window manager in it and acts as the user of that screen:
 * finds windows by title, clicks, presses keys, asks windows to close and copies their pixels. The
 * constructor brings things up in a fixed order, server, connection, XTest check, event selection,
 * window manager, and stops at the first failure with the reason in _error. The other methods
 * share the one connection _x and use it unchecked, so they need a start that succeeded. The
 * destructor takes everything down again.
 */
#include "tests/desktop/VirtualScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kServerStartSeconds = 30;
constexpr auto kPoll = std::chrono::milliseconds(100);
// As long as the scripts' tap holds a finger down.
constexpr auto kPressHeld = std::chrono::milliseconds(50);

// The steady clock keeps deadlines right when the system time is changed.
Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Starts `arguments` with its output dropped; `keptFd`, when given, becomes the child's descriptor 3.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environmentChanges,
            int keptFd = -1) {
    // argv and envp hold bare pointers into these strings, so `arguments` and `environment` must
    // stay alive and unchanged until posix_spawnp returns. Both lists have to end with a null
    // pointer.
    std::vector<std::string> environment = changedEnvironment(environmentChanges);
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The copy made by dup2 does not carry the close-on-exec flag, so descriptor 3 survives into
    // the new program while the pipe's own ends close.
    if (keptFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, keptFd, 3);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Zero and negative ids must not reach kill, where they stand for whole groups of processes.
// Waiting afterwards reaps the child, so it has really gone when this returns.
void end(pid_t child) {
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

// Reads the server's display number, which it writes once it takes connections.
int readDisplayNumber(int fd) {
    std::string text;
    // One deadline covers all the reads, so output arriving in small pieces does not extend the
    // wait.
    const Clock::time_point deadline = after(kServerStartSeconds);
    while (text.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready = {fd, POLLIN, 0};
        // Time that has run out is tested first because poll takes a negative timeout as "wait
        // forever".
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            return -1;
        char buffer[32];
        ssize_t n = read(fd, buffer, sizeof buffer);
        // Zero bytes means that every writing end is closed, as when the server exits without
        // giving a number.
        if (n <= 0)
            return -1;
        text.append(buffer, static_cast<size_t>(n));
    }
    // stoi stops at the newline: "99\n" gives 99.
    return std::stoi(text);
}

// The shown window titled `title` under `parent`; the window manager puts each in a frame of its own.
Window findTitled(Display* x, Window parent, const std::string& title) {
    // Searches depth first and stops at the first match. A window with the right title that is not
    // on view is passed over, but its children are still searched. XQueryTree and XFetchName hand
    // over memory that has to be freed on each level and in each round.
    Window root = 0, ignored = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x, parent, &root, &ignored, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(x, children[i], &name) && name != nullptr && title == name &&
            XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable) {
            found = children[i];
        }
        if (name != nullptr)
            XFree(name);
        if (found == 0)
            found = findTitled(x, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Scales one colour channel to 0..255. Pixel 0x336699 with mask 0xff00 shifts down by 8 bits to
// 0x3366 and 0xff, which leaves 0x66, or 102. A five-bit channel holding 16 becomes 16 * 255 / 31
// = 131. A zero mask has to leave early, as the loop would never find a set bit in it.
int channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0)
        return 0;
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<int>((pixel & mask) * 255 / mask);
}

// A window that went away between two calls is no reason to end the tests, as Xlib's own handler would.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

// The fractions must lie within 0..1, since they are not checked. Multiplying by width - 1 keeps
// 1.0 on the last column: for 1280 columns, 0.5 gives 639 and 1.0 gives 1279. A picture that could
// not be taken gives the default colour.
eng::Color4B WindowPicture::at(float fx, float fy) const {
    if (width == 0 || height == 0)
        return {};
    int px = static_cast<int>(fx * (width - 1));
    int py = static_cast<int>(fy * (height - 1));
    const uint8_t* p = rgb.data() + (static_cast<size_t>(py) * width + px) * 3;
    return {p[0], p[1], p[2], 255};
}

bool WindowPicture::savePng(const std::string& path) const {
    eng::Image image;
    return image.initWithRawData(rgb.data(), rgb.size(), width, height, false) && image.saveToFile(path);
}

VirtualScreen::VirtualScreen(int width, int height) {
    if (!startServer(width, height))
        return;
    // Xlib keeps one error handler for the whole process, so this also holds for any other
    // connection in it.
    XSetErrorHandler(ignoreError);
    _x = XOpenDisplay(displayName().c_str());
    if (_x == nullptr) {
        _error = "cannot connect to the server on " + displayName();
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(_x, &event, &error, &major, &minor)) {
        _error = "the server has no XTest extension";
        return;
    }
    // Each window the manager frames is reparented away from the root, which the root's watchers hear.
    XSelectInput(_x, DefaultRootWindow(_x), SubstructureNotifyMask);
    // Comes after the event selection, so that no framing is missed in the count of
    // managedWindows.
    startWindowManager();
}

// The window manager and this connection are both clients of the server, so the server goes last.
// Closing a connection whose server has died can make Xlib end the whole process.
VirtualScreen::~VirtualScreen() {
    end(_windowManager);
    if (_x != nullptr)
        XCloseDisplay(_x);
    end(_server);
}

bool VirtualScreen::startServer(int width, int height) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        _error = "cannot make a pipe";
        return false;
    }
    // The server picks a free display itself and says which, so runs side by side never meet.
    _server = spawn({"Xvfb", "-displayfd", "3", "-screen", "0",
                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                    {}, ends[1]);
    // This process must give up its writing end, or a server that dies early would not show as end
    // of file and the read would last until the deadline.
    close(ends[1]);
    _displayNumber = _server > 0 ? readDisplayNumber(ends[0]) : -1;
    close(ends[0]);
    if (_displayNumber < 0)
        _error = "Xvfb did not start (is the xvfb package installed?)";
    return _displayNumber >= 0;
}

bool VirtualScreen::startWindowManager() {
    // Fullscreen is the window manager's to grant; the server's built-in font spares evilwm a font package.
    _windowManager = spawn({"evilwm", "-fn", "fixed"}, {"DISPLAY=" + displayName()});
    // A window manager that follows the EWMH standard sets this property on the root window, so
    // its presence shows that the manager is at work and not merely started.
    Atom check = XInternAtom(_x, "_NET_SUPPORTING_WM_CHECK", False);
    const Clock::time_point deadline = after(kServerStartSeconds);
    while (_windowManager > 0 && Clock::now() < deadline) {
        Atom type = 0;
        int format = 0;
        // Within the loop `after` is the number of unread bytes and hides the function of the same
        // name, so the deadline is worked out before it.
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // The call also reports Success when the property does not exist, hence the look at the
        // item count.
        bool present = XGetWindowProperty(_x, DefaultRootWindow(_x), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &items, &after, &data) == Success &&
                       items > 0;
        if (data != nullptr)
            XFree(data);
        if (present)
            return true;
        std::this_thread::sleep_for(kPoll);
    }
    _error = "evilwm did not start (is the evilwm package installed?)";
    return false;
}

// Looks at least once, even when `seconds` is 0. `found` is left alone when no window turns up.
bool VirtualScreen::findWindow(const std::string& title, double seconds, WindowPlace* found) {
    const Clock::time_point deadline = after(seconds);
    do {
        Window window = findTitled(_x, DefaultRootWindow(_x), title);
        if (window != 0) {
            *found = placeOf(window);
            return true;
        }
        std::this_thread::sleep_for(kPoll);
    } while (Clock::now() < deadline);
    return false;
}

// The attributes give a position relative to the window manager's frame, so the window's corner is
// translated to the root to get its place on the screen.
WindowPlace VirtualScreen::placeOf(unsigned long window) {
    WindowPlace place;
    XWindowAttributes attributes;
    Window child = 0;
    if (!XGetWindowAttributes(_x, window, &attributes) ||
        !XTranslateCoordinates(_x, window, DefaultRootWindow(_x), 0, 0, &place.x, &place.y, &child)) {
        return place;
    }
    // Filled in only after both calls have succeeded; capture takes a zero here to mean that the
    // window is gone.
    place.window = window;
    place.width = attributes.width;
    place.height = attributes.height;
    return place;
}

// Takes screen positions, not window ones. The pointer moves first because a button press lands
// wherever the pointer is. The XSync before the pause sends the press out at once; left in Xlib's
// buffer, it would reach the server together with the release and the hold would be lost.
void VirtualScreen::click(int x, int y) {
    XTestFakeMotionEvent(_x, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(_x, Button1, True, CurrentTime);
    XSync(_x, False);
    std::this_thread::sleep_for(kPressHeld);
    XTestFakeButtonEvent(_x, Button1, False, CurrentTime);
    XSync(_x, False);
}

// Takes an X keysym name such as "Escape". The matching key is pressed alone with no Shift, so "A"
// types a small a.
void VirtualScreen::pressKey(const std::string& keyName) {
    KeyCode code = XKeysymToKeycode(_x, XStringToKeysym(keyName.c_str()));
    XTestFakeKeyEvent(_x, code, True, CurrentTime);
    XSync(_x, False);
    std::this_thread::sleep_for(kPressHeld);
    XTestFakeKeyEvent(_x, code, False, CurrentTime);
    XSync(_x, False);
}

// Sends the message a window manager sends for its close button, so the program can shut down in
// its own way instead of having its window destroyed.
void VirtualScreen::requestClose(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(_x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(_x, window, False, NoEventMask, &event);
    XSync(_x, False);
}

WindowPicture VirtualScreen::capture(unsigned long window) {
    WindowPicture picture;
    WindowPlace place = placeOf(window);
    if (place.window == 0)
        return picture;
    // The read fails with a null image when the window is hidden or reaches beyond the screen, and
    // the caller then gets an empty picture.
    XImage* image = XGetImage(_x, window, 0, 0, static_cast<unsigned>(place.width),
                              static_cast<unsigned>(place.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return picture;
    picture.width = place.width;
    picture.height = place.height;
    picture.rgb.reserve(static_cast<size_t>(place.width) * place.height * 3);
    for (int row = 0; row < place.height; ++row) {
        for (int column = 0; column < place.width; ++column) {
            // XGetPixel and the image's masks take care of byte order and row padding, so the
            // result is plain RGB, row by row from the top.
            unsigned long pixel = XGetPixel(image, column, row);
            picture.rgb.push_back(static_cast<uint8_t>(channel(pixel, image->red_mask)));
            picture.rgb.push_back(static_cast<uint8_t>(channel(pixel, image->green_mask)));
            picture.rgb.push_back(static_cast<uint8_t>(channel(pixel, image->blue_mask)));
        }
    }
    XDestroyImage(image);
    return picture;
}

// Reading the events uses them up, so the total is kept in a member and grows over the screen's
// life; it is not the number of windows open now. A window handed back to the root also sends this
// event, which the parent check leaves out. Asking XPending first keeps XNextEvent from blocking.
int VirtualScreen::managedWindows() {
    while (XPending(_x) > 0) {
        XEvent event;
        XNextEvent(_x, &event);
        if (event.type == ReparentNotify && event.xreparent.parent != DefaultRootWindow(_x))
            ++_managedWindows;
    }
    return _managedWindows;
}

}  // namespace testing_support
