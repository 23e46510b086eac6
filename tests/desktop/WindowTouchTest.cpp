#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/harness/AppHarness.h"

namespace {

// The picture the app lays itself out for; the window is resized around it.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

struct ResizeCase {
    const char* name;
    int windowWidth, windowHeight;
    int mouseX, mouseY;      // window pixels of the picture's point (50, 20) from its top-left
    float fingerX, fingerY;  // the same point as fractions of the window, as touch screens report it
};

// A real window on SDL's dummy video driver, so the renderer's own letterbox viewport is in play.
class WindowTouchTest : public ::testing::TestWithParam<ResizeCase> {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        _display = eng::Display::createWindow("touch test", kWidth, kHeight, false, &error);
        ASSERT_NE(_display, nullptr) << error;
        _window = SDL_RenderGetWindow(_display->getRenderer().getSdlRenderer());
        _events = std::make_unique<eng::DesktopEvents>(_display->getRenderer(), _display->getSize());
        eng::Scene* scene = eng::Scene::create();
        _harness.runScene(scene);
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
            const eng::Vec2& at = touch->getLocation();
            log.push_back(std::to_string(touch->getId()) + " (" + std::to_string(int(at.x + 0.5f)) + ", " +
                          std::to_string(int(at.y + 0.5f)) + ")");
            return true;
        };
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
    }

    void TearDown() override {
        _events.reset();
        _display.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void resize(int width, int height) {
        SDL_SetWindowSize(_window, width, height);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Pushes the events through SDL's queue, as the desktop delivers them, and lets the host take them.
    void deliver(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events)
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        _events->pump();
    }

    SDL_Event mouseButton(Uint32 type, int x, int y) const {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(_window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    SDL_Event finger(Uint32 type, float x, float y) const {
        SDL_Event event{};
        event.type = type;
        event.tfinger.windowID = SDL_GetWindowID(_window);
        event.tfinger.fingerId = 5;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    std::vector<std::string> log;

private:
    testing_support::AppHarness _harness{kWidth, kHeight};
    std::unique_ptr<eng::Display> _display;
    SDL_Window* _window = nullptr;
    std::unique_ptr<eng::DesktopEvents> _events;
};

TEST_P(WindowTouchTest, MouseAndFingerLandOnThePicturesPoint) {
    const ResizeCase& c = GetParam();
    resize(c.windowWidth, c.windowHeight);
    deliver({mouseButton(SDL_MOUSEBUTTONDOWN, c.mouseX, c.mouseY),
             mouseButton(SDL_MOUSEBUTTONUP, c.mouseX, c.mouseY), finger(SDL_FINGERDOWN, c.fingerX, c.fingerY),
             finger(SDL_FINGERUP, c.fingerX, c.fingerY)});
    // World pixels, y up: the point (50, 20) from the top-left of a 200x100 picture.
    std::vector<std::string> expected = {"0 (50, 80)", "0 (50, 80)"};
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTouchTest,
                         ::testing::Values(ResizeCase{"SameSize", 200, 100, 50, 20, 0.25f, 0.2f},
                                           // Twice the size, with bars of 100 pixels above and below.
                                           ResizeCase{"Letterboxed", 400, 400, 100, 140, 0.25f, 0.35f},
                                           // The same height, with bars of 100 pixels left and right.
                                           ResizeCase{"Pillarboxed", 400, 100, 150, 20, 0.375f, 0.2f}),
                         [](const ::testing::TestParamInfo<ResizeCase>& entry) {
                             return std::string(entry.param.name);
                         });

bool isFullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void pressF11(SDL_Window* window, eng::DesktopEvents& events, Uint8 repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.keysym.sym = SDLK_F11;
    event.key.repeat = repeat;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    events.pump();
}

// A real window on the dummy driver, as above; the window manager's part is played under Xvfb elsewhere.
TEST(WindowKeys, F11SwitchesBetweenTheWholeScreenAndTheWindowOncePerPress) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    {
        std::string error;
        std::unique_ptr<eng::Display> display = eng::Display::createWindow("key test", kWidth, kHeight, false, &error);
        ASSERT_NE(display, nullptr) << error;
        SDL_Window* window = SDL_RenderGetWindow(display->getRenderer().getSdlRenderer());
        eng::DesktopEvents events(display->getRenderer(), display->getSize());
        pressF11(window, events, 0);
        EXPECT_TRUE(isFullscreen(window));
        pressF11(window, events, 1);  // held down, the key repeats
        EXPECT_TRUE(isFullscreen(window));
        pressF11(window, events, 0);
        EXPECT_FALSE(isFullscreen(window));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
