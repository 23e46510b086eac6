/*
 * Checks saving a coloured page to the photo library through a recording platform double. A tap on
 * save first asks about permission; then the picture is handed over after a delay, the settings
 * are offered, or the scene waits for an answer sent as a notification. The tests move the
 * simulated clock past each delay before reading what the double recorded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "engine/base/NotificationCenter.h"
#include "tests/game/paint/PaintSceneFixture.h"

namespace {

class PaintSaveTest : public paint_test::PaintSceneTest {
protected:
    void SetUp() override {
        page = open();
        ASSERT_NE(page, nullptr);
    }
    void tapSave() { tapButton(page->getPanelButton(PaintScene::BUTTON_SAVE)); }
    void answer(enNotifyResponse response) {
        eng::NotificationCenter::getInstance()->postNotification(NOTIFY_ResponseMessage,
                                                                 TARVO_NotifyResponse::create(response, nullptr));
    }
    // The saved picture's pixel over the page pixel.
    static eng::Color3B savedPixel(const paint_test::PaintBridge::Picture& saved, PaintScene* page, int column,
                                   int row) {
        // The saved picture has the sprite's size on screen, so page positions are multiplied by
        // its scale. Adding 0.5 aims at the pixel's middle: at scale 0.5, column 101 gives 50.75,
        // hence 50.
        float scale = page->getPictureSprite()->getScale();
        int x = static_cast<int>((column + 0.5f) * scale);
        int y = static_cast<int>((row + 0.5f) * scale);
        const uint8_t* p = saved.rgba.data() + (static_cast<size_t>(y) * saved.width + x) * 4;
        return eng::Color3B(p[0], p[1], p[2]);
    }
    // Allows 8 levels per channel, because a picture drawn at another scale need not keep exact
    // colours.
    static bool near(const eng::Color3B& a, const eng::Color3B& b) {
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    }

    PaintScene* page = nullptr;
};

TEST_F(PaintSaveTest, WithPermissionItSavesThePageAsColouredWithoutTheDots) {
    std::vector<paint_test::PaintSceneTest::Dot> dots = dotsOf(page);
    ASSERT_GE(dots.size(), 2u);
    // Only the first area is filled; the second stays uncoloured for the white check below.
    tapPixel(page, dots[0].column, dots[0].row);
    eng::Color3B filled = page->getCurrentColor();
    tapButton(page->getPanelButton(PaintScene::BUTTON_GUIDED_FILL));  // the dots show, yet are not saved
    wait(1);

    tapSave();
    EXPECT_EQ(bridge.asked.back(), true) << "asked, prompting when not settled";
    ASSERT_NE(page->getmbox(), nullptr) << "the saving notice";
    wait(0.4);
    EXPECT_TRUE(bridge.saved.empty()) << "the picture is saved half a second after the tap";
    // The two waits fall on either side of the delay, at 0.4 and 0.6 seconds.
    wait(0.2);
    ASSERT_EQ(bridge.saved.size(), 1u);
    const paint_test::PaintBridge::Picture& saved = bridge.saved[0];
    eng::Size shown = page->getPictureSprite()->getBoundingBox().size;
    EXPECT_EQ(saved.width, static_cast<int>(shown.width));
    EXPECT_EQ(saved.height, static_cast<int>(shown.height));
    ASSERT_EQ(saved.rgba.size(), static_cast<size_t>(saved.width) * saved.height * 4);
    EXPECT_TRUE(near(savedPixel(saved, page, dots[0].column, dots[0].row), filled));
    EXPECT_TRUE(near(savedPixel(saved, page, dots[1].column, dots[1].row), eng::Color3B(255, 255, 255)))
        << "an area not yet coloured shows white, not its dot";
    eng::Color3B frame = savedPixel(saved, page, 2, 2);
    // The sum stays under 180, an average below 60 per channel, which is dark enough for the
    // outline.
    EXPECT_LT(frame.r + frame.g + frame.b, 3 * 60) << "the outline is drawn";
    EXPECT_EQ(page->getPictureSprite()->getPosition(), page->getscreenMiddle()) << "the sprite is put back";
}

TEST_F(PaintSaveTest, WithoutPermissionItOffersTheSettingsAndSavesNothing) {
    bridge.permitted = false;
    tapSave();
    TARVO_MessageBox* box = page->getmbox();
    ASSERT_NE(box, nullptr);
    wait(1);
    tapButton(box->getYesButton());
    EXPECT_EQ(bridge.settingsOpened, 1);
    // Longer than the save delay, so a save still pending would have shown up.
    wait(1);
    EXPECT_TRUE(bridge.saved.empty());
}

TEST_F(PaintSaveTest, AnUnsettledPermissionWaitsForThePlatformsAnswer) {
    bridge.determined = false;
    tapSave();
    wait(1);
    EXPECT_EQ(page->getmbox(), nullptr);
    EXPECT_TRUE(bridge.saved.empty());

    bridge.determined = true;
    // An answer other than the permission one, sent when permission is already settled, so only
    // the kind of answer can hold the save back.
    answer(static_cast<enNotifyResponse>(600));
    wait(1);
    EXPECT_TRUE(bridge.saved.empty()) << "other answers are ignored";
    answer(NOTIFY_RESPONSE_PHOTO_PERMISSION_ANSWERED);
    wait(1);
    EXPECT_EQ(bridge.saved.size(), 1u) << "the 4000 answer repeats the save";
}

}  // namespace
