// Paint and Stickers played by one finger of a touch screen alone (tests/e2e/finger_*.txt), headless and in a
// real window on a private X server: the scripts' physical finger 1 reaches the app as its first finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "tests/desktop/E2eScreens.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/VirtualScreen.h"
#include "tests/harness/TestPaths.h"

namespace {

using Colour = std::tuple<int, int, int>;

// The program runs on the real clock in a window, under the sanitizers, on a machine that may be busy.
constexpr double kWindowedRunSeconds = 240;

bool isWhite(const Colour& c) { return std::get<0>(c) > 240 && std::get<1>(c) > 240 && std::get<2>(c) > 240; }
bool isBluish(const Colour& c) { return std::get<2>(c) > std::get<0>(c); }
bool isTrayYellow(const Colour& c) { return std::get<0>(c) > 220 && std::get<1>(c) > 200 && std::get<2>(c) < 200; }

class FingerEndToEndTest : public testing::TestWithParam<bool> {
protected:
    bool windowed() const { return GetParam(); }

    // Plays tests/e2e/NAME.txt, headless at 1280x800 or in a 640x400 window on its own X server.
    void play(const std::string& name) {
        folder = testing_support::scratchDir(std::string("e2e-") + name + (windowed() ? "-windowed" : ""));
        std::vector<std::string> arguments = {"--script", testing_support::sourcePath("tests/e2e/" + name + ".txt"),
                                              "--screenshot-dir", folder, "--data-dir", folder + "/data",
                                              "--lang", "en", "--seed", "7"};
        std::vector<std::string> environment = {"PEBBLETON_SERVER_URL=http://127.0.0.1:9/"};
        std::unique_ptr<testing_support::VirtualScreen> screen;
        if (windowed()) {
            screen = std::make_unique<testing_support::VirtualScreen>(1024, 768);
            ASSERT_EQ(screen->error(), "") << "no X server for the windowed program";
            arguments.insert(arguments.end(), {"--size", "640x400"});
            environment.insert(environment.end(), {"DISPLAY=" + screen->displayName(), "WAYLAND_DISPLAY",
                                                   "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        } else {
            arguments.insert(arguments.end(), {"--headless", "--size", "1280x800"});
        }
        testing_support::ProgramProcess program(arguments, environment);
        testing_support::ProgramResult run = program.wait(kWindowedRunSeconds);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    // The colour at a fraction of the screenshot's width and height from its top-left.
    Colour colour(const std::string& screenshot, float fx, float fy) {
        return testing_support::key(testing_support::pixel(folder, screenshot, fx, fy));
    }

    std::string folder;
};

TEST_P(FingerEndToEndTest, AFingerAlonePicksAPageAColourAndFillsInPaint) {
    play("finger_paint");
    EXPECT_TRUE(isWhite(colour("finger_start", 0.27f, 0.33f))) << "the sky is blank";
    EXPECT_FALSE(isWhite(colour("finger_filled", 0.27f, 0.33f))) << "the finger's colour fills the sky";
}

TEST_P(FingerEndToEndTest, AFingerAloneFinishesAStickersLevel) {
    play("finger_stickers");
    EXPECT_FALSE(isBluish(colour("start", 0.62f, 0.64f)));
    EXPECT_TRUE(isBluish(colour("done", 0.62f, 0.64f))) << "the elephant is in its place";
    EXPECT_TRUE(isTrayYellow(colour("start", 0.97f, 0.5f)));
    EXPECT_FALSE(isTrayYellow(colour("done", 0.97f, 0.5f))) << "the tray left with the celebration";
}

INSTANTIATE_TEST_SUITE_P(Hosts, FingerEndToEndTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& host) { return host.param ? "Window" : "Headless"; });

}  // namespace
