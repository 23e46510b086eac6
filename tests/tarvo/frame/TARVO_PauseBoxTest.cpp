// The pause panel opened by a layer: its two buttons fire once, the back key is Play, the sound ducks.
#include "TARVO/frame/TARVO_PauseBox.h"

#include <gtest/gtest.h>

#include "TARVO/touch/TARVO_Button.h"
#include "tests/tarvo/frame/TARVO_PanelLayerTestSupport.h"

namespace {

using panel_test::PanelFixture;
using Calls = std::vector<std::string>;

constexpr int kPauseTag = 3221;

class TARVO_PauseBoxTest : public ::testing::Test, public PanelFixture {
protected:
    // Shows the panel through the host and waits 1.1 seconds, past the spring in. A panel that was
    // found is retained, so it can still be read after it closes, and the caller must release it;
    // null means the tag led to no pause panel.
    TARVO_PauseBox* openPause() {
        host->showPausePanel();
        auto* pause = dynamic_cast<TARVO_PauseBox*>(host->getChildByTag(kPauseTag));
        if (pause != nullptr) pause->retain();
        harness.advance(1.1);
        return pause;
    }
};

TEST_F(TARVO_PauseBoxTest, OpensOverTheLayerAndDucksTheSound) {
    TARVO_PauseBox* pause = openPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), 93);
    // The scale follows the window height: 0.9 * 768 / 900 is 0.768.
    EXPECT_FLOAT_EQ(pause->getPanel()->getScale(), 0.9f * kHeight / 900);
    EXPECT_FLOAT_EQ(TARVO_AudioEngine::sharedInstance()->getBackgroundMusicVolume(), 0.1f);
    pause->release();
}

struct ButtonCase {
    const char* name;
    // Getter of the button, kept as a member pointer because each case opens a new panel to call
    // it on.
    TARVO_Button* (TARVO_PauseBox::*button)() const;
    const char* call;
};

TEST_F(TARVO_PauseBoxTest, EachButtonFiresOnceAndCloses) {
    const ButtonCase cases[] = {{"play", &TARVO_PauseBox::getPlayButton, "play"},
                                {"back", &TARVO_PauseBox::getBackButton, "back"}};
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        host->calls.clear();
        TARVO_PauseBox* pause = openPause();
        ASSERT_NE(pause, nullptr);
        TARVO_Button* button = (pause->*c.button)();
        // Taken once before the press, so down and up land on the same point even if the close has
        // begun to move the panel.
        eng::Vec2 point = button->convertToWorldSpaceAR(eng::Vec2());
        harness.touchDown(0, point.x, kHeight - point.y);
        EXPECT_EQ(host->calls, Calls{c.call}) << "fires on press";
        harness.touchUp(0, point.x, kHeight - point.y);
        // These taps come while the panel is closing; the list below must still hold the one call.
        tapOn(button);
        tapOn(pause->getPlayButton());
        tapOn(pause->getBackButton());
        harness.advance(0.4);
        EXPECT_EQ(host->calls, Calls{c.call});
        EXPECT_EQ(pause->getParent(), nullptr);
        EXPECT_FLOAT_EQ(TARVO_AudioEngine::sharedInstance()->getBackgroundMusicVolume(), 0.2f);
        pause->release();
    }
}

TEST_F(TARVO_PauseBoxTest, ReplayReachesTheLayerAndCloses) {
    TARVO_PauseBox* pause = openPause();
    ASSERT_NE(pause, nullptr);
    pause->onBtnReplayClick(nullptr);
    tapOn(pause->getPlayButton());
    harness.advance(0.4);
    EXPECT_EQ(host->calls, Calls{"replay"});
    EXPECT_EQ(pause->getParent(), nullptr);
    pause->release();
}

TEST_F(TARVO_PauseBoxTest, BackKeyIsPlayOnceThePanelStands) {
    // openPause() is not used here, because it would wait out the spring and the early key press
    // could not be tested.
    host->showPausePanel();
    auto* pause = dynamic_cast<TARVO_PauseBox*>(host->getChildByTag(kPauseTag));
    ASSERT_NE(pause, nullptr);
    pause->retain();
    harness.keyBack();
    harness.stepFrames(1);
    EXPECT_TRUE(host->calls.empty()) << "ignored while springing in";
    harness.advance(1.1);
    harness.keyBack();
    harness.keyBack();
    harness.advance(0.4);
    EXPECT_EQ(host->calls, Calls{"play"});
    EXPECT_EQ(pause->getParent(), nullptr);
    EXPECT_TRUE(host->isKeyBackButtonEnabled());
    pause->release();
}

// An owner whose answer takes the pause panel off the layer at once; the layer held its only reference.
struct PanelTaker : eng::Ref {
    explicit PanelTaker(eng::Node* layer) : host(layer) {}
    void answer(eng::Ref*) {
        ++answers;
        // Removal drops the layer's reference while the panel is still handling its own press, so
        // the panel must cope with being taken away from inside that call.
        host->removeChildByTag(kPauseTag, true);
    }
    eng::Node* host;
    int answers = 0;
};

enum class Answer { kPlay, kBack, kBackKey };

TEST_F(TARVO_PauseBoxTest, AnswerThatTakesThePanelAwayLeavesTheLayerAsAClose) {
    for (Answer answer : {Answer::kPlay, Answer::kBack, Answer::kBackKey}) {
        SCOPED_TRACE(static_cast<int>(answer));
        PanelTaker owner(host);
        host->showPausePanel();
        // Not retained, unlike in openPause(): an extra reference would keep the panel alive and
        // hide any use of it after removal.
        auto* pause = dynamic_cast<TARVO_PauseBox*>(host->getChildByTag(kPauseTag));
        ASSERT_NE(pause, nullptr);
        pause->setPlayButtonPressedSelector(&owner, eng::selector(&PanelTaker::answer));
        pause->setBackButtonPressedSelector(&owner, eng::selector(&PanelTaker::answer));
        harness.advance(1.1);
        switch (answer) {
            case Answer::kPlay: tapOn(pause->getPlayButton()); break;
            case Answer::kBack: tapOn(pause->getBackButton()); break;
            case Answer::kBackKey: harness.keyBack(); break;
        }
        // The pause pointer may dangle from here on, so the checks go through the owner, the host
        // and the audio engine only.
        EXPECT_EQ(owner.answers, 1);
        EXPECT_EQ(host->getChildByTag(kPauseTag), nullptr);
        EXPECT_FLOAT_EQ(TARVO_AudioEngine::sharedInstance()->getBackgroundMusicVolume(), 0.2f);
        EXPECT_TRUE(host->isKeyBackButtonEnabled());
        // Runs on past the length of a normal close, so that an action or callback left over from
        // the removed panel would show itself.
        harness.advance(0.4);
    }
}

}  // namespace
