/*
 * Plays a written script through the real program in a process of its own, then judges the run
 * from its exit, its output and the screenshots it left in one folder. The script text is also the
 * source of what to expect: its waits give the time limit, and its screenshot lines give the
 * number of shots to look for. The tour's "main" shot serves as the reference for the checkpoints,
 * the gate notices and the restart, so the run must have reached it before those checks begin. The
 * restart comes last and uses the data the first run left behind.
 */
#include "tests/desktop/soak/SoakRun.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "tests/desktop/KeptFiles.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/soak/MonkeyScript.h"
#include "tests/desktop/soak/detail/MenuTargets.h"

namespace testing_support::soak {

namespace {
namespace fs = std::filesystem;

// A run may take its simulated time in wall time and a margin; the sanitizer build runs far faster.
constexpr double kMarginSeconds = 120;

// Adds up the "wait" lines alone; taps, moves and shots count as taking no time. "wait 3" and
// "wait 0.3" give 3.3.
double simulatedSeconds(const std::string& script) {
    double seconds = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("wait ", 0) == 0) seconds += std::stod(line.substr(5));
    }
    return seconds;
}

// The monkey numbers its shots from 1 without gaps, so the count is also the last number to
// expect.
int shotCount(const std::string& script, const std::string& prefix) {
    int count = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("screenshot " + prefix, 0) == 0) ++count;
    }
    return count;
}

// Plays a script; the program's outcome is checked here, what it showed by the caller.
void expectCleanRun(const std::string& scriptPath, const SoakCase& soakCase, const std::string& folder,
                    double seconds) {
    // Settings live under the run's folder, so a second call with the same folder starts from what
    // the first one saved.
    ProgramProcess program(
        {"--headless", "--size", soakCase.shape.name(), "--script", scriptPath, "--screenshot-dir", folder,
         "--data-dir", folder + "/data", "--lang", "en", "--seed", std::to_string(soakCase.seed)},
        {"UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1", "PEBBLETON_DESKTOP_OPENER=true",
         "PEBBLETON_PICTURES_DIR=" + folder + "/pictures",
         // Nothing answers there: the remote data fails at once, as on a phone without a connection.
         "PEBBLETON_SERVER_URL=http://127.0.0.1:9/"});
    // A script with 600 seconds of waits may take 720 seconds of wall time.
    ProgramResult run = program.wait(seconds + kMarginSeconds);
    EXPECT_FALSE(run.timedOut) << "the program hung: " << scriptPath;
    EXPECT_EQ(run.signal, 0) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The output is searched as well as the exit code, so a report fails the test even if the
    // program still ends with 0.
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
}

void expectCheckpointsAreTheMainMenu(const std::string& folder, int checkpoints) {
    for (int n = 1; n <= checkpoints; ++n) {
        const std::string name = "checkpoint_" + std::to_string(n);
        // Shots are taken in order, so the first missing one means the run stopped there; going on
        // would only repeat the failure.
        if (!fs::exists(folder + "/" + name + ".png")) {
            ADD_FAILURE() << "the run ended before " << name;
            return;
        }
        // The more-games button at the top right shows the house ads in turn; the rest stands still.
        EXPECT_FALSE(differIn(folder, name, "main", 0.0f, 0.3f, 1.0f, 1.0f))
            << name << " is not the idle main menu (the episode before it did not come home)";
    }
}

// The shut gate shows its notice on the plain panel where the coloured number buttons would stand.
void expectShutNotices(const std::string& folder, const Shape& shape, int notices) {
    for (int n = 1; n <= notices; ++n) {
        const std::string name = kShutNoticeShot + std::to_string(n);
        if (!fs::exists(folder + "/" + name + ".png")) {
            ADD_FAILURE() << "the run ended before " << name;
            return;
        }
        // Turns a button's pixel position into fractions for the lookup. At 1280x800, number 4
        // stands at (480, 521), so x is 0.375.
        const auto at = [&](const std::string& shot, int number) {
            const Point p = gateNumber(number, shape.width, shape.height);
            return key(pixel(folder, shot, static_cast<float>(p.x) / static_cast<float>(shape.width),
                             static_cast<float>(p.y) / static_cast<float>(shape.height)));
        };
        // A colour other than the menu's at number 4 shows that something covers it; the same
        // colour at 6, 7 and 9 shows plain panel instead of buttons.
        EXPECT_NE(at(name, 4), at("main", 4)) << name << " shows no gate";
        for (int number : {6, 7, 9}) EXPECT_EQ(at(name, number), at(name, 4)) << name << " shows number buttons";
    }
}

void expectSettingsLoadAgain(const SoakCase& soakCase, const std::string& folder) {
    const std::string store = folder + "/data/UserDefault.xml";
    pugi::xml_document document;
    // Parsed before the restart, while the file is still as the soak run left it.
    EXPECT_TRUE(document.load_file(store.c_str())) << "the settings file does not parse: " << store;
    const std::string restart = folder + "/restart.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program reads it.
    std::ofstream(restart) << "wait 11\nscreenshot restarted\nquit\n";
    expectCleanRun(restart, soakCase, folder, 11);
    EXPECT_EQ(key(pixel(folder, "restarted", 0.01f, 0.01f)), key(pixel(folder, "main", 0.01f, 0.01f)))
        << "the program did not start again to its menu";
    for (const auto& entry : fs::directory_iterator(folder + "/data")) {
        EXPECT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
            << "the settings were set aside: " << entry.path();
    }
}
}  // namespace

std::string SoakCase::fileName() const { return "seed-" + std::to_string(seed) + "-" + shape.name() + ".txt"; }

// Reverses fileName(): "seed-7-1280x800.txt" gives seed 7 and a 1280 by 800 shape. The whole name
// must match; otherwise soakCase stays untouched.
bool soakCaseFromFileName(const std::string& fileName, SoakCase& soakCase) {
    std::smatch parts;
    if (!std::regex_match(fileName, parts, std::regex(R"(seed-(\d+)-(\d+)x(\d+)\.txt)"))) return false;
    soakCase = {static_cast<unsigned>(std::stoul(parts[1])), {std::stoi(parts[2]), std::stoi(parts[3])}};
    return true;
}

void expectSoakPasses(const std::string& scriptPath, const SoakCase& soakCase, const std::string& folder) {
    const std::string script = fileContents(scriptPath);
    expectCleanRun(scriptPath, soakCase, folder, simulatedSeconds(script));
    // The tour starts after the last checkpoint, so without its "main" shot the run broke off
    // earlier, and the later checks would have nothing to compare with.
    if (!fs::exists(folder + "/main.png")) {
        int reached = 0;
        while (fs::exists(folder + "/checkpoint_" + std::to_string(reached + 1) + ".png")) ++reached;
        ADD_FAILURE() << "the run ended before the menu tour, after checkpoint_" << reached;
        return;
    }
    expectCheckpointsAreTheMainMenu(folder, shotCount(script, "checkpoint_"));
    expectShutNotices(folder, soakCase.shape, shotCount(script, kShutNoticeShot));
    expectMenuTourScreens(folder, soakCase.shape);
    expectSettingsLoadAgain(soakCase, folder);
}

}  // namespace testing_support::soak
