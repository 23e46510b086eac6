/*
 * Runs the built program as a child process and checks its command line from outside: exit codes,
 * messages, screenshots and files left behind. Most tests write a small script into a scratch
 * folder, run it to the end and search the combined output. In these tests a refused launch gives
 * exit code 2 and a failed script step gives 1. The signal test instead keeps hold of the running
 * process, because it must wait for the program to get going before stopping it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/base/RefPtr.h"
#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::ProgramProcess;
using testing_support::ProgramResult;
using testing_support::runProgram;

// The temporary stream closes at the end of its statement, so the text is on disk before the path
// is returned. A second call with the same folder and name overwrites the first script; tests that
// prepare several scripts up front must name them apart.
std::string writeScript(const std::string& folder, const std::string& text, const std::string& name = "script") {
    std::string path = folder + "/" + name + ".txt";
    std::ofstream(path) << text;
    return path;
}

TEST(Program, HeadlessScreenshotsHaveTheWindowSizeOfEveryScreenShape) {
    // One window for each screen proportion: 4:3, 16:10, 16:9 and 18:9.
    const struct {
        int width, height;
    } shapes[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}};
    for (const auto& shape : shapes) {
        std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        SCOPED_TRACE(size);
        std::string folder = testing_support::scratchDir("program-shape-" + size);
        std::string script = writeScript(folder, "wait 0.5\nscreenshot frame\n");
        testing_support::ProgramResult run = runProgram({"--headless", "--size", size, "--script", script,
                                                         "--screenshot-dir", folder, "--data-dir", folder + "/data"});
        // Fatal, so a failed run shows its own output rather than a missing screenshot.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        eng::Image frame;
        ASSERT_TRUE(frame.initWithImageFile(folder + "/frame.png"));
        EXPECT_EQ(frame.getWidth(), shape.width);
        EXPECT_EQ(frame.getHeight(), shape.height);
    }
}

TEST(Program, ARelativeAssetFolderShowsTheSameMenuAsAnAbsoluteOne) {
    std::string folder = testing_support::scratchDir("program-relative-assets");
    std::string script = writeScript(folder, "wait 11\nscreenshot menu\n");
    const std::string absolute = PEBBLETON_ASSETS_DIR;
    // Worked out from the test's current folder, so it leads to the same assets only for a program
    // started there.
    const std::string relative = std::filesystem::relative(absolute, std::filesystem::current_path()).string();
    // An empty result would mean no relative path exists, and front() in the next check needs at
    // least one character.
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative.front(), '/');
    std::string shots[2];
    // Counts the runs and serves as both folder name and array index: 0 for the absolute path, 1
    // for the relative one.
    int run = 0;
    for (const std::string& assets : {absolute, relative}) {
        SCOPED_TRACE(assets);
        std::string shotFolder = folder + "/" + std::to_string(run);
        ProgramResult result = runProgram({"--headless", "--size", "640x480", "--script", script, "--assets", assets,
                                           "--screenshot-dir", shotFolder, "--data-dir", shotFolder + "/data"});
        ASSERT_EQ(result.exitCode, 0) << result.output;
        std::ifstream png(shotFolder + "/menu.png", std::ios::binary);
        // Reads the whole file as bytes. A file that could not be opened leaves an empty string.
        shots[run++] = std::string(std::istreambuf_iterator<char>(png), {});
    }
    // Two missing screenshots would compare equal, so the first must hold something.
    EXPECT_FALSE(shots[0].empty());
    // Compares the PNG files byte for byte. EXPECT_TRUE keeps a mismatch from printing both binary
    // files into the log.
    EXPECT_TRUE(shots[0] == shots[1]) << "pictures looked up under a relative folder were not found";
}

TEST(Program, RefusesWhatItCannotRun) {
    std::string folder = testing_support::scratchDir("program-refuses");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"unknown option", {"--frobnicate"}, "unknown option"},
        {"headless without a script", {"--headless"}, "--script"},
        {"missing script", {"--headless", "--script", folder + "/none.txt"}, "cannot read the script"},
        {"bad script line", {"--headless", "--script", writeScript(folder, "wait 1\njump\n")}, "line 2"},
        {"point outside the window",
         {"--headless", "--script", writeScript(folder, "wait 1\ntap 99999 -5\n", "outside"), "--data-dir",
          folder + "/data"},
         "outside.txt: line 2: the point 99999 -5 is outside the 1280x800 window"},
        {"missing asset folder",
         {"--headless", "--script", writeScript(folder, "quit\n", "quit"), "--assets", folder + "/none"},
         "pebbleton: the asset folder " + folder + "/none does not exist"},
        // The scratch folder holds files, but not the app's.
        {"folder without the app's assets",
         {"--headless", "--script", writeScript(folder, "quit\n", "quit"), "--assets", folder},
         "lacks imageData.xml, settings.xml, Localized_en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ProgramResult run = runProgram(c.arguments);
        // A refusal is told apart from a run that started and then failed, which ends with 1 in
        // the screenshot test below.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// The splash waits for the menu; one that cannot be built ends the run and names the picture it lacks.
TEST(Program, AMenuThatCannotBeBuiltEndsTheRunNamingWhatIsMissing) {
    namespace fs = std::filesystem;
    std::string folder = testing_support::scratchDir("program-no-menu");
    std::string assets = folder + "/assets";
    fs::create_directories(assets);
    // Links every top-level entry of the real assets except one picture, so that picture is the
    // only thing the menu can lack. The links stand in another folder, so their targets must be
    // absolute paths.
    for (const fs::directory_entry& entry : fs::directory_iterator(PEBBLETON_ASSETS_DIR)) {
        if (entry.path().filename() != "SfondoMain.jpg") fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    // The script would take its screenshot after 15 seconds. The missing late.png checked below
    // proves the run ended before reaching that step.
    ProgramResult run = runProgram({"--headless", "--script", writeScript(folder, "wait 15\nscreenshot late\n"),
                                    "--assets", assets, "--screenshot-dir", folder, "--data-dir", folder + "/data"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("pebbleton: the main menu cannot be built (the picture SfondoMain.jpg is missing"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(folder + "/late.png")) << "the run ended at once";
}

TEST(Program, AWindowWithoutADisplayIsRefusedPointingAtHeadless) {
    std::string folder = testing_support::scratchDir("program-no-display");
    // Without a display SDL would run an invisible window.
    ProgramResult run = runProgram({"--script", writeScript(folder, "quit\n"), "--data-dir", folder + "/data"},
                                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("pebbleton: no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST(Program, AScreenshotThatCannotBeWrittenFailsTheRun) {
    std::string folder = testing_support::scratchDir("program-unwritable");
    // A plain file of that name keeps the folder from being created, whatever the user's
    // permissions.
    std::ofstream(folder + "/blocked") << "a file where the folder should be";
    std::string script = writeScript(folder, "screenshot frame\n");
    testing_support::ProgramResult run = runProgram({"--headless", "--script", script, "--screenshot-dir",
                                                     folder + "/blocked", "--data-dir", folder + "/data"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("line 1"), std::string::npos) << run.output;
}

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa". The messages looked for here cannot overlap themselves.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Program, AnUnwritableDataFolderIsToldOnceAndTheRunGoesOn) {
    std::string folder = testing_support::scratchDir("program-unwritable-data");
    // A file where a folder should be: not even root can write below it.
    std::string blocked = folder + "/blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    std::string script = writeScript(folder, "wait 0.5\nscreenshot frame\n");
    // The same obstacle is reached in two ways: through the option, and through the default folder
    // below XDG_DATA_HOME. In the second case the cache folder is moved to a writable place, so
    // only the data folder is in the way.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
    } cases[] = {
        {"--data-dir", {"--data-dir", blocked + "/data"}, {}},
        {"default folder", {}, {"XDG_DATA_HOME=" + blocked, "XDG_CACHE_HOME=" + folder + "/cache"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"--headless", "--script", script, "--screenshot-dir", folder};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ProgramResult run = runProgram(arguments, c.environment);
        // Unlike a blocked screenshot folder, lost settings do not fail the run.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The text searched for stops at the blocked path, so it fits both cases whatever folder
        // name the program adds after it.
        EXPECT_EQ(occurrences(run.output, "pebbleton: cannot write to the data folder " + blocked), 1u) << run.output;
    }
}

TEST(Program, ALanguageTheAppLacksIsToldOnceAndEnglishIsUsed) {
    std::string folder = testing_support::scratchDir("program-language");
    std::string script = writeScript(folder, "wait 0.1\n");
    // The number is how often the message must appear, so 0 also checks that a known language
    // stays silent. "pt_BR.UTF-8" shows that a region and an encoding after the language are
    // accepted.
    const struct {
        const char* code;
        size_t messages;
    } cases[] = {{"xx", 1}, {"sv_SE", 1}, {"nl", 1}, {"ar_EG", 1}, {"de", 0}, {"pt_BR.UTF-8", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ProgramResult run =
            runProgram({"--headless", "--script", script, "--data-dir", folder + "/data", "--lang", c.code});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The message must repeat the code exactly as given, with its region: "sv_SE", not "sv".
        EXPECT_EQ(occurrences(run.output, "pebbleton: the app has no language " + std::string(c.code)), c.messages)
            << run.output;
        EXPECT_EQ(occurrences(run.output, "using English"), c.messages) << run.output;
    }
}

TEST(Program, DebugLinesOnlyWithVerboseAndTheVersionOnAsking) {
    std::string folder = testing_support::scratchDir("program-verbose");
    std::string script = writeScript(folder, "wait 0.1\n");
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "quiet");
        std::vector<std::string> arguments = {"--headless", "--script", script, "--data-dir", folder + "/data"};
        if (verbose) arguments.push_back("--verbose");
        ProgramResult run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The quiet run has to show none of these lines; checking only the verbose one would miss
        // debug output that is always on.
        EXPECT_EQ(occurrences(run.output, "D/main: pebbletonAppInit\n"), verbose ? 1u : 0u) << run.output;
    }
    ProgramResult version = runProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Compared whole. The output joins standard output and standard error, so a stray warning on
    // either would fail this.
    EXPECT_EQ(version.output, "pebbleton 1.0.0\n");
}

// Polls for a file another process writes, for at most `seconds`.
bool waitForFile(const std::string& path, double seconds) {
    // The steady clock keeps the limit right when the system time is changed during the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Looks for the file before looking at the clock, so one that is already there counts even
    // with a limit of 0. It tells only that the file exists, not that its writer has finished.
    while (!std::filesystem::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(Program, StopSignalsEndALongRunAndKeepTheSettings) {
    // Each signal is tried with and without a window, since the two ways of running must both stop
    // on it.
    const struct {
        const char* name;
        bool headless;
        int signal;
    } cases[] = {
        {"headless-term", true, SIGTERM},
        {"headless-int", true, SIGINT},
        {"window-term", false, SIGTERM},
        {"window-int", false, SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = testing_support::scratchDir(std::string("program-stop-") + c.name);
        std::string settings = folder + "/data/UserDefault.xml";
        // The screenshot shows the launch and the first frames, which write the settings, are over.
        std::vector<std::string> arguments = {"--data-dir", folder + "/data", "--screenshot-dir", folder, "--script",
                                              writeScript(folder, "wait 0.5\nscreenshot started\nwait 1000000\n")};
        if (c.headless) arguments.push_back("--headless");
        // The dummy video driver gives the window's frame loop on a machine without a display.
        ProgramProcess program(arguments, {"SDL_VIDEODRIVER=dummy"});
        // If the program never gets this far, wait(0) kills it and returns what it printed, which
        // becomes the failure message.
        ASSERT_TRUE(waitForFile(folder + "/started.png", 120)) << program.wait(0).output;
        // With the settings removed, only the way out can write them again.
        std::filesystem::remove(settings);
        program.sendSignal(c.signal);
        // A child still running after 60 seconds is killed and marked as timed out, so an ignored
        // signal fails the test instead of hanging it.
        ProgramResult run = program.wait(60);
        EXPECT_FALSE(run.timedOut) << run.output;
        // Ended by the signal itself, so a shell or `timeout` sees the run was stopped.
        EXPECT_EQ(run.signal, c.signal) << run.output;
        // The file was removed above, so finding it here means the settings were saved while
        // stopping.
        EXPECT_TRUE(std::filesystem::exists(settings));
    }
}

}  // namespace
