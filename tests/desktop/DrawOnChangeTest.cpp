// A window draws a frame only when something on screen can have changed. Played headless both ways, drawing
// every frame and drawing only on change (a screenshot then saves the frame last drawn), the tours show the
// same screens pixel for pixel: a change the director missed would leave an old frame in a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::runProgram;

// A 16:10 window smaller than the scripts' own, so that drawing every frame stays cheap.
constexpr const char* kWindow = "640x400";

std::string playTour(const std::string& scriptName, const std::string& drawMode) {
    const std::string folder = testing_support::scratchDir("draw-" + drawMode + "-" + scriptName);
    const std::string script = testing_support::sourcePath("tests/e2e/" + scriptName + ".txt");
    testing_support::ProgramResult run =
        runProgram({"--headless", "--size", kWindow, "--script", script, "--screenshot-dir", folder, "--data-dir",
                    folder + "/data", "--lang", "en", "--seed", "7"},
                   {"PEBBLETON_DRAW=" + drawMode});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return folder;
}

std::set<std::string> screenshotsIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
    }
    return names;
}

bool samePixels(const std::string& a, const std::string& b) {
    eng::Image first, second;
    if (!first.initWithImageFile(a) || !second.initWithImageFile(b)) return false;
    return first.getWidth() == second.getWidth() && first.getHeight() == second.getHeight() &&
           first.getDataLen() == second.getDataLen() &&
           std::equal(first.getData(), first.getData() + first.getDataLen(), second.getData());
}

class DrawOnChangeTour : public testing::TestWithParam<const char*> {};

TEST_P(DrawOnChangeTour, ShowsTheSameScreensAsWhenEveryFrameIsDrawn) {
    const std::string everyFrame = playTour(GetParam(), "every-frame");
    const std::string onChange = playTour(GetParam(), "on-change");
    const std::set<std::string> shots = screenshotsIn(everyFrame);
    EXPECT_GT(shots.size(), 3u);
    EXPECT_EQ(screenshotsIn(onChange), shots);
    for (const std::string& shot : shots) {
        EXPECT_TRUE(samePixels(everyFrame + "/" + shot, onChange + "/" + shot)) << shot;
    }
}

// The splash and every menu page and game, a whole Memory game with its winner's rays, a Paint page filled and
// erased, Stickers pieces dragged over a landscape that pans and glides, and the xylophone under two fingers.
INSTANTIATE_TEST_SUITE_P(Tours, DrawOnChangeTour,
                         testing::Values("menu_tour", "memory_level1_one_player", "paint_16_10",
                                         "stickers_free_1280x800", "music_game"),
                         [](const testing::TestParamInfo<const char*>& tour) { return std::string(tour.param); });

}  // namespace
