#include "engine/platform/Display.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"

namespace eng {

namespace {
// The desktop's own mode: going fullscreen never changes the screen's resolution.
constexpr Uint32 kFullscreenFlag = SDL_WINDOW_FULLSCREEN_DESKTOP;
}  // namespace

std::unique_ptr<Display> Display::createWindow(const std::string& title, int width, int height, bool fullscreen,
                                               std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    display->_width = width;
    display->_height = height;
    // Created hidden, so that nothing shows until the renderer and the logical size are in place.
    display->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                                            (fullscreen ? kFullscreenFlag : 0));
    if (display->_window == nullptr) {
        *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Started on the whole screen, the app lays itself out for the screen's shape, as on a phone.
    SDL_DisplayMode screen;
    // The screen is looked up through the window, so the one the window landed on counts when
    // there are several. If the query fails, the requested width and height stay.
    if (fullscreen && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(display->_window), &screen) == 0) {
        display->_width = screen.w;
        display->_height = screen.h;
    }
    // Creation hints have to be set before SDL makes the renderer; createHeadless keeps the same
    // order.
    Renderer::applyCreationHints();
    SDL_Renderer* sdlRenderer =
        SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdlRenderer == nullptr) {
        // Second try without acceleration or vsync. If this fails too, attachRenderer gets the
        // null and writes the error.
        sdlRenderer = SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!display->attachRenderer(sdlRenderer, error)) return nullptr;
    // The app lays out once from the frame size; a resized window scales that picture.
    SDL_RenderSetLogicalSize(sdlRenderer, display->_width, display->_height);
    // Shown only now: an OpenGL renderer makes SDL replace the window, which would flash on the desktop.
    SDL_ShowWindow(display->_window);
    return display;
}

bool Display::toggleFullscreen(SDL_Window* window) {
    // The desktop fullscreen flag is made of several bits and shares one with plain fullscreen, so
    // the whole mask is compared; a non-zero test would also match the other mode.
    bool isFullscreen = (SDL_GetWindowFlags(window) & kFullscreenFlag) == kFullscreenFlag;
    return SDL_SetWindowFullscreen(window, isFullscreen ? 0 : kFullscreenFlag) == 0;
}

bool Display::hasScreen() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked != nullptr && asked[0] != '\0') return true;
    // Without either variable SDL's probing only ends at an invisible driver, and its Wayland probe prints.
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool seen = std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    // A seen screen keeps its video system for the window, which would otherwise start it a second time.
    if (!seen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return seen;
}

std::unique_ptr<Display> Display::createHeadless(int width, int height, std::string* error) {
    std::unique_ptr<Display> display(new Display());
    display->_width = width;
    display->_height = height;
    display->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (display->_surface == nullptr) {
        *error = std::string("cannot make the frame surface: ") + SDL_GetError();
        return nullptr;
    }
    Renderer::applyCreationHints();
    if (!display->attachRenderer(SDL_CreateSoftwareRenderer(display->_surface), error)) return nullptr;
    return display;
}

bool Display::attachRenderer(SDL_Renderer* sdlRenderer, std::string* error) {
    // Null is accepted here so that callers can pass SDL's creation result straight in;
    // SDL_GetError still describes that failed call.
    if (sdlRenderer == nullptr) {
        *error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    _sdlRenderer = sdlRenderer;
    _renderer = std::make_unique<Renderer>(sdlRenderer);
    return true;
}

// Frees in reverse order of creation: the Renderer wraps the SDL renderer, which in turn draws
// into the surface or window. Members left null by a failed factory are skipped.
Display::~Display() {
    _renderer.reset();
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
}

Size Display::getSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }

void Display::present() {
    // Flushes headless too; only the swap to the screen depends on a window.
    _renderer->flush();
    if (_window) SDL_RenderPresent(_sdlRenderer);
}

// Reads the pixels back from the render target, whose content SDL no longer guarantees once it has
// been presented.
bool Display::saveFrame(const std::string& path, std::string* error) {
    _renderer->flush();
    // Four bytes per pixel, so 1280 x 720 takes 3,686,400 bytes. The cast comes first to make the
    // whole product size_t instead of int.
    std::vector<uint8_t> pixels(static_cast<size_t>(_width) * _height * 4);
    Image image;
    if (!_renderer->readPixels(nullptr, 0, 0, _width, _height, pixels.data()) ||
        !image.initWithRawData(pixels.data(), pixels.size(), _width, _height, true)) {
        *error = "cannot read the frame back";
        return false;
    }
    if (!image.saveToFile(path)) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace eng
