// The Stickers scripts of tests/e2e played through the real program on every screen shape, checked by probing
// their screenshots.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "tests/desktop/E2eScreens.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::Shape;

using Colour = std::tuple<int, int, int>;

bool isBluish(const Colour& c) { return std::get<2>(c) > std::get<0>(c); }
bool isTrayYellow(const Colour& c) { return std::get<0>(c) > 220 && std::get<1>(c) > 200 && std::get<2>(c) < 200; }

class StickersEndToEndTest : public testing::TestWithParam<Shape> {
protected:
    void play(const std::string& scriptName) {
        const Shape& shape = GetParam();
        folder = testing_support::scratchDir("e2e-" + scriptName + "-" + shape.name());
        testing_support::ProgramResult run = testing_support::runProgram(
            {"--headless", "--size", shape.name(), "--script",
             testing_support::sourcePath("tests/e2e/" + scriptName + "_" + shape.name() + ".txt"), "--screenshot-dir",
             folder, "--data-dir", folder + "/data", "--lang", "en", "--seed", "7"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    // The colour at a fraction of the window's width and height from its top-left.
    Colour colour(const std::string& screenshot, float fx, float fy) {
        return testing_support::key(testing_support::pixel(folder, screenshot, fx, fy));
    }

    std::string folder;
};

// Level 5's landscape fills the window, so its pieces' places are the same fractions on every shape.
TEST_P(StickersEndToEndTest, AnAlbumLevelIsFinishedPieceByPieceAndCelebrated) {
    play("stickers_album");
    // The elephant's place: its brown silhouette at the start, the blue-grey elephant at the end.
    EXPECT_FALSE(isBluish(colour("start", 0.62f, 0.64f)));
    EXPECT_TRUE(isBluish(colour("done", 0.62f, 0.64f)));
    EXPECT_NE(colour("first_piece", 0.70f, 0.28f), colour("start", 0.70f, 0.28f)) << "the butterfly is in its place";
    EXPECT_EQ(colour("first_piece", 0.62f, 0.64f), colour("start", 0.62f, 0.64f)) << "the elephant waits";
    EXPECT_TRUE(isTrayYellow(colour("start", 0.97f, 0.5f)));
    EXPECT_FALSE(isTrayYellow(colour("done", 0.97f, 0.5f))) << "the tray left with the celebration";
    EXPECT_NE(colour("rays", 0.5f, 0.1f), colour("done", 0.5f, 0.1f)) << "light rays over the sky";
}

// Level 9 rests at its left end after the opening pan, so the copies stay where the finger let them go.
TEST_P(StickersEndToEndTest, AFreeLevelTakesFiveCopiesOfAPieceRefusesASixthAndIsFilled) {
    play("stickers_free");
    const std::pair<float, float> parrots[] = {{0.30f, 0.30f}, {0.45f, 0.30f}, {0.60f, 0.30f}, {0.30f, 0.55f},
                                               {0.45f, 0.55f}};
    for (const auto& [fx, fy] : parrots) {
        EXPECT_NE(colour("five_parrots", fx, fy), colour("start", fx, fy)) << "a parrot at " << fx << "," << fy;
    }
    EXPECT_EQ(colour("sixth_refused", 0.60f, 0.55f), colour("five_parrots", 0.60f, 0.55f)) << "no sixth parrot";
    EXPECT_EQ(colour("five_parrots", 0.60f, 0.55f), colour("start", 0.60f, 0.55f));
    EXPECT_NE(colour("five_parrots", 0.925f, 0.2f), colour("start", 0.925f, 0.2f))
        << "the parrot's tray item shows its silhouette";
    EXPECT_NE(colour("filled", 0.70f, 0.75f), colour("start", 0.70f, 0.75f)) << "the monkey";
    EXPECT_NE(colour("filled", 0.40f, 0.80f), colour("start", 0.40f, 0.80f)) << "the elephant";
}

INSTANTIATE_TEST_SUITE_P(Shapes, StickersEndToEndTest,
                         testing::ValuesIn(testing_support::kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return shape.param.name(); });

}  // namespace
