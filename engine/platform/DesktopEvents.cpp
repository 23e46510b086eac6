#include "engine/platform/DesktopEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Display.h"
#include "engine/platform/HostInput.h"
#include "engine/render/Renderer.h"
#include "engine/text/EditBox.h"
#include "engine/time/Director.h"
#include "engine/time/MainThreadQueue.h"

namespace eng {

namespace {
// The mouse is a device of its own beside the touch screens' devices, which SDL numbers from 0.
const PointerIds::Pointer kMouse{-2, 0};

// A pointer moved with nothing pressed touches nothing; every other event may change the picture.
bool mayChangePicture(const SDL_Event& event) { return event.type != SDL_MOUSEMOTION || event.motion.state != 0; }
}  // namespace

DesktopEvents::DesktopEvents(Renderer& renderer, const Size& frameSize) : _renderer(renderer), _frameSize(frameSize) {
    // Text input runs only while an edit box is being typed in; SDL starts with it on.
    SDL_StopTextInput();
    _wakeUpEvent = SDL_RegisterEvents(1);
    if (_wakeUpEvent == static_cast<uint32_t>(-1)) return;
    MainThreadQueue::shared().setWakeUp([type = _wakeUpEvent] {
        SDL_Event wakeUp = {};
        wakeUp.type = type;
        SDL_PushEvent(&wakeUp);
    });
}

DesktopEvents::~DesktopEvents() { MainThreadQueue::shared().setWakeUp(nullptr); }

bool DesktopEvents::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == _wakeUpEvent) continue;
        if (mayChangePicture(event)) Director::getInstance()->setNeedsDraw();
        handle(event);
    }
    return !_quit;
}

void DesktopEvents::waitForEvent(double seconds) {
    constexpr double kLongestWaitMs = 2e9;
    const double milliseconds = std::min(std::ceil(seconds * 1000), kLongestWaitMs);
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

void DesktopEvents::sendPointer(EventTouch::EventCode phase, const PointerIds::Pointer& pointer, float x, float y) {
    int id = phase == EventTouch::EventCode::kBegan   ? _pointerIds.press(pointer)
             : phase == EventTouch::EventCode::kEnded ? _pointerIds.release(pointer)
                                                     : _pointerIds.find(pointer);
    if (id >= 0) sendTouch(phase, id, x, y);
}

void DesktopEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // In a kiosk the close button ends nothing; only the gated quit box does.
            if (!_kioskGuard) _quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also report fingers as mouse clicks; those arrive as finger events already.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            sendPointer(event.type == SDL_MOUSEBUTTONDOWN ? EventTouch::EventCode::kBegan : EventTouch::EventCode::kEnded,
                        kMouse, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            sendPointer(EventTouch::EventCode::kMoved, kMouse, static_cast<float>(event.motion.x),
                        static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            EventTouch::EventCode phase = event.type == SDL_FINGERDOWN ? EventTouch::EventCode::kBegan
                                          : event.type == SDL_FINGERUP ? EventTouch::EventCode::kEnded
                                                                       : EventTouch::EventCode::kMoved;
            // SDL's renderer has already mapped the finger through the letterbox viewport: fractions of the picture.
            sendPointer(phase, {event.tfinger.touchId, event.tfinger.fingerId},
                        event.tfinger.x * _frameSize.width, event.tfinger.y * _frameSize.height);
            break;
        }
        case SDL_TEXTINPUT:
            EditBox::handleTextInput(event.text.text);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) {
                SDL_Window* window = SDL_GetWindowFromID(event.key.windowID);
                // A held F11 repeats; only its first press switches, or the window would flicker.
                if (window == nullptr || event.key.repeat != 0) break;
                const bool leavesFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
                if (_kioskGuard && leavesFullscreen) {
                    const Uint32 windowId = event.key.windowID;
                    // The window may be gone by the time a grown-up has answered.
                    _kioskGuard([windowId] {
                        if (SDL_Window* still = SDL_GetWindowFromID(windowId)) Display::toggleFullscreen(still);
                    });
                } else {
                    Display::toggleFullscreen(window);
                }
                break;
            }
            // Editing keys go to the edit box being typed in; only without one is Backspace the back key.
            if (event.key.keysym.sym == SDLK_BACKSPACE && EditBox::handleKey(EditBox::Key::kBackspace)) {
                _keyTakenByEditBox = true;
            } else if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
                       EditBox::handleKey(EditBox::Key::kReturn)) {
                _keyTakenByEditBox = true;
            }
            break;
        case SDL_KEYUP:
            if (_keyTakenByEditBox) {
                _keyTakenByEditBox = false;
            } else if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                       event.key.keysym.sym == SDLK_AC_BACK) {
                sendBackKey();
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                if (!_inBackground) {
                    sendEnterBackground();
                    _pointerIds.clear();
                }
                _inBackground = true;
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
                if (_inBackground) sendEnterForeground();
                _inBackground = false;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _renderer.recreateTextures();
            break;
        default:
            break;
    }
}

}  // namespace eng
