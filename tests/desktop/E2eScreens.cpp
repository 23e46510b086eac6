#include "tests/desktop/E2eScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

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

}  // namespace testing_support
