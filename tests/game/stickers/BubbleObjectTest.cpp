/*
 * Checks a bubble from its creation through its swaying rise to its end, which comes either above
 * the window or by a tap. The number of living bubbles is kept in the shared GameManager: creating
 * a bubble raises it, and both ways of ending lower it. Each test therefore has to start from
 * zero.
 */
#include "game/stickers/BubbleObject.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/resources/FileUtils.h"
#include "game/GameManager.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/touch/TARVO_ButtonTestScene.h"
#include "tests/tarvo/touch/TARVO_TouchObjectTestScene.h"

namespace {

constexpr float kWidth = touch_kit_test::TouchScene::kWidth;
constexpr float kHeight = touch_kit_test::TouchScene::kHeight;

class BubbleObjectTest : public testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        // Tags are taken from this shared count, so a value left by another test would shift them.
        // It is reset both before and after each test.
        GameManager::sharedInstance()->setBubbleNumber(0);
    }
    void TearDown() override { GameManager::sharedInstance()->setBubbleNumber(0); }
    int alive() const { return GameManager::sharedInstance()->getBubbleNumber(); }

    touch_kit_test::TouchScene touch;
};

TEST_F(BubbleObjectTest, NewBubblesAreCountedTaggedInOrderAndPlacedInTheirArea) {
    // A height of 0 pins y to exactly -30, while x may fall anywhere from 10 to 110.
    const eng::Rect area(10, -30, 100, 0);
    for (int made = 0; made < 3; ++made) {
        BubbleObject* bubble = BubbleObject::create(area, 20);
        ASSERT_NE(bubble, nullptr);
        // The tag is the count before the bubble was added: 0, 1, 2.
        EXPECT_EQ(bubble->getTag(), made);
        EXPECT_EQ(alive(), made + 1);
        EXPECT_FALSE(bubble->getAnimating());
        EXPECT_FALSE(bubble->getDead());
        EXPECT_GE(bubble->getOpacity(), 115);
        EXPECT_LE(bubble->getOpacity(), 190);
        EXPECT_FLOAT_EQ(bubble->getBoundingBox().size.width, 20);
        EXPECT_GE(bubble->getPositionX(), 10);
        EXPECT_LE(bubble->getPositionX(), 110);
        EXPECT_EQ(bubble->getPositionY(), -30);
    }
    // The picture cannot be found in this folder, so creation gives null and must leave the count
    // at 3.
    eng::FileUtils::getInstance()->setSearchPaths({testing_support::scratchDir("no_bubble_picture")});
    EXPECT_EQ(BubbleObject::create(area, 20), nullptr);
    EXPECT_EQ(alive(), 3);
}

TEST_F(BubbleObjectTest, ABubbleRisesSwayingAndLeavesAboveTheWindowInItsTime) {
    const struct {
        float widthPart;
        float riseSeconds;
    } cases[] = {{0.14f, 5.0f}, {0.07f, 7.5f}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.widthPart);
        const float width = kWidth * test.widthPart;
        // The reference keeps the bubble alive after it leaves the scene, so its parent, position
        // and flags can still be read.
        eng::RefPtr<BubbleObject> bubble(BubbleObject::create(eng::Rect(100, -0.25f * kHeight, 0, 0), width));
        ASSERT_TRUE(bubble);
        touch.scene()->addChild(bubble.get());
        bubble->moveUp();
        // The second call must change nothing: a restarted or doubled rise would break the times
        // checked below.
        bubble->moveUp();
        EXPECT_TRUE(bubble->getAnimating());

        float lowestX = 100;
        float highestX = 100;
        float lastY = bubble->getPositionY();
        // Stops three frames early at 60 frames a second: 5 seconds give 297 frames, 7.5 give 447.
        // The 0.4 seconds added later carry the bubble past its end.
        const int framesBeforeTheEnd = static_cast<int>(test.riseSeconds * 60) - 3;
        for (int frame = 0; frame < framesBeforeTheEnd; ++frame) {
            touch.app().stepFrames(1);
            EXPECT_GE(bubble->getPositionY(), lastY - 0.001f);
            lastY = bubble->getPositionY();
            lowestX = std::min(lowestX, bubble->getPositionX());
            highestX = std::max(highestX, bubble->getPositionX());
        }
        EXPECT_EQ(bubble->getParent(), touch.scene()) << "still rising";
        EXPECT_EQ(alive(), 1);
        EXPECT_GT(highestX - lowestX, 0.04f * width) << "it sways";
        EXPECT_LE(highestX - lowestX, 0.2f * width + 0.01f);

        touch.app().advance(0.4);
        EXPECT_EQ(bubble->getParent(), nullptr);
        // Half its height above the top edge means that no part of the bubble was still visible
        // when it was removed.
        EXPECT_GT(bubble->getPositionY(), kHeight + bubble->getBoundingBox().size.height / 2);
        EXPECT_EQ(alive(), 0);
        EXPECT_TRUE(bubble->getDead());
    }
}

TEST_F(BubbleObjectTest, ATapPopsTheBubbleWithItsSound) {
    eng::RefPtr<BubbleObject> bubble(BubbleObject::create(eng::Rect(100, 60, 0, 0), 40));
    ASSERT_TRUE(bubble);
    touch.scene()->addChild(bubble.get());
    button_test::SoundLog sounds;
    touch.tap(100, 60);
    // Sounds must be collected after the tap, before take() hands them over.
    sounds.collect();
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(alive(), 0);
    EXPECT_EQ(sounds.take(), std::vector<std::string>{"bubble.mp3"});
}

}  // namespace
