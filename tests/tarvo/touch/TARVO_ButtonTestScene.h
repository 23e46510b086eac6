#pragma once
// Shared pieces of the button and check-box tests: pictures written as fixtures next to the built sounds,
// and a log that names every effect the audio wrapper starts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/harness/SoundLog.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/touch/TARVO_TouchObjectTestScene.h"

namespace button_test {

using testing_support::SoundLog;

// A scene of 200 x 120 pixels whose pictures are the test's own: "small.png" (40 x 40 red), "large.png"
// (60 x 60 red, wider than a quarter of the window) and "blue.png" (40 x 40); sounds and fonts are the built ones.
class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        std::string folder = testing_support::scratchDir(std::string("button_") +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        touch_kit_test::writeCornerlessPicture(folder + "/small.png", 40, 0, touch_kit_test::kRed);
        touch_kit_test::writeCornerlessPicture(folder + "/large.png", 60, 0, touch_kit_test::kRed);
        touch_kit_test::writeCornerlessPicture(folder + "/blue.png", 40, 0, touch_kit_test::kBlue);
        eng::FileUtils::getInstance()->setSearchPaths({folder, PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
        TARVO_AudioEngine::sharedInstance()->stopAllEffects();
        sounds = std::make_unique<SoundLog>();
    }

    // Adds the node to the scene at the world point.
    template <typename T>
    T* place(T* node, float x, float y) {
        node->setPosition(x, y);
        touch.scene()->addChild(node);
        return node;
    }

    // Fingers at world points; the sounds each one starts are picked up at once.
    void press(float x, float y, int id = 0) {
        touch.down(id, x, y);
        sounds->collect();
    }
    void lift(float x, float y, int id = 0) {
        touch.up(id, x, y);
        sounds->collect();
    }
    void slide(float x, float y, int id = 0) { touch.move(id, x, y); }
    void cancel(float x, float y, int id = 0) {
        touch.cancel(id, x, y);
        sounds->collect();
    }
    void tap(float x, float y) {
        press(x, y);
        lift(x, y);
    }
    void wait(double seconds) {
        touch.app().advance(seconds);
        sounds->collect();
    }
    // The colour drawn at the world point in a new frame.
    eng::Color4B colourAt(float x, float y) {
        touch.app().stepFrames(1);
        return touch.app().pixelAt(static_cast<int>(x), touch_kit_test::TouchScene::kHeight - static_cast<int>(y));
    }

    touch_kit_test::TouchScene touch;
    touch_kit_test::CallLog log;
    std::unique_ptr<SoundLog> sounds;
};

using Sounds = std::vector<std::string>;
using Log = std::vector<std::string>;

}  // namespace button_test
