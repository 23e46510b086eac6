// The Memory and Music scripts of tests/e2e played through the real program on every screen shape, checked
// by probing their screenshots.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/math/Color4B.h"
#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

struct Shape {
    int width;
    int height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

const Shape kShapes[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}};

// Plays the script on the shape with seed 7, as its card positions expect; its screenshots are in the folder.
std::string play(const std::string& scriptName, const Shape& shape) {
    std::string folder = testing_support::scratchDir("games-" + scriptName + "-" + shape.name());
    std::string script = testing_support::sourcePath("tests/e2e/" + scriptName + ".txt");
    testing_support::ProgramResult run = testing_support::runProgram(
        {"--headless", "--size", shape.name(), "--script", script, "--screenshot-dir", folder, "--data-dir",
         folder + "/data", "--lang", "en", "--seed", "7"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return folder;
}

// The colour at a fraction of the screenshot's width and height from its top-left.
std::tuple<int, int, int> colour(const std::string& folder, const std::string& screenshot, float fx, float fy) {
    eng::Image image;
    if (!image.initWithImageFile(folder + "/" + screenshot + ".png")) {
        ADD_FAILURE() << "no screenshot " << screenshot;
        return {};
    }
    int x = static_cast<int>(fx * (image.getWidth() - 1));
    int y = static_cast<int>(fy * (image.getHeight() - 1));
    const uint8_t* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * image.getBytesPerPixel();
    return {p[0], p[1], p[2]};
}

// Whether a card shows another side in the two screenshots: three points across its middle are compared.
bool cardDiffers(const std::string& folder, const std::string& a, const std::string& b, float fx, float fy) {
    for (float dx : {-0.04f, 0.0f, 0.04f}) {
        if (colour(folder, a, fx + dx, fy) != colour(folder, b, fx + dx, fy)) return true;
    }
    return false;
}

int brightness(const std::tuple<int, int, int>& c) { return std::get<0>(c) + std::get<1>(c) + std::get<2>(c); }

TEST(GameScripts, AMemoryGameIsPlayedToItsRedoButtonWhichDealsAgainAndTheBackButtonLeads) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = play("memory_game", shape);
        auto corner = [&](const std::string& shot) { return colour(folder, shot, 0.01f, 0.5f); };
        EXPECT_NE(corner("dealt"), corner("home")) << "the game opened";
        // The bottom-left card shows its face while the miss shows, and every card is up at the end.
        const float cardX = 368 / 1280.0f;
        const float cardY = 595 / 800.0f;
        EXPECT_TRUE(cardDiffers(folder, "miss", "dealt", cardX, cardY));
        for (float x : {368 / 1280.0f, 722 / 1280.0f, 1076 / 1280.0f}) {
            for (float y : {215 / 800.0f, 595 / 800.0f}) {
                EXPECT_TRUE(cardDiffers(folder, "pairs", "dealt", x, y)) << x << " " << y;
            }
        }
        // The redo button stands in the middle once the game is over, and leaves with the new deal.
        auto middle = [&](const std::string& shot) { return colour(folder, shot, 0.5f, 0.5f); };
        EXPECT_NE(middle("winner"), middle("pairs"));
        EXPECT_NE(middle("winner"), middle("again"));
        EXPECT_FALSE(cardDiffers(folder, "again", "dealt", cardX, cardY)) << "covered again";
        EXPECT_NE(corner("memory_menu"), corner("dealt"));
        EXPECT_NE(corner("memory_menu"), corner("home"));
    }
}

TEST(GameScripts, MusicIsPlayedWithTwoSlidingFingersPausedAndLeftForTheMainMenu) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = play("music_game", shape);
        auto edge = [&](const std::string& shot) { return colour(folder, shot, 0.02f, 0.5f); };
        EXPECT_NE(edge("music"), edge("home")) << "the game opened";
        EXPECT_NE(edge("sliding"), edge("home"));
        EXPECT_LT(brightness(edge("pause")), brightness(edge("music"))) << "the pause panel's veil";
        EXPECT_EQ(edge("resumed"), edge("music"));
        EXPECT_EQ(colour(folder, "home_again", 0.01f, 0.01f), colour(folder, "home", 0.01f, 0.01f));
    }
}

}  // namespace
