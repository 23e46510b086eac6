/*
 * Drives a scene through the test harness and checks what comes back: pixels, node positions and
 * input events. Each test builds a 400 by 300 window, runs a scene holding one red square, then
 * advances time or injects input. Pixel and tap positions count y down from the window's top,
 * while nodes and touches count it up from the bottom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/time/actions/MoveBy.h"
#include "tests/harness/AppHarness.h"

namespace {

using testing_support::AppHarness;

// A red square of 100 pixels with its bottom-left corner at world (0, 0), which is the window's bottom-left.
eng::Scene* sceneWithSquare(eng::LayerColor** square) {
    // The scene is returned and the square handed out through the pointer, so a test can act on
    // the square after the scene runs.
    eng::Scene* scene = eng::Scene::create();
    *square = eng::LayerColor::create(eng::Color4B(255, 0, 0, 255), 100, 100);
    scene->addChild(*square);
    return scene;
}

TEST(AppHarness, PixelsAreReadFromTheWindowsTopLeft) {
    AppHarness app(400, 300);
    eng::LayerColor* square = nullptr;
    app.runScene(sceneWithSquare(&square));
    // Row 250 from the top is 300 - 250 = 50 above the bottom, inside the square; row 150 is 150
    // up, beyond its top edge at 100, and shows the black background.
    EXPECT_EQ(app.pixelAt(50, 250), eng::Color4B(255, 0, 0, 255));
    EXPECT_EQ(app.pixelAt(50, 150), eng::Color4B(0, 0, 0, 255));
}

TEST(AppHarness, FramesAdvanceTheSimulatedClock) {
    AppHarness app(400, 300);
    eng::LayerColor* square = nullptr;
    app.runScene(sceneWithSquare(&square));
    square->runAction(eng::MoveBy::create(1.0f, eng::Vec2(120, 0)));
    app.advance(0.5);
    EXPECT_FLOAT_EQ(square->getPositionX(), 60);
    app.advance(0.5);
    EXPECT_FLOAT_EQ(square->getPositionX(), 120);
    // After moving 120, the square covers x from 120 to 220, so x 170 is its middle.
    EXPECT_EQ(app.pixelAt(170, 250), eng::Color4B(255, 0, 0, 255));
}

TEST(AppHarness, TouchesArriveInWorldCoordinates) {
    AppHarness app(400, 300);
    eng::LayerColor* square = nullptr;
    app.runScene(sceneWithSquare(&square));
    std::vector<eng::Vec2> seen;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* touch, eng::Event*) {
        seen.push_back(touch->getLocation());
        return true;
    };
    listener->onTouchEnded = [&](eng::Touch* touch, eng::Event*) { seen.push_back(touch->getLocation()); };
    square->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, square);
    app.tap(30, 280);
    ASSERT_EQ(seen.size(), 2u);
    // The tap's y of 280 from the top becomes 300 - 280 = 20 in world coordinates, for both the
    // begin and the end.
    EXPECT_EQ(seen[0], eng::Vec2(30, 20));
    EXPECT_EQ(seen[1], eng::Vec2(30, 20));
}

TEST(AppHarness, BackKeyIsPressedAndReleased) {
    AppHarness app(400, 300);
    eng::LayerColor* square = nullptr;
    app.runScene(sceneWithSquare(&square));
    std::vector<bool> presses;
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [&](eng::KeyCode code, eng::Event*) { presses.push_back(code == eng::KeyCode::kBack); };
    listener->onKeyReleased = [&](eng::KeyCode code, eng::Event*) { presses.push_back(code == eng::KeyCode::kBack); };
    square->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, square);
    app.keyBack();
    EXPECT_EQ(presses, (std::vector<bool>{true, true}));
}

}  // namespace
