#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/math/Color4B.h"
#include "tests/desktop/KeptFiles.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/VirtualScreen.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::ProgramProcess;
using testing_support::ProgramResult;
using testing_support::VirtualScreen;
using testing_support::WindowPicture;
using testing_support::WindowPlace;

// A 4:3 screen and a 16:10 window, so a picture shown at another shape than its own is seen by its bars.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 400;
// The program runs on the real clock under the sanitizers, on a machine that may be busy.
constexpr double kWindowSeconds = 60;
constexpr const char* kTitle = "Pebbleton";
constexpr double kSceneSeconds = 90;

struct Probe {
    float fx, fy;  // fractions of the 16:10 picture from the top-left
    eng::Color4B color;
};

// The menu's four game buttons.
const std::vector<Probe> kMenu = {{0.1f, 0.45f, {255, 209, 59, 255}},
                                  {0.9f, 0.45f, {140, 200, 75, 255}},
                                  {0.1f, 0.8f, {255, 150, 190, 255}},
                                  {0.9f, 0.8f, {90, 200, 250, 255}}};
// The Music game's seven xylophone bars, red to violet.
const std::vector<Probe> kMusicGame = {
    {0.07f, 0.83f, {255, 109, 109, 255}}, {0.21f, 0.83f, {255, 161, 89, 255}},
    {0.355f, 0.83f, {255, 217, 78, 255}}, {0.5f, 0.83f, {159, 211, 92, 255}},
    {0.64f, 0.83f, {94, 202, 250, 255}},  {0.785f, 0.83f, {130, 168, 239, 255}},
    {0.925f, 0.83f, {201, 171, 237, 255}}};

bool near(const eng::Color4B& a, const eng::Color4B& b) {
    return std::abs(a.r - b.r) <= 40 && std::abs(a.g - b.g) <= 40 && std::abs(a.b - b.b) <= 40;
}

bool isBlack(const eng::Color4B& c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// Where a fraction of a picture of pictureWidth x pictureHeight lands in a window that scales it, bars kept.
std::pair<float, float> inWindow(const WindowPicture& window, float pictureWidth, float pictureHeight,
                                 float fx, float fy) {
    float scale = std::min(window.width / pictureWidth, window.height / pictureHeight);
    float left = (window.width - pictureWidth * scale) / 2;
    float top = (window.height - pictureHeight * scale) / 2;
    return {(left + fx * pictureWidth * scale) / window.width,
            (top + fy * pictureHeight * scale) / window.height};
}

// Whether the window shows the probes' screen, laid out at 640x400 and scaled into it.
bool shows(const WindowPicture& window, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        auto [x, y] = inWindow(window, kWindowWidth, kWindowHeight, probe.fx, probe.fy);
        if (!near(window.at(x, y), probe.color))
            return false;
    }
    return !probes.empty() && window.width > 0;
}

class WindowedProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(screen.error(), "") << "no X server for the windowed program"; }

    // Starts the program in a window on the private server; the user's own display is never touched.
    void start(std::vector<std::string> arguments, const std::string& audioDriver = "dummy",
               std::vector<std::string> environment = {}) {
        arguments.insert(arguments.end(), {"--data-dir", dataDir, "--lang", "en"});
        environment.insert(environment.end(), {"DISPLAY=" + screen.displayName(), "WAYLAND_DISPLAY",
                                               "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=" + audioDriver});
        program = std::make_unique<ProgramProcess>(arguments, environment);
        WindowPlace shown;
        ASSERT_TRUE(screen.findWindow(kTitle, kWindowSeconds, &shown)) << stop().output;
    }

    // Captures the window until `condition` holds, at most `seconds`; the last capture is kept as NAME.png.
    bool waitFor(const std::string& name, const std::function<bool(const WindowPicture&)>& condition,
                 double seconds = kSceneSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        WindowPicture picture;
        bool held = false;
        while (!held && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            picture = screen.capture(place().window);
            held = picture.width > 0 && condition(picture);
        }
        picture.savePng(folder + "/" + name + ".png");
        return held;
    }

    // Clicks a fraction of the window.
    void click(float fx, float fy) {
        WindowPlace window = place();
        screen.click(window.x + static_cast<int>(fx * window.width),
                     window.y + static_cast<int>(fy * window.height));
    }

    // The program's window as it is now, looked up each time, so a window it replaced is never read.
    WindowPlace place() {
        WindowPlace window;
        screen.findWindow(kTitle, 0, &window);
        return window;
    }

    bool hasSize(int width, int height) {
        WindowPlace window = place();
        return window.width == width && window.height == height;
    }

    // SIGTERM, as a desktop's session end sends it: the settings are written and the program ends by it.
    ProgramResult stop() {
        program->sendSignal(SIGTERM);
        return program->wait(kWindowSeconds);
    }

    VirtualScreen screen{kScreenWidth, kScreenHeight};
    std::string folder = testing_support::scratchDir(
        std::string("windowed-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string dataDir = folder + "/data";
    std::unique_ptr<ProgramProcess> program;
};

TEST_F(WindowedProgram, RealClicksLeadThroughTheMenuIntoAGameAndF11TogglesTheWholeScreen) {
    start({"--size", "640x400"});
    EXPECT_TRUE(hasSize(kWindowWidth, kWindowHeight));
    // The splash takes no touches; the menu is ready once its buttons rest in place.
    ASSERT_TRUE(waitFor("menu", [](const WindowPicture& p) { return shows(p, kMenu); })) << stop().output;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    click(0.785f, 0.816f);  // the Music button
    ASSERT_TRUE(waitFor("music", [](const WindowPicture& p) { return shows(p, kMusicGame); }))
        << stop().output;

    // Fullscreen keeps the window's layout and scales it to the 4:3 screen, with bars above and below.
    screen.pressKey("F11");
    EXPECT_TRUE(waitFor("fullscreen", [this](const WindowPicture& p) {
        return hasSize(kScreenWidth, kScreenHeight) && shows(p, kMusicGame) && isBlack(p.at(0.5f, 0.02f));
    }));
    EXPECT_EQ(place().x, 0);
    EXPECT_EQ(place().y, 0);
    screen.pressKey("F11");
    EXPECT_TRUE(waitFor("windowed", [this](const WindowPicture& p) {
        return hasSize(kWindowWidth, kWindowHeight) && shows(p, kMusicGame);
    }));

    ProgramResult result = stop();
    EXPECT_EQ(result.signal, SIGTERM) << result.output;
}

TEST_F(WindowedProgram, FullscreenFromTheStartIsOneWindowLaidOutForTheScreenAndF11LeavesForTheWindow) {
    // The last of --window and --fullscreen wins, as when a launcher's entry is overridden.
    start({"--window", "--size", "640x400", "--fullscreen"});
    // No bars: the splash's ground reaches every edge of the 4:3 screen.
    EXPECT_TRUE(waitFor("fullscreen", [this](const WindowPicture& p) {
        return hasSize(kScreenWidth, kScreenHeight) && !isBlack(p.at(0.5f, 0.01f)) &&
               !isBlack(p.at(0.01f, 0.5f));
    }));
    // Made once: a window replaced after it was shown flashes on the desktop.
    EXPECT_EQ(screen.managedWindows(), 1);
    // The window of --size shows the screen's 4:3 picture between bars left and right.
    screen.pressKey("F11");
    EXPECT_TRUE(waitFor("windowed", [this](const WindowPicture& p) {
        return hasSize(kWindowWidth, kWindowHeight) && isBlack(p.at(0.01f, 0.5f)) &&
               !isBlack(p.at(0.5f, 0.5f));
    }));
    ProgramResult result = stop();
    EXPECT_EQ(result.signal, SIGTERM) << result.output;
}

TEST_F(WindowedProgram, AKioskStaysOnTheWholeScreenRefusesTheCloseButtonAndPutsF11BehindTheGate) {
    // Without --kiosk the close button ends the run, so what the kiosk refuses below is a real close.
    start({"--size", "640x400"});
    screen.requestClose(place().window);
    ProgramResult closed = program->wait(kWindowSeconds);
    EXPECT_EQ(closed.exitCode, 0) << closed.output;

    start({"--size", "640x400", "--kiosk"}, "dummy", {"PEBBLETON_STARTUP_MARKS=1"});
    ASSERT_NE(program->waitForLine("startup-mark menu-ready", kSceneSeconds), "") << stop().output;
    EXPECT_TRUE(hasSize(kScreenWidth, kScreenHeight)) << "a kiosk starts on the whole screen";
    screen.requestClose(place().window);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_NE(place().window, 0u) << "the close button was refused";
    const WindowPicture menu = screen.capture(place().window);

    // F11 would leave the whole screen: the gate comes first, and the screen stays whole.
    screen.pressKey("F11");
    EXPECT_TRUE(waitFor("kiosk_gate", [&menu](const WindowPicture& p) {
        return p.width == menu.width && !near(p.at(0.5f, 0.5f), menu.at(0.5f, 0.5f));
    }, 10));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(hasSize(kScreenWidth, kScreenHeight));
    ProgramResult result = stop();
    EXPECT_EQ(result.signal, SIGTERM) << result.output;
}

// SDL's disk driver stands in for the sound card: whatever reaches it is written to a file.
class MutedProgram : public WindowedProgram {
protected:
    // Plays until the splash picture shows, with the jingle and the main theme started before it.
    std::string playSplash(const std::vector<std::string>& extraArguments, const std::string& name) {
        std::string soundFile = folder + "/" + name + ".raw";
        std::vector<std::string> arguments = {"--size", "640x400"};
        arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
        start(arguments, "disk", {"SDL_DISKAUDIOFILE=" + soundFile});
        EXPECT_TRUE(waitFor(name, [](const WindowPicture& p) {
            eng::Color4B corner = p.at(0.01f, 0.01f);
            return !isBlack(corner) && !(corner.r == 255 && corner.g == 255 && corner.b == 255);
        }));
        // Past the main theme's first second.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ProgramResult result = stop();
        EXPECT_EQ(result.signal, SIGTERM) << result.output;
        return testing_support::fileContents(soundFile);
    }

    static bool audible(const std::string& samples) {
        return samples.find_first_not_of('\0') != std::string::npos;
    }
};

TEST_F(MutedProgram, NoSoundReachesTheSoundCardWhateverTheSettingsSayAndTheSettingsStay) {
    // The family left music and effects on.
    std::filesystem::create_directories(dataDir);
    const std::string store = dataDir + "/UserDefault.xml";
    std::ofstream(store) << "<?xml version=\"1.0\"?>\n<keyValueStore version=\"1\">\n"
                            "\t<entry key=\"MUSIC_DISABLED\" value=\"false\" />\n"
                            "\t<entry key=\"SFX_DISABLED\" value=\"false\" />\n</keyValueStore>\n";
    EXPECT_TRUE(audible(playSplash({}, "sound"))) << "the jingle and the theme are heard without --mute";
    EXPECT_FALSE(audible(playSplash({"--mute"}, "muted")));
    const std::string kept = testing_support::fileContents(store);
    EXPECT_NE(kept.find("key=\"MUSIC_DISABLED\" value=\"false\""), std::string::npos) << kept;
    EXPECT_NE(kept.find("key=\"SFX_DISABLED\" value=\"false\""), std::string::npos) << kept;
}

}  // namespace
