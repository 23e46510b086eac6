// Panels over a layer: the spring in and the drop out, the veil, sound ducking, the back key and touches.
#include "TARVO/frame/TARVO_PanelLayer.h"

#include <gtest/gtest.h>

#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "engine/render/Sprite.h"
#include "engine/time/easing/Easing.h"
#include "tests/tarvo/frame/TARVO_PanelLayerTestSupport.h"

namespace {

using panel_test::PanelFixture;

class TestPanel : public TARVO_PanelLayer {
public:
    // The volume flag must be set before the panel joins a layer, since the tests expect the sound
    // to be lowered as soon as open() returns.
    static TestPanel* create(bool turnDownVolume) {
        auto* panel = new TestPanel();
        panel->init();
        panel->setTurnDownVolume(turnDownVolume);
        panel->autorelease();
        return panel;
    }
    bool init() override {
        if (!TARVO_PanelLayer::init()) return false;
        eng::Sprite* picture = eng::Sprite::create("pause_background.png");
        addChild(picture);
        setPanel(picture);
        return true;
    }
};

class TARVO_PanelLayerTest : public ::testing::Test, public PanelFixture {
protected:
    // Adds the panel to the running host and wires its close selector to record(), which leaves
    // "selector" in host->calls. The caller gets no reference of its own and must retain the panel
    // to look at it after it has closed.
    TestPanel* open(bool turnDownVolume = false) {
        TestPanel* panel = TestPanel::create(turnDownVolume);
        panel->setClosePanelSelector(host, eng::selector(&panel_test::HostLayer::record));
        host->addChild(panel, 93);
        return panel;
    }
    static constexpr float kMiddleX = kWidth / 2.0f;
    static constexpr float kMiddleY = kHeight / 2.0f;
};

TEST_F(TARVO_PanelLayerTest, SpringsInFromBelowTheWindowWithTheVeil) {
    TestPanel* panel = open();
    // No frame has run yet, so this is the starting pose: y is -768, one window height below the
    // bottom edge, under an invisible veil.
    EXPECT_EQ(panel->getPanel()->getPosition(), eng::Vec2(kMiddleX, -kHeight));
    EXPECT_EQ(panel->getBckGray()->getOpacity(), 0);
    harness.advance(0.5);
    // Half a second is the middle of a one second spring, which covers 1152 units from -768 to
    // 384. The tolerance allows for frames that do not land exactly on 0.5.
    float expected = -kHeight + (kMiddleY + kHeight) * eng::easing::elasticOut(0.5f, 0.4f);
    EXPECT_NEAR(panel->getPanel()->getPositionY(), expected, 1.0f);
    EXPECT_EQ(panel->getBckGray()->getOpacity(), 255);
    // At 1.05 seconds the spring is over, so the panel must rest exactly on the centre, with no
    // tolerance.
    harness.advance(0.55);
    EXPECT_EQ(panel->getPanel()->getPosition(), eng::Vec2(kMiddleX, kMiddleY));
}

TEST_F(TARVO_PanelLayerTest, ClosesWithAnElasticDropAndLeavesTheScene) {
    TestPanel* panel = open();
    panel->retain();
    harness.advance(1.1);
    panel->onBtnCloseClick(nullptr);
    harness.advance(0.15);
    // The drop takes 0.3 seconds, so 0.15 is its midpoint on the way from 384 back to -768. The
    // panel is still on the layer then and leaves it only after the end.
    float expected = kMiddleY + (-kHeight - kMiddleY) * eng::easing::elasticIn(0.5f, 10);
    EXPECT_NEAR(panel->getPanel()->getPositionY(), expected, 1.0f);
    EXPECT_NE(panel->getParent(), nullptr);
    harness.advance(0.2);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(panel->getBckGray()->getOpacity(), 0);
    EXPECT_EQ(host->calls, std::vector<std::string>{"selector"});
    panel->release();
}

TEST_F(TARVO_PanelLayerTest, DuckingPanelLowersTheSoundAndRestoresItExactly) {
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    audio->setEffectsVolume(0.5f);
    TestPanel* panel = open(true);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0001f);
    harness.advance(1.1);
    panel->onBtnCloseClick(nullptr);
    harness.advance(0.4);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.2f);
    // Effects come back at full volume, not at the 0.5 set before the panel opened.
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
}

TEST_F(TARVO_PanelLayerTest, PanelWithoutDuckingLeavesTheSoundAlone) {
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    audio->setBackgroundMusicVolume(0.3f);
    TestPanel* panel = open(false);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
    harness.advance(1.1);
    panel->onBtnCloseClick(nullptr);
    harness.advance(0.4);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
}

TEST_F(TARVO_PanelLayerTest, MusicSwitchedOffKeepsItsVolumeThroughADuckingPanel) {
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    eng::KeyValueStore::shared().setBoolForKey(MUSIC_DISABLED, true);
    audio->setBackgroundMusicVolume(0.3f);
    TestPanel* panel = open(true);
    // With music switched off the panel lowers only the effects, so the music volume must stay at
    // 0.3 while it is open and after it closes.
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0001f);
    harness.advance(1.1);
    panel->onBtnCloseClick(nullptr);
    harness.advance(0.4);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    eng::KeyValueStore::shared().setBoolForKey(MUSIC_DISABLED, false);
}

TEST_F(TARVO_PanelLayerTest, TakesTheBackKeyFromTheParentAndGivesItBack) {
    ASSERT_TRUE(host->isKeyBackButtonEnabled());
    TestPanel* panel = open();
    panel->retain();
    EXPECT_FALSE(host->isKeyBackButtonEnabled());
    EXPECT_TRUE(host->getDisabledKeyBackFromChild());
    EXPECT_TRUE(panel->isKeyBackButtonEnabled());

    harness.keyBack();
    harness.stepFrames(1);
    EXPECT_NE(panel->getParent(), nullptr) << "ignored while the panel springs in";
    harness.advance(1.1);
    harness.keyBack();
    harness.keyBack();
    harness.advance(0.4);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(host->calls, std::vector<std::string>{"selector"}) << "one close only";
    EXPECT_EQ(host->backKeys, 0);
    EXPECT_TRUE(host->isKeyBackButtonEnabled());
    EXPECT_FALSE(host->getDisabledKeyBackFromChild());
    // HostLayer counts back keys itself, so the count going from 0 to 1 shows that the key reaches
    // the host only after the close.
    harness.keyBack();
    EXPECT_EQ(host->backKeys, 1);
    panel->release();
}

TEST_F(TARVO_PanelLayerTest, CloseCannotStartTwice) {
    TestPanel* panel = open();
    panel->retain();
    harness.advance(1.1);
    panel->runCloseAnimationAndRemove();
    harness.advance(0.2);
    // This second call comes 0.2 seconds into the 0.3 second drop. Had it started the drop again,
    // the panel would leave at 0.5 seconds and still have its parent at 0.35, when the checks run.
    panel->runCloseAnimationAndRemove();
    harness.advance(0.15);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(host->calls.size(), 1u);
    panel->release();
}

TEST_F(TARVO_PanelLayerTest, SwallowsEveryTouchMeantForThePage) {
    TestPanel* panel = open();
    harness.advance(1.1);
    // A tap near the corner and one on the centre must both stop at the panel; the same corner tap
    // reaches the host once the panel has gone.
    tapAt(eng::Vec2(10, 10));
    tapAt(eng::Vec2(kMiddleX, kMiddleY));
    EXPECT_EQ(host->touches, 0);
    panel->onBtnCloseClick(nullptr);
    harness.advance(0.4);
    tapAt(eng::Vec2(10, 10));
    EXPECT_EQ(host->touches, 1);
}

TEST_F(TARVO_PanelLayerTest, OpeningSilencesAPressInProgress) {
    // The counter has to observe before open(), because the notification is posted while the panel
    // is being opened.
    panel_test::NotificationCounter counter(NOTIFY_DisablePropagateEvent);
    open();
    EXPECT_EQ(counter.received, 1);
}

TEST_F(TARVO_PanelLayerTest, AButtonHeldWhileAPanelOpensFiresNothingWhenLifted) {
    TARVO_Button* button = TARVO_Button::create("btnok.png");
    button->setPosition(200, 200);
    button->setSelectorRelease(host, eng::selector(&panel_test::HostLayer::pauseBtnReplayClick));
    host->addChild(button);
    // The harness counts y from the top while nodes count from the bottom, so world y 200 becomes
    // 768 - 200 = 568.
    harness.touchDown(0, 200, kHeight - 200);
    harness.stepFrames(1);
    open();
    harness.touchUp(0, 200, kHeight - 200);
    // The lift is at the button's own position, so an empty list means the press was cancelled,
    // not that the finger missed.
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(button->getIsPressed());
}

}  // namespace
