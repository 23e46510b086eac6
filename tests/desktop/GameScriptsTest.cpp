// The Memory and Music scripts of tests/e2e played through the real program on every screen shape, checked
// by probing their screenshots.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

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

// Plays the script on the shape with seed 7, as the Memory scripts' card positions expect; the folder of its
// screenshots.
// A purpose of its own keeps the folders of tests that play the same script apart.
std::string play(const std::string& scriptName, const Shape& shape, const std::string& purpose = "games") {
    std::string folder = testing_support::scratchDir(purpose + "-" + scriptName + "-" + shape.name());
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

// A Memory script: its level's grid and, with two players, the panel its game ends with.
struct MemoryGame {
    const char* script;
    int rows;
    int columns;
    const char* panel;  // "redo", "player1win", "player2win" or "draw"
};

class MemoryScripts : public testing::TestWithParam<MemoryGame> {};

// The middle of a card of the grid, as fractions of the window from its top-left.
std::pair<float, float> cardMiddle(const MemoryGame& game, int column, int row) {
    return {0.15f + (column + 0.5f) * 0.83f / game.columns, 1 - (0.02f + (row + 0.5f) * 0.95f / game.rows)};
}

TEST_P(MemoryScripts, AWholeGameEndsWithItsPanelWhichDealsAgainAndTheBackButtonLeadsToTheMenu) {
    const MemoryGame& game = GetParam();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = play(game.script, shape);
        // Every card lies face up at the end, so every pair the script names was one.
        for (int column = 0; column < game.columns; ++column) {
            for (int row = 0; row < game.rows; ++row) {
                auto [x, y] = cardMiddle(game, column, row);
                EXPECT_TRUE(cardDiffers(folder, "pairs", "dealt", x, y)) << "column " << column << ", row " << row;
            }
        }
        auto [x, y] = cardMiddle(game, 0, 0);
        EXPECT_TRUE(cardDiffers(folder, "miss", "dealt", x, y)) << "the miss shows its first card";
        // The panel stands in the middle once the game is over, and leaves with the new deal.
        EXPECT_TRUE(cardDiffers(folder, "winner", "pairs", 0.5f, 0.5f));
        EXPECT_TRUE(cardDiffers(folder, "winner", "again", 0.5f, 0.5f));
        EXPECT_FALSE(cardDiffers(folder, "again", "dealt", x, y)) << "covered again";
        EXPECT_TRUE(cardDiffers(folder, "memory_page", "again", 0.5f, 0.5f)) << "the menu's Memory page";
    }
}

const MemoryGame kMemoryGames[] = {
    {"memory_level1_one_player", 2, 3, "redo"},    {"memory_level2_one_player", 3, 4, "redo"},
    {"memory_level3_one_player", 4, 6, "redo"},    {"memory_level4_one_player", 5, 6, "redo"},
    {"memory_level1_two_players", 2, 3, "player2win"}, {"memory_level2_two_players", 3, 4, "draw"},
    {"memory_level3_two_players", 4, 6, "player1win"}, {"memory_level4_two_players", 5, 6, "player2win"},
};

INSTANTIATE_TEST_SUITE_P(GameScripts, MemoryScripts, testing::ValuesIn(kMemoryGames),
                         [](const testing::TestParamInfo<MemoryGame>& game) { return std::string(game.param.script); });

TEST(GameScripts, TheTwoPlayerGamesEndWithTheWinnerOrTheDrawPanel) {
    // The three panels differ left of their middle; two games that player 2 wins show the same one.
    const Shape shape = kShapes[1];
    std::map<std::string, std::tuple<int, int, int>> panels;
    for (const MemoryGame& game : kMemoryGames) {
        if (std::string(game.panel) == "redo") continue;
        auto seen = colour(play(game.script, shape, "panels"), "winner", 0.36f, 0.55f);
        auto known = panels.emplace(game.panel, seen).first;
        EXPECT_EQ(known->second, seen) << game.script;
    }
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_NE(panels["player1win"], panels["player2win"]);
    EXPECT_NE(panels["player1win"], panels["draw"]);
    EXPECT_NE(panels["player2win"], panels["draw"]);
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
