#pragma once
// Turns the desktop's SDL events into the app's input: mouse and fingers as touches, typing for the edit box
// being typed in, Escape and Backspace as the back key, minimising and restoring as background and foreground,
// F11 as the switch between the whole screen and the window.
#include <functional>

#include "engine/input/EventTouch.h"
#include "engine/math/Size.h"
#include "engine/platform/PointerIds.h"

union SDL_Event;

namespace eng {

class Renderer;

class DesktopEvents {
public:
    // `frameSize` is the picture's size in pixels (the window may be resized around it).
    DesktopEvents(Renderer& renderer, const Size& frameSize);

    // Handles every waiting event; false once the user closed the window.
    bool pump();

    // A kiosk for a child alone: leaving fullscreen with F11 is handed to guard, which runs the action once a
    // grown-up has confirmed it, and the window's close button is refused.
    using Guard = std::function<void(std::function<void()> action)>;
    void setKioskGuard(Guard guard) { _kioskGuard = std::move(guard); }

private:
    void handle(const SDL_Event& event);
    // Hands a pointer's phase to the app under its id; a pointer not down (a move or lift after the background
    // took it) is no touch.
    void sendPointer(EventTouch::EventCode phase, const PointerIds::Pointer& pointer, float x, float y);

    Renderer& _renderer;
    Size _frameSize;
    bool _quit = false;
    bool _inBackground = false;
    bool _keyTakenByEditBox = false;
    PointerIds _pointerIds;
    Guard _kioskGuard;
};

}  // namespace eng
