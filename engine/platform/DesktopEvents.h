#pragma once
// Turns the desktop's SDL events into the app's input: mouse and fingers as touches, typing for the edit box
// being typed in, Escape and Backspace as the back key, minimising and restoring as background and foreground,
// F11 as the switch between the whole screen and the window.
#include <cstdint>
#include <functional>

#include "engine/input/EventTouch.h"
#include "engine/math/Size.h"
#include "engine/platform/PointerIds.h"

union SDL_Event;

namespace eng {

class Renderer;

class DesktopEvents {
public:
    // `frameSize` is the picture's size in pixels (the window may be resized around it). While it lives, work
    // posted to the main thread (and a sound's end) wakes waitForEvent.
    DesktopEvents(Renderer& renderer, const Size& frameSize);
    ~DesktopEvents();
    DesktopEvents(const DesktopEvents&) = delete;
    DesktopEvents& operator=(const DesktopEvents&) = delete;

    // Handles every waiting event; false once the user closed the window. Every event that can change what the
    // screen shows (not a mouse moved with no button down) has the next frame drawn.
    bool pump();
    // Sleeps until an event waits or `seconds` have passed (at most about 24 days); the event stays for pump().
    void waitForEvent(double seconds);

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
    // The event that wakes waitForEvent when the main thread has work.
    uint32_t _wakeUpEvent;
    Size _frameSize;
    bool _quit = false;
    bool _inBackground = false;
    bool _keyTakenByEditBox = false;
    PointerIds _pointerIds;
    Guard _kioskGuard;
};

}  // namespace eng
