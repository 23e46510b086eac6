/*
 * Pushes made-up SDL events into SDL's queue, lets DesktopEvents pump them, and compares what
 * reaches the app with an expected list of strings. Touch and key listeners on a scene and the
 * application's background callbacks write into one shared log, so the order between them is
 * checked too. A table of cases covers pointers, keys and window changes. Closing the window is
 * tested apart, through the pump's return value, with and without a kiosk guard.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/scene/Scene.h"
#include "tests/harness/AppHarness.h"

namespace {

using Strings = std::vector<std::string>;

// Width and height differ, so swapped axes would show in the logged positions.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// Logs into the same list as the listeners, which lets a case demand that touches are cancelled
// before the app hears of the background.
class RecordingApp : public eng::Application {
public:
    explicit RecordingApp(Strings* log) : _log(log) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { _log->push_back("background"); }
    void applicationWillEnterForeground() override { _log->push_back("foreground"); }

private:
    Strings* _log;
};

// The device number matters: 0 is an ordinary mouse, while SDL_TOUCH_MOUSEID marks the mouse event
// SDL makes up from a finger, which must not count as a second pointer.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The event's button state stays zero, so whether a motion is a drag has to be known from an
// earlier button press.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window, as SDL reports them.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Just the key code is filled in; scan code, modifiers and repeat stay zero.
SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event window(Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
}

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters and digits; the expected list is the whole log, so an entry too many fails as well.
struct EventsCase {
    const char* name;
    std::vector<SDL_Event> events;
    Strings expected;
};

class DesktopEventsTest : public ::testing::TestWithParam<EventsCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events left from earlier, such as those a new window causes, would otherwise be pumped
        // along with the case's own.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        eng::Scene* scene = eng::Scene::create();
        _harness.runScene(scene);
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
            record("began", touch);
            // Returning true claims the touch; without that, the listener would get no move, end
            // or cancel for it.
            return true;
        };
        touches->onTouchMoved = [this](eng::Touch* touch, eng::Event*) { record("moved", touch); };
        touches->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { record("ended", touch); };
        touches->onTouchCancelled = [this](eng::Touch* touch, eng::Event*) { record("cancelled", touch); };
        auto* keys = eng::EventListenerKeyboard::create();
        // The release is what gets logged, so a key press alone leaves no trace in the log.
        keys->onKeyReleased = [this](eng::KeyCode code, eng::Event*) {
            log.push_back("key " + std::to_string(static_cast<int>(code)));
        };
        eng::EventDispatcher* dispatcher = scene->getEventDispatcher();
        // Both listeners are tied to the scene, so the scene has to be running, as it is since
        // runScene(), for them to be called.
        dispatcher->addEventListenerWithSceneGraphPriority(touches, scene);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
    }

    void TearDown() override {
        // The queue is emptied while the event subsystem is still up, so a failed case leaves
        // nothing for the next.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // Pushes the events as the desktop would deliver them and lets the host's event handling take them.
    bool deliver(const std::vector<SDL_Event>& events) {
        // The loop copies each event because SDL_PushEvent takes a pointer to a non-const one. It
        // returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
        // error. The whole case is queued first, so a single pump handles it in order.
        for (SDL_Event event : events) EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        return _events.pump();
    }

    eng::DesktopEvents& events() { return _events; }

    // Declared ahead of the app, which keeps a pointer to it, so the log is there first and goes
    // last.
    Strings log;

private:
    // "phase id (x, y)" in world pixels, y up.
    void record(const std::string& phase, const eng::Touch* touch) {
        // The conversion to int cuts off fractions, so the cases use positions that fall on whole
        // pixels.
        const eng::Vec2& at = touch->getLocation();
        log.push_back(phase + " " + std::to_string(touch->getId()) + " (" + std::to_string(int(at.x)) + ", " +
                      std::to_string(int(at.y)) + ")");
    }

    // The order of the members matters: the harness makes the canvas whose renderer the event
    // handling below is built with.
    testing_support::AppHarness _harness{kWidth, kHeight};
    // The app is not passed to the event handling; the engine finds it on its own, which the
    // background and foreground entries prove.
    RecordingApp _app{&log};
    eng::DesktopEvents _events{_harness.canvas().renderer(), eng::Size(kWidth, kHeight)};
};

TEST_P(DesktopEventsTest, BecomeTheAppsInput) {
    // The pump returns true as long as the app should go on, also for cases in which no event
    // turns into input.
    EXPECT_TRUE(deliver(GetParam().events));
    EXPECT_EQ(log, GetParam().expected);
}

// SDL counts y from the top and the log from the bottom. A mouse at (30, 20) in the 200x100 window
// is logged as (30, 80), and a finger at (0.5, 0.25) is pixel (100, 25) and logged as (100, 75).
// In the window case, the first "shown" finds the app already in front and the "hidden" after
// "minimized" finds it already in the background, so neither adds an entry.
INSTANTIATE_TEST_SUITE_P(
    Events, DesktopEventsTest,
    ::testing::Values(
        EventsCase{"MouseIsTouchZeroWithYUp",
                   {mouseButton(SDL_MOUSEBUTTONDOWN, 30, 20), mouseMotion(40, 30), mouseButton(SDL_MOUSEBUTTONUP, 50, 40)},
                   {"began 0 (30, 80)", "moved 0 (40, 70)", "ended 0 (50, 60)"}},
        EventsCase{"MouseMovingWithoutAButtonIsNoTouch", {mouseMotion(40, 30)}, {}},
        EventsCase{"OtherMouseButtonsAreNoTouch",
                   {mouseButton(SDL_MOUSEBUTTONDOWN, 30, 20, SDL_BUTTON_RIGHT),
                    mouseButton(SDL_MOUSEBUTTONUP, 30, 20, SDL_BUTTON_RIGHT)},
                   {}},
        // A touch screen reports each finger twice, once as a mouse; only the finger counts. Pointers are
        // numbered as on a phone: the lowest id no held pointer has, whatever the device.
        EventsCase{"ALoneFingerIsTouchZeroAndASecondHeldWithItIsOne",
                   {finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f),
                    mouseButton(SDL_MOUSEBUTTONDOWN, 100, 25, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERDOWN, 72, 0.1f, 0.5f), finger(SDL_FINGERMOTION, 71, 0.6f, 0.25f),
                    finger(SDL_FINGERUP, 72, 0.1f, 0.5f),
                    mouseButton(SDL_MOUSEBUTTONUP, 100, 25, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERUP, 71, 0.6f, 0.25f)},
                   {"began 0 (100, 75)", "began 1 (20, 50)", "moved 0 (120, 75)", "ended 1 (20, 50)",
                    "ended 0 (120, 75)"}},
        EventsCase{"AFingerDownWhileTheMouseIsHeldIsOneAndAloneAfterwardsZero",
                   {mouseButton(SDL_MOUSEBUTTONDOWN, 30, 20), finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f),
                    finger(SDL_FINGERUP, 71, 0.5f, 0.25f), mouseButton(SDL_MOUSEBUTTONUP, 30, 20),
                    finger(SDL_FINGERDOWN, 72, 0.1f, 0.5f), finger(SDL_FINGERUP, 72, 0.1f, 0.5f)},
                   {"began 0 (30, 80)", "began 1 (100, 75)", "ended 1 (100, 75)", "ended 0 (30, 80)",
                    "began 0 (20, 50)", "ended 0 (20, 50)"}},
        // The first finger lifting frees 0 for the next one, while the second keeps its 1.
        EventsCase{"ANewFingerTakesTheLowestFreeId",
                   {finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 72, 0.1f, 0.5f),
                    finger(SDL_FINGERUP, 71, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 73, 0.25f, 0.5f),
                    finger(SDL_FINGERMOTION, 72, 0.2f, 0.5f), finger(SDL_FINGERUP, 72, 0.2f, 0.5f),
                    finger(SDL_FINGERUP, 73, 0.25f, 0.5f)},
                   {"began 0 (100, 75)", "began 1 (20, 50)", "ended 0 (100, 75)", "began 0 (50, 50)",
                    "moved 1 (40, 50)", "ended 1 (40, 50)", "ended 0 (50, 50)"}},
        EventsCase{"EscapeAndBackspaceAreTheBackKeyOnRelease",
                   {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_BACKSPACE),
                    key(SDL_KEYUP, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_a)},
                   {"key 6", "key 6"}},
        EventsCase{"MinimiseAndRestoreAreBackgroundAndForegroundOnce",
                   {window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_HIDDEN),
                    window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_SHOWN)},
                   {"background", "foreground"}},
        // A phone's app that leaves the screen loses its fingers: one held across the trip never taps.
        EventsCase{"FingersHeldIntoTheBackgroundAreCancelled",
                   {mouseButton(SDL_MOUSEBUTTONDOWN, 30, 20), finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f),
                    window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED), mouseMotion(40, 30),
                    finger(SDL_FINGERUP, 71, 0.5f, 0.25f), mouseButton(SDL_MOUSEBUTTONUP, 40, 30)},
                   {"began 0 (30, 80)", "began 1 (100, 75)", "cancelled 0 (30, 80)", "cancelled 1 (100, 75)",
                    "background", "foreground"}},
        // Back from the background, the pointers the app lost are forgotten: the next one is 0 again.
        EventsCase{"AfterTheBackgroundTheNextFingerIsZero",
                   {mouseButton(SDL_MOUSEBUTTONDOWN, 30, 20), window(SDL_WINDOWEVENT_MINIMIZED),
                    window(SDL_WINDOWEVENT_RESTORED), finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f),
                    finger(SDL_FINGERUP, 71, 0.5f, 0.25f), mouseButton(SDL_MOUSEBUTTONUP, 30, 20)},
                   {"began 0 (30, 80)", "cancelled 0 (30, 80)", "background", "foreground", "began 0 (100, 75)",
                    "ended 0 (100, 75)"}}),
    [](const ::testing::TestParamInfo<EventsCase>& entry) { return std::string(entry.param.name); });

// TEST_F on a parameterised fixture has no parameter set, so GetParam() must not be called in
// here.
TEST_F(DesktopEventsTest, ClosingTheWindowEndsThePump) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(deliver({quit}));
}

TEST_F(DesktopEventsTest, InAKioskClosingTheWindowIsRefused) {
    int guarded = 0;
    // The guard merely counts its calls and ignores the function it is given, so the counter tells
    // whether it was asked at all.
    events().setKioskGuard([&guarded](std::function<void()>) { ++guarded; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // With a guard set, the same quit event that ends the pump in the test above leaves it going.
    EXPECT_TRUE(deliver({quit}));
    EXPECT_TRUE(deliver({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}));
    // One entry, as the press logs nothing and the release one key; the refused quit adds nothing
    // to the log either.
    EXPECT_EQ(log, Strings{"key 6"}) << "the back key still reaches the app, which asks before quitting";
    EXPECT_EQ(guarded, 0) << "nothing to guard without a fullscreen window";
}

}  // namespace
