/*
 * Plays scripts of tests/e2e with the real program and judges the screenshots by the colours of a
 * few pixels. runE2e plays a script on one shape, fails the test on a non-zero exit code and
 * returns the folder that pixel then reads. Positions are fractions of the window, so one probe
 * serves every shape. key drops alpha and allows no tolerance, so two probes match only if red,
 * green and blue are identical.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/math/Color4B.h"
#include "tests/desktop/E2eScreens.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::contrastRatio;
using testing_support::key;
using testing_support::kShapes;
using testing_support::pixel;
using testing_support::runE2e;
using testing_support::Shape;

// Exact white only: 254 in one channel is enough to say no.
bool isWhite(const eng::Color4B& c) { return c.r == 255 && c.g == 255 && c.b == 255; }

TEST(EndToEnd, TheSplashLeadsToTheMenuWhosePagesSlideAndWhichReachesEveryGame) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = runE2e("menu_tour", shape);
        // The logo plays on white; the splash picture then covers the window.
        EXPECT_TRUE(isWhite(pixel(folder, "splash_logo", 0.01f, 0.01f)));
        EXPECT_FALSE(isWhite(pixel(folder, "splash_picture", 0.01f, 0.01f)));

        testing_support::expectMenuTourScreens(folder, shape);
    }
}

TEST(EndToEnd, TheQuitBoxAnswersNoToTheBackKeyAndYesEndsTheAppCleanly) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = runE2e("quit_box", shape);
        const auto box = key(pixel(folder, "quit_box", 0.5f, 0.3f));
        EXPECT_NE(key(pixel(folder, "quit_no", 0.5f, 0.3f)), box) << "the back key took the box away";
        // Between the two buttons: the box's own colour, under its white question.
        EXPECT_GE(contrastRatio(pixel(folder, "quit_box", 0.5f, 0.62f), eng::Color4B(255, 255, 255, 255)), 4.5f)
            << "white text reads on the box";
        EXPECT_EQ(key(pixel(folder, "quit_again", 0.5f, 0.3f)), box);
        // Exit code 0 alone would not tell an early end from a script played to its last line; the
        // missing screenshot does.
        EXPECT_FALSE(std::filesystem::exists(folder + "/after_yes.png")) << "yes ended the app, and the script";
        EXPECT_TRUE(std::filesystem::exists(folder + "/data/UserDefault.xml")) << "the settings were written";
    }
}

TEST(EndToEnd, InAKioskTheQuitBoxsYesAsksTheParentalGateInstead) {
    // runE2e takes no extra options, so the program is run directly to pass --kiosk. The
    // screenshot cache is keyed by path and cleared only in runE2e, so this folder needs a name of
    // its own.
    const std::string folder = testing_support::scratchDir("e2e-quit-box-kiosk");
    testing_support::ProgramResult run = testing_support::runProgram(
        {"--headless", "--size", "1280x800", "--script", testing_support::sourcePath("tests/e2e/quit_box.txt"),
         "--screenshot-dir", folder, "--data-dir", folder + "/data", "--lang", "en", "--kiosk"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Stops here if the picture is missing, since pixel would then return a default colour and the
    // comparison below would mean nothing.
    ASSERT_TRUE(std::filesystem::exists(folder + "/after_yes.png")) << "yes did not end the app";
    EXPECT_NE(key(pixel(folder, "after_yes", 0.5f, 0.5f)), key(pixel(folder, "quit_again", 0.5f, 0.5f)))
        << "the gate stands where the box was";
}

TEST(EndToEnd, TheBackgroundHoldsTheAppWhereItIsUntilItComesBack) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = runE2e("background", shape);
        eng::Color4B start = pixel(folder, "start", 0.01f, 0.01f);
        eng::Color4B resumed = pixel(folder, "resumed", 0.01f, 0.01f);
        EXPECT_NE(key(resumed), key(start)) << "the new page opened once the app came back";
        // Half closed after five seconds away: curtain at the left edge, the old page still in the middle.
        eng::Color4B pausedEdge = pixel(folder, "paused", 0.01f, 0.01f);
        // With the check of resumed against start, the corner must show three different colours:
        // old page, curtain and new page.
        EXPECT_NE(key(pausedEdge), key(start));
        EXPECT_NE(key(pausedEdge), key(resumed));
        EXPECT_EQ(key(pixel(folder, "paused", 0.5f, 0.05f)), key(pixel(folder, "start", 0.5f, 0.05f)));
    }
}

}  // namespace
