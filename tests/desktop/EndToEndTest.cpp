#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "engine/math/Color4B.h"
#include "tests/desktop/E2eScreens.h"

namespace {

using testing_support::contrastRatio;
using testing_support::differIn;
using testing_support::key;
using testing_support::kShapes;
using testing_support::pixel;
using testing_support::runE2e;
using testing_support::Shape;

bool isSky(const eng::Color4B& c) { return c.b > c.r; }

bool isWhite(const eng::Color4B& c) { return c.r == 255 && c.g == 255 && c.b == 255; }

TEST(EndToEnd, TheSplashLeadsToTheMenuWhosePagesSlideAndWhichReachesEveryGame) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = runE2e("menu_tour", shape);
        // The logo plays on white; the splash picture then covers the window.
        EXPECT_TRUE(isWhite(pixel(folder, "splash_logo", 0.01f, 0.01f)));
        EXPECT_FALSE(isWhite(pixel(folder, "splash_picture", 0.01f, 0.01f)));

        // The main page's corner, and its middle between the game buttons.
        const auto corner = key(pixel(folder, "main", 0.01f, 0.01f));
        const auto middle = key(pixel(folder, "main", 0.5f, 0.5f));
        EXPECT_NE(key(pixel(folder, "main", 0.2f, 0.45f)), middle) << "the Memory button stands on the left";
        EXPECT_NE(key(pixel(folder, "main_out", 0.35f, 0.45f)), key(pixel(folder, "main", 0.35f, 0.45f)))
            << "the buttons slide out to the sides";
        // Each page's bar covers the middle; its back button takes the settings button's corner.
        for (const char* page : {"memory", "stickers", "paint"}) {
            SCOPED_TRACE(page);
            EXPECT_NE(key(pixel(folder, page, 0.5f, 0.5f)), middle);
            EXPECT_NE(key(pixel(folder, page, 0.04f, 0.08f)), key(pixel(folder, "main", 0.04f, 0.08f)));
        }
        // The page bar comes in from the right and rests 10 % (4:3) or 5 % above the bottom, 64 % or 75 % tall.
        EXPECT_TRUE(isSky(pixel(folder, "memory_in", 0.15f, 0.5f)));
        EXPECT_FALSE(isSky(pixel(folder, "memory_in", 0.9f, 0.5f)));
        EXPECT_FALSE(isSky(pixel(folder, "memory", 0.15f, 0.5f)));
        const float barTop = shape.isSquare() ? 1 - (0.1f + 0.64f) : 1 - (0.05f + 0.75f);
        EXPECT_TRUE(isSky(pixel(folder, "memory", 0.5f, barTop - 0.01f)));
        EXPECT_FALSE(isSky(pixel(folder, "memory", 0.5f, barTop + 0.01f)));
        EXPECT_TRUE(differIn(folder, "memory_two_players", "memory", 0.78f, 0.74f, 0.92f, 0.86f))
            << "the player buttons swapped their looks";
        for (const char* back : {"main_from_memory", "main_from_stickers"}) {
            EXPECT_EQ(key(pixel(folder, back, 0.5f, 0.5f)), middle) << back;
        }

        // Every game opens behind the curtain, and its way back leads to the menu.
        std::set<std::tuple<uint8_t, uint8_t, uint8_t>> pages = {corner};
        for (const char* game : {"memory", "stickers", "paint", "music"}) {
            SCOPED_TRACE(game);
            const std::string name = game;
            const auto scene = key(pixel(folder, "game_" + name, 0.01f, 0.01f));
            EXPECT_TRUE(pages.insert(scene).second) << "the game looks like an earlier page";
            const auto curtain = key(pixel(folder, "closing_" + name, 0.25f, 0.5f));
            EXPECT_NE(curtain, middle);
            EXPECT_NE(curtain, scene);
            EXPECT_EQ(key(pixel(folder, "home_" + name, 0.01f, 0.01f)), corner);
        }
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
        EXPECT_FALSE(std::filesystem::exists(folder + "/after_yes.png")) << "yes ended the app, and the script";
        EXPECT_TRUE(std::filesystem::exists(folder + "/data/UserDefault.xml")) << "the settings were written";
    }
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
        EXPECT_NE(key(pausedEdge), key(start));
        EXPECT_NE(key(pausedEdge), key(resumed));
        EXPECT_EQ(key(pixel(folder, "paused", 0.5f, 0.05f)), key(pixel(folder, "start", 0.5f, 0.05f)));
    }
}

}  // namespace
