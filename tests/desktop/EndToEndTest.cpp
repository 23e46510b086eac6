#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/math/Color4B.h"
#include "engine/resources/Image.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

// The scripts of tests/e2e are written for this window; other shapes get their positions scaled.
constexpr int kScriptWidth = 1280;
constexpr int kScriptHeight = 800;

struct Shape {
    int width;
    int height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

const Shape kShapes[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Scales the positions of tap, down, move and up lines from the script's window to the shape.
std::string scaledScript(const std::string& script, const Shape& shape) {
    static const std::regex positioned(R"(^(tap|down \d+|move \d+|up \d+) (-?[\d.]+) (-?[\d.]+)(.*)$)");
    std::istringstream lines(script);
    std::ostringstream out;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, positioned)) {
            long x = std::lround(std::stod(match[2]) * shape.width / kScriptWidth);
            long y = std::lround(std::stod(match[3]) * shape.height / kScriptHeight);
            line = match[1].str() + " " + std::to_string(x) + " " + std::to_string(y) + match[4].str();
        }
        out << line << "\n";
    }
    return out.str();
}

// Runs a script of tests/e2e on the shape and leaves its screenshots in the returned folder.
std::string runE2e(const std::string& scriptName, const Shape& shape) {
    std::string folder = testing_support::scratchDir("e2e-" + scriptName + "-" + shape.name());
    std::string script = folder + "/" + scriptName + ".txt";
    std::ofstream(script) << scaledScript(readFile(testing_support::sourcePath("tests/e2e/" + scriptName + ".txt")),
                                          shape);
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

TEST(EndToEnd, EverySceneTypeOpensWithTheCurtainAndTheBackKeyLeadsHome) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = runE2e("scene_flow", shape);
        // A page corner shows the page itself; a quarter across the middle is under the closing curtain.
        eng::Color4B home = pixel(folder, "start", 0.01f, 0.01f);
        std::set<std::tuple<uint8_t, uint8_t, uint8_t>> pages = {key(home)};
        for (int n = 1; n <= 7; ++n) {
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
