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
// The mouse is touch 0; fingers take the ids after it.
constexpr int kMouseTouchId = 0;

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

int DesktopEvents::touchIdForFinger(int64_t fingerId) {
    auto found = _fingerTouchIds.find(fingerId);
    if (found != _fingerTouchIds.end()) return found->second;
    int id = kMouseTouchId + 1;
    for (const auto& [finger, used] : _fingerTouchIds) {
        if (used >= id) id = used + 1;
    }
    _fingerTouchIds[fingerId] = id;
    return id;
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
            _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            sendTouch(_mouseDown ? EventTouch::EventCode::kBegan : EventTouch::EventCode::kEnded, kMouseTouchId,
                      static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            sendTouch(EventTouch::EventCode::kMoved, kMouseTouchId, static_cast<float>(event.motion.x),
                      static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = touchIdForFinger(event.tfinger.fingerId);
            EventTouch::EventCode phase = event.type == SDL_FINGERDOWN   ? EventTouch::EventCode::kBegan
                               : event.type == SDL_FINGERUP ? EventTouch::EventCode::kEnded
                                                            : EventTouch::EventCode::kMoved;
            // SDL's renderer has already mapped the finger through the letterbox viewport: fractions of the picture.
            sendTouch(phase, id, event.tfinger.x * _frameSize.width, event.tfinger.y * _frameSize.height);
            if (phase == EventTouch::EventCode::kEnded) _fingerTouchIds.erase(event.tfinger.fingerId);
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
                if (!_inBackground) sendEnterBackground();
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
