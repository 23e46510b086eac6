#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/LayerColor.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"

namespace asset_checks {
namespace {

const eng::Color4B kWhite(255, 255, 255, 255);

bool isWhite(const eng::Color4B& c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// The built logo on a white ground, placed and scaled the way the splash shows it on a window of this size.
class LogoOnScreen {
public:
    LogoOnScreen(int width, int height) : app(width, height) {
        _savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        logo = eng::SkeletonAnimation::createWithFiles("LogoSpine.json", "LogoSpine.atlas", 1.0f);
        if (logo == nullptr) return;
        const float shorter = static_cast<float>(std::min(width, height));
        const float ratio = static_cast<float>(std::max(width, height)) / shorter;
        logo->setScale(shorter / 532 * (ratio < 1.45f ? 0.3f : 0.4f));
        logo->setPosition(0.5f * width, 0.4f * height);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create(kWhite));
        scene->addChild(logo);
        app.runScene(scene);
    }
    ~LogoOnScreen() { eng::FileUtils::getInstance()->setSearchPaths(_savedPaths); }

    // Share of the non-white pixels in the box of the last frame.
    double inkedShare(int left, int top, int width, int height) {
        int inked = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) inked += isWhite(app.pixelAt(x, y)) ? 0 : 1;
        return static_cast<double>(inked) / (width * height);
    }

    testing_support::AppHarness app;
    eng::SkeletonAnimation* logo = nullptr;

private:
    std::vector<std::string> _savedPaths;
};

TEST(Logo, AnimationLastsAboutTwoSecondsAndCompletesOnce) {
    LogoOnScreen screen(1280, 800);
    ASSERT_NE(screen.logo, nullptr) << "LogoSpine.json or LogoSpine.atlas is missing or outside the player's subset";
    eng::TrackEntry* entry = screen.logo->setAnimation(0, "animation", false);
    ASSERT_NE(entry, nullptr) << "no animation called \"animation\"";
    EXPECT_GE(entry->getAnimationDuration(), 1.5f);
    EXPECT_LE(entry->getAnimationDuration(), 2.5f);
    int completions = 0;
    screen.logo->setTrackCompleteListener(entry, [&](eng::TrackEntry*) { ++completions; });
    screen.app.advance(entry->getAnimationDuration() + 0.05);
    EXPECT_EQ(completions, 1);
    screen.app.advance(2);
    EXPECT_EQ(completions, 1);
}

// Frames at 0.3, 1.0 and 2.0 s are kept in the scratch folder "logo" for a person to look at.
TEST(Logo, EndPoseFillsTheMiddleOfTheScreen) {
    LogoOnScreen screen(1280, 800);
    ASSERT_NE(screen.logo, nullptr);
    ASSERT_NE(screen.logo->setAnimation(0, "animation", false), nullptr);
    const std::string folder = testing_support::scratchDir("logo");
    std::string error;
    double shown = 0;
    for (double at : {0.3, 1.0, 2.0}) {
        screen.app.advance(at - shown);
        shown = at;
        EXPECT_TRUE(screen.app.saveScreenshot(folder + "/logo_" + std::to_string(static_cast<int>(at * 10)) + ".png",
                                              &error))
            << error;
    }
    EXPECT_GT(screen.inkedShare(590, 350, 100, 100), 0.9) << "the middle of the screen is empty";
    EXPECT_GT(screen.inkedShare(0, 0, 1280, 800), 0.15) << "the logo is too small to read";
}

struct ScreenCase {
    int width, height;
};

// Nothing of the whole logo may be cut off by the window on any screen shape, at any moment.
TEST(Logo, StaysInsideTheWindowOnEveryScreenShape) {
    for (const ScreenCase& shape : {ScreenCase{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}}) {
        LogoOnScreen screen(shape.width, shape.height);
        ASSERT_NE(screen.logo, nullptr);
        ASSERT_NE(screen.logo->setAnimation(0, "animation", false), nullptr);
        // The pebble comes in from off the left edge; from when it has landed, the logo must fit.
        screen.app.advance(0.95);
        for (int frame = 0; frame < 70; frame += 5) {
            screen.app.stepFrames(5);
            const int w = shape.width, h = shape.height;
            EXPECT_EQ(screen.inkedShare(0, 0, w, 2) + screen.inkedShare(0, h - 2, w, 2) +
                          screen.inkedShare(0, 0, 2, h) + screen.inkedShare(w - 2, 0, 2, h),
                      0)
                << shape.width << "x" << shape.height << " at frame " << frame;
        }
    }
}

}  // namespace
}  // namespace asset_checks
