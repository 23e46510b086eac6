#include "tests/desktop/E2eScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace testing_support {

namespace {
// Screenshots read once each: a probe grid reads the same two pictures over and over.
std::map<std::string, std::unique_ptr<eng::Image>>& readScreenshots() {
    static std::map<std::string, std::unique_ptr<eng::Image>> screenshots;
    return screenshots;
}

const eng::Image* screenshotAt(const std::string& path) {
    std::unique_ptr<eng::Image>& image = readScreenshots()[path];
    if (!image) {
        image = std::make_unique<eng::Image>();
        if (!image->initWithImageFile(path))
            image.reset();
    }
    return image.get();
}

bool isSky(const eng::Color4B& c) { return c.b > c.r; }
}  // namespace

std::string runE2e(const std::string& scriptName, const Shape& shape) {
    // A new run writes new screenshots over those of an earlier one.
    readScreenshots().clear();
    std::string folder = scratchDir("e2e-" + scriptName + "-" + shape.name());
    // The scripts say the window they were written for; the program scales their positions to the shape.
    std::string script = sourcePath("tests/e2e/" + scriptName + ".txt");
    ProgramResult run =
        runProgram({"--headless", "--size", shape.name(), "--script", script, "--screenshot-dir", folder,
                    "--data-dir", folder + "/data", "--lang", "en", "--seed", "7"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return folder;
}

eng::Color4B pixel(const std::string& folder, const std::string& screenshot, float fx, float fy) {
    const eng::Image* image = screenshotAt(folder + "/" + screenshot + ".png");
    if (image == nullptr) {
        ADD_FAILURE() << "no screenshot " << screenshot;
        return {};
    }
    int x = static_cast<int>(fx * (image->getWidth() - 1));
    int y = static_cast<int>(fy * (image->getHeight() - 1));
    const uint8_t* p =
        image->getData() + (static_cast<size_t>(y) * image->getWidth() + x) * image->getBytesPerPixel();
    return {p[0], p[1], p[2], 255};
}

float contrastRatio(const eng::Color4B& a, const eng::Color4B& b) {
    auto luminance = [](const eng::Color4B& c) {
        auto linear = [](uint8_t channel) {
            float v = channel / 255.0f;
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    float la = luminance(a);
    float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool differIn(const std::string& folder, const std::string& a, const std::string& b, float x0, float y0,
              float x1, float y1) {
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            float fx = x0 + (x1 - x0) * i / 10;
            float fy = y0 + (y1 - y0) * j / 10;
            if (key(pixel(folder, a, fx, fy)) != key(pixel(folder, b, fx, fy)))
                return true;
        }
    }
    return false;
}

void expectMenuTourScreens(const std::string& folder, const Shape& shape) {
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

}  // namespace testing_support
