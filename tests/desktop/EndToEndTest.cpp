#include <gtest/gtest.h>

#include <filesystem>
#include <set>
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

// Runs a script of tests/e2e on the shape and leaves its screenshots in the returned folder.
std::string runE2e(const std::string& scriptName, const Shape& shape) {
    std::string folder = testing_support::scratchDir("e2e-" + scriptName + "-" + shape.name());
    // The scripts say the window they were written for; the program scales their positions to the shape.
    std::string script = testing_support::sourcePath("tests/e2e/" + scriptName + ".txt");
    testing_support::ProgramResult run = testing_support::runProgram(
        {"--headless", "--size", shape.name(), "--script", script, "--screenshot-dir", folder, "--data-dir",
         folder + "/data", "--lang", "en", "--seed", "7"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return folder;
}

eng::Color4B pixel(const std::string& folder, const std::string& screenshot, float fx, float fy) {
    eng::Image image;
    if (!image.initWithImageFile(folder + "/" + screenshot + ".png")) {
        ADD_FAILURE() << "no screenshot " << screenshot;
        return {};
    }
    int x = static_cast<int>(fx * (image.getWidth() - 1));
    int y = static_cast<int>(fy * (image.getHeight() - 1));
    const uint8_t* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * image.getBytesPerPixel();
    return {p[0], p[1], p[2], 255};
}

auto key(const eng::Color4B& c) { return std::make_tuple(c.r, c.g, c.b); }

TEST(EndToEnd, EveryPlaceholderSceneTypeOpensWithTheCurtainAndTheBackKeyLeadsHome) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = runE2e("scene_flow", shape);
        // A page corner shows the page itself; a quarter across the middle is under the closing curtain.
        eng::Color4B home = pixel(folder, "start", 0.01f, 0.01f);
        std::set<std::tuple<uint8_t, uint8_t, uint8_t>> pages = {key(home)};
        // The script tours the scene types that are still placeholder pages; a real scene has its own script.
        for (int n = 1; n <= 7; ++n) {
            if (!std::filesystem::exists(folder + "/scene" + std::to_string(n) + ".png")) continue;
            SCOPED_TRACE("scene type " + std::to_string(n));
            eng::Color4B scene = pixel(folder, "scene" + std::to_string(n), 0.01f, 0.01f);
            EXPECT_TRUE(pages.insert(key(scene)).second) << "scene type " << n << " looks like an earlier page";
            eng::Color4B curtain = pixel(folder, "closing" + std::to_string(n), 0.25f, 0.5f);
            EXPECT_NE(key(curtain), key(home));
            EXPECT_NE(key(curtain), key(scene));
            EXPECT_EQ(key(pixel(folder, "home" + std::to_string(n), 0.01f, 0.01f)), key(home));
        }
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
