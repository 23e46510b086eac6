/*
 * Runs the program headless on a script that only waits, then searches its output for the two
 * startup marks. The length of the wait decides how far startup gets, and the environment entry
 * decides whether marks are expected.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

TEST(StartupMarks, PrintTheFirstFrameAtOnceAndTheMenuOnlyOnceItTakesTouches) {
    const struct {
        const char* name;
        const char* environment;
        double seconds;
        bool firstFrame;
        bool menuReady;
    } cases[] = {
        {"off by default", "PEBBLETON_STARTUP_MARKS", 2, false, false},
        {"during the splash", "PEBBLETON_STARTUP_MARKS=1", 2, true, false},
        {"on the menu", "PEBBLETON_STARTUP_MARKS=1", 11, true, true},
    };
    // The folder is made once, so the cases run in turn on the same data directory.
    const std::string folder = testing_support::scratchDir("startup-marks");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = folder + "/wait.txt";
        std::ofstream(script) << "wait " << c.seconds << "\n";
        testing_support::ProgramResult run =
            testing_support::runProgram({"--headless", "--size", "640x480", "--script", script, "--data-dir",
                                         folder + "/data"},
                                        {c.environment});
        // A failed run leaves the whole test here, so the later cases are not played.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const size_t firstFrame = run.output.find("startup-mark first-frame ");
        const size_t menuReady = run.output.find("startup-mark menu-ready ");
        EXPECT_EQ(firstFrame != std::string::npos, c.firstFrame) << run.output;
        EXPECT_EQ(menuReady != std::string::npos, c.menuReady) << run.output;
        // Offsets in the output stand for order in time, which means something only when both
        // marks were found.
        if (c.firstFrame && c.menuReady) {
            EXPECT_LT(firstFrame, menuReady);
        }
    }
}

}  // namespace
