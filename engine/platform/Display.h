#pragma once
// Where frames are shown: a desktop window or, headless, an off-screen surface; owns both renderers.
#include <memory>
#include <string>

#include "engine/math/Size.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng {

class Renderer;

class Display {
public:
    // A resizable window with an accelerated, vsynced renderer; the picture keeps its size and scales with
    // the window. Fullscreen, it covers the screen and the picture takes the screen's size; width x height is
    // then the window it leaves fullscreen for. Null with a message when no window can be made.
    static std::unique_ptr<Display> createWindow(const std::string& title, int width, int height, bool fullscreen,
                                                 std::string* error);
    // Switches a window between covering its screen and its own size; false with SDL's error when it cannot.
    static bool toggleFullscreen(SDL_Window* window);
    // Whether a window would be seen: false without DISPLAY and WAYLAND_DISPLAY, or when SDL reaches neither
    // and would fall back to an invisible window. A driver asked for in SDL_VIDEODRIVER counts as a display.
    // When true, SDL's video system stays started for createWindow.
    static bool hasScreen();
    // SDL's software renderer on a surface: needs no display at all.
    static std::unique_ptr<Display> createHeadless(int width, int height, std::string* error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Renderer& getRenderer() { return *_renderer; }
    // The frame size in pixels, which the app lays itself out from.
    Size getSize() const;
    bool isHeadless() const { return _window == nullptr; }
    // Shows the frame drawn since the last one (a no-op headless).
    void present();
    // Writes the drawn frame as a PNG; call it before present(). False with a message on failure.
    bool saveFrame(const std::string& path, std::string* error);

private:
    Display() = default;
    bool attachRenderer(SDL_Renderer* sdlRenderer, std::string* error);

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<Renderer> _renderer;
    int _width = 0;
    int _height = 0;
};

}  // namespace eng
