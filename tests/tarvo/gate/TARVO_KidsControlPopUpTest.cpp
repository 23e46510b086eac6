// The parental gate: its sums and grids, wrong answers, the shake, the simplified gate and the button that
// opens it in the nearest layer.
#include "TARVO/gate/TARVO_KidsControlPopUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_PauseBox.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/SystemFont.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/TestScratch.h"
#include "tests/tarvo/frame/TARVO_PanelLayerTestSupport.h"

namespace {

using panel_test::HostLayer;
using panel_test::PanelFixture;
using testing_support::RecordingBridge;
using Calls = std::vector<std::string>;
using Events = std::vector<std::string>;
namespace fs = std::filesystem;

// The gate reads its shared code from this environment variable. The fixture sets it for each test
// and unsets it afterwards, and one test empties it to switch the simplified gate off.
constexpr char kCodeVariable[] = "PEBBLETON_KIDS_CONTROL_CODE";
// The tests depend only on whether serverSends() sends this number or a different one, such as
// kSharedCode + 1.
constexpr int kSharedCode = 5318008;

// Both parts stay 0 when the label cannot be parsed, so a failed read gives the answer 0, which
// has no button on either grid.
struct Sum {
    int first = 0;
    int second = 0;
};

// Reads the sum back from the label, as a player would: "3 + 2 =" gives 3 and 2. sscanf counts
// converted numbers only, so the 2 confirms both were read but not that the "=" followed. A
// mismatch fails the test without stopping it.
Sum sumOf(const TARVO_KidsControlPopUp* popup) {
    Sum sum;
    EXPECT_EQ(std::sscanf(popup->getSumLabel()->getString().c_str(), "%d + %d =", &sum.first, &sum.second), 2);
    return sum;
}

// Works from the label at the moment of the call. A wrong answer can change the sum, so a result
// from before a miss may not fit the gate afterwards.
int answerOf(const TARVO_KidsControlPopUp* popup) {
    Sum sum = sumOf(popup);
    return sum.first + sum.second;
}

// The recorded analytics events, each as "category/action/label/value".
Events eventsOf(RecordingBridge& bridge) {
    // Flattening each event to one string lets a test compare the whole list at once, so an extra
    // event fails it as surely as a missing one.
    Events events;
    for (const RecordingBridge::Event& e : bridge.events()) {
        events.push_back(e.category + "/" + e.action + "/" + e.label + "/" + std::to_string(e.value));
    }
    return events;
}

// The built assets, as links in a fresh folder, less the named files.
std::string assetsWithout(const std::vector<std::string>& missing) {
    // Links instead of copies keep this cheap and leave the built assets untouched. Only the top
    // level is walked, so a subfolder is linked whole and a file inside it cannot be left out by
    // name.
    std::string folder = testing_support::testScratchDir("assets");
    for (const fs::directory_entry& entry : fs::directory_iterator(PEBBLETON_ASSETS_DIR)) {
        std::string name = entry.path().filename();
        if (std::find(missing.begin(), missing.end(), name) == missing.end()) {
            // The target is the path as the iterator gives it, starting with PEBBLETON_ASSETS_DIR.
            // That has to be an absolute path, because a relative link target is resolved from the
            // scratch folder.
            fs::create_symlink(entry.path(), folder + "/" + name);
        }
    }
    return folder;
}

// The gate keeps its row of wrong answers and its configuration source in static state that
// outlives a popup, so this fixture resets them on both sides of a test. Popups returned by
// openGate() carry an extra reference that the test must release.
class TARVO_KidsControlPopUpTest : public ::testing::Test, public PanelFixture {
protected:
    // The wrong answers are forgotten first, or a test could start one or two misses into a row
    // left by the test before it. The fixed seed makes whatever draws from rand() repeat from run
    // to run.
    TARVO_KidsControlPopUpTest() {
        TARVO_KidsControlPopUp::forgetWrongAnswersForTesting();
        std::srand(11);
        ::setenv(kCodeVariable, std::to_string(kSharedCode).c_str(), 1);
    }
    // This body runs before the PanelFixture base is destroyed, so the static settings are put
    // back while the harness still exists.
    ~TARVO_KidsControlPopUpTest() override {
        TARVO_KidsControlPopUp::forgetWrongAnswersForTesting();
        TARVO_KidsControlPopUp::setRemoteConfigSource(nullptr);
        ::unsetenv(kCodeVariable);
        eng::DeviceLanguage::setCode("");
    }

    // Sets what the remote configuration answers: first the code, then the number of attempts.
    // Both are captured by value because the source is called later, when a gate is created, after
    // this function has returned.
    static void serverSends(int code, int value) {
        TARVO_KidsControlPopUp::setRemoteConfigSource([code, value] {
            return TARVO_KidsControlPopUp::RemoteConfig{code, value};
        });
    }

    // A guarded button on the host; tapping it opens the gate.
    TARVO_KidsControlButton2* addGuardedButton(eng::Node* parent, bool simplified = false) {
        // The two selectors leave different marks in host->calls: the guarded action adds
        // "selector" and the closing of the gate adds "replay". Tests read the order of events
        // from these. The parent owns the returned button.
        TARVO_KidsControlButton2* button = TARVO_KidsControlButton2::create("btnok.png");
        button->setPosition(200, 200);
        button->setEnableSemplifiedKidsControl(simplified);
        button->setSelectorRelease(host, eng::selector(&HostLayer::record));
        button->setSelectorClosePopup(this->host, eng::selector(&HostLayer::pauseBtnReplayClick));
        parent->addChild(button);
        return button;
    }

    // Taps the button and waits until the gate stands; null when no gate opened.
    TARVO_KidsControlPopUp* openGate(TARVO_KidsControlButton2* button, eng::Node* layer) {
        // The gate is looked up by its tag directly after the tap, so it has to be added to the
        // layer within the tap itself. Pass the layer that should receive it, which need not be
        // the button's direct parent.
        tapOn(button);
        auto* popup = dynamic_cast<TARVO_KidsControlPopUp*>(layer->getChildByTag(TARVO_KidsControlPopUp::kTag));
        if (popup == nullptr) return nullptr;
        // The extra reference lets a test question the popup after it has left its layer. The
        // caller must release it; a null result carries no reference.
        popup->retain();
        harness.advance(1.1);
        return popup;
    }

    // A number button's tag is the number it shows, so the tag serves both to find the button and
    // to check which numbers exist.
    void tapNumber(TARVO_KidsControlPopUp* popup, int number) {
        tapOn(popup->getPanel()->getChildByTag(number));
    }

    // The sums start at 1 + 1, so the answer is at least 2 and this gives 1. The 2 is there for an
    // answer of 1, where 1 would be right.
    int wrongNumber(TARVO_KidsControlPopUp* popup) { return answerOf(popup) == 1 ? 2 : 1; }

    // Opens the simplified gate and taps one wrong number; null when the gate is not the simplified one.
    TARVO_KidsControlPopUp* openSimplifiedGateAndMissOnce() {
        // The configuration has to be in place before the tap, because the gate decides whether it
        // is simplified when it is created. On success one of the five attempts is used, the panel
        // is still shaking, and the caller owes a release().
        serverSends(kSharedCode, 0);
        TARVO_KidsControlPopUp* popup = openGate(addGuardedButton(host, true), host);
        if (popup == nullptr || !popup->isSimplified()) return nullptr;
        tapNumber(popup, wrongNumber(popup));
        return popup;
    }

    // A popup that has left its layer has no parent. Asking is valid only while the test still
    // holds the reference taken in openGate().
    bool showing(const TARVO_KidsControlPopUp* popup) const { return popup->getParent() != nullptr; }
};

// The sums are random, so forty gates are built to make a number outside the range likely to show.
// Each is created with true, which asks for the simplified gate, and must still come out normal
// because no configuration source is set.
TEST_F(TARVO_KidsControlPopUpTest, NormalGateAsksSumsOfOneToFourOnANineButtonGrid) {
    for (int round = 0; round < 40; ++round) {
        TARVO_KidsControlPopUp* popup = TARVO_KidsControlPopUp::create(true);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isSimplified()) << "the remote configuration has not allowed it";
        EXPECT_EQ(popup->getAttemptsLeft(), 3);
        Sum sum = sumOf(popup);
        EXPECT_GE(sum.first, 1);
        EXPECT_LE(sum.first, 4);
        EXPECT_GE(sum.second, 1);
        EXPECT_LE(sum.second, 4);
        // Sums of 1 to 4 give answers from 2 to 8, so nine buttons cover every answer and leave
        // wrong ones to press. The missing tag 10 confirms that the grid ends there.
        for (int number = 1; number <= 9; ++number) EXPECT_NE(popup->getPanel()->getChildByTag(number), nullptr);
        EXPECT_EQ(popup->getPanel()->getChildByTag(10), nullptr);
    }
}

// Three things must agree: the caller asks for the simplified gate, the server sends a code, and
// that code equals the one in the environment. Each of the first three checks breaks one of them.
TEST_F(TARVO_KidsControlPopUpTest, SimplifiedGateNeedsTheSharedCode) {
    serverSends(kSharedCode + 1, 0);
    EXPECT_FALSE(TARVO_KidsControlPopUp::create(true)->isSimplified());
    serverSends(kSharedCode, 0);
    EXPECT_FALSE(TARVO_KidsControlPopUp::create(false)->isSimplified());
    ::setenv(kCodeVariable, "", 1);
    EXPECT_FALSE(TARVO_KidsControlPopUp::create(true)->isSimplified()) << "an empty setting, no simplified gate";
    ::setenv(kCodeVariable, std::to_string(kSharedCode).c_str(), 1);
    for (int round = 0; round < 40; ++round) {
        TARVO_KidsControlPopUp* popup = TARVO_KidsControlPopUp::create(true);
        ASSERT_TRUE(popup->isSimplified());
        EXPECT_EQ(popup->getAttemptsLeft(), 5);
        Sum sum = sumOf(popup);
        // With parts of 1 or 2 the answers run from 2 to 4, which is why four buttons are enough
        // here.
        EXPECT_TRUE(sum.first >= 1 && sum.first <= 2 && sum.second >= 1 && sum.second <= 2);
        for (int number = 1; number <= 4; ++number) EXPECT_NE(popup->getPanel()->getChildByTag(number), nullptr);
        EXPECT_EQ(popup->getPanel()->getChildByTag(5), nullptr);
    }
    // The server's second value can raise the number of attempts but not lower it below five: 8
    // gives 8, while 4 and the earlier 0 both give 5.
    serverSends(kSharedCode, 8);
    EXPECT_EQ(TARVO_KidsControlPopUp::create(true)->getAttemptsLeft(), 8);
    serverSends(kSharedCode, 4);
    EXPECT_EQ(TARVO_KidsControlPopUp::create(true)->getAttemptsLeft(), 5);
}

TEST_F(TARVO_KidsControlPopUpTest, RightAnswerRunsTheGuardedActionWithTheButton) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    TARVO_KidsControlPopUp* popup = openGate(button, host);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), TARVO_KidsControlPopUp::kZOrder);
    EXPECT_TRUE(host->calls.empty()) << "the guarded action waits for the answer";
    tapNumber(popup, answerOf(popup));
    // Checked before any time passes: the guarded action runs within the tap and does not wait for
    // the closing animation.
    EXPECT_EQ(host->calls, Calls{"selector"});
    EXPECT_TRUE(popup->isUnlocked());
    harness.advance(0.4);
    EXPECT_FALSE(showing(popup));
    EXPECT_EQ(host->calls, (Calls{"selector", "replay"})) << "then the close-popup selector";
    // While the gate stands it has the back key; once it has left, the host must answer the key
    // again.
    EXPECT_TRUE(host->isKeyBackButtonEnabled());
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, ThreeWrongAnswersCloseWithoutTheAction) {
    TARVO_KidsControlPopUp* popup = openGate(addGuardedButton(host), host);
    ASSERT_NE(popup, nullptr);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        // The resting place is read anew for each attempt, so a shake that left the panel slightly
        // displaced would fail the comparison below.
        eng::Vec2 rest = popup->getPanel()->getPosition();
        tapNumber(popup, wrongNumber(popup));
        harness.stepFrames(3);
        EXPECT_NE(popup->getPanel()->getPosition(), rest) << "the panel shakes";
        // By 0.6 s the shake has ended and the gate accepts answers again. Shorten this and the
        // next tap would fall into the shake, where it does not count.
        harness.advance(0.6);
        // The third miss uses up the last attempt and the gate starts to close, so the position,
        // the count and a new sum are checked only after the first two.
        if (attempt < 3) {
            EXPECT_TRUE(showing(popup));
            EXPECT_EQ(popup->getAttemptsLeft(), 3 - attempt);
            EXPECT_EQ(popup->getPanel()->getPosition(), rest);
            Sum sum = sumOf(popup);
            EXPECT_TRUE(sum.first >= 1 && sum.first <= 4 && sum.second >= 1 && sum.second <= 4);
        }
    }
    harness.advance(0.4);
    EXPECT_FALSE(showing(popup));
    EXPECT_FALSE(popup->isUnlocked());
    // Only the close selector has run. The lone "replay" shows that the action was never called,
    // not even while closing.
    EXPECT_EQ(host->calls, Calls{"replay"});
    EXPECT_TRUE(host->isKeyBackButtonEnabled());
    popup->release();
}

// Guessing through reopenings: wrong answers count in a row over every opening of the gate.
TEST_F(TARVO_KidsControlPopUpTest, ThreeWrongAnswersInARowShutTheGateForAMinuteWithANotice) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    TARVO_KidsControlPopUp* first = openGate(button, host);
    ASSERT_NE(first, nullptr);
    // Two misses leave this gate one attempt short of closing by itself, so it is the back key
    // that ends it and the row stands at two.
    for (int miss = 0; miss < 2; ++miss) {
        tapNumber(first, wrongNumber(first));
        harness.advance(0.6);
    }
    harness.keyBack();
    harness.advance(1);
    ASSERT_FALSE(showing(first));
    first->release();

    TARVO_KidsControlPopUp* second = openGate(button, host);
    ASSERT_NE(second, nullptr);
    tapNumber(second, wrongNumber(second));
    harness.advance(1.5);
    EXPECT_FALSE(showing(second)) << "the third wrong answer in a row closes the gate";
    // This popup started with three attempts of its own and has used one. It closed with two left,
    // so the row over both openings shut it and not its own count.
    EXPECT_EQ(second->getAttemptsLeft(), 2);
    second->release();

    TARVO_KidsControlPopUp* shut = openGate(button, host);
    ASSERT_NE(shut, nullptr);
    EXPECT_TRUE(shut->isShut());
    for (int number = 1; number <= 9; ++number)
        EXPECT_EQ(shut->getPanel()->getChildByTag(number), nullptr);
    // The notice is found by its text among the panel's children, since it has no tag to look it
    // up by here.
    bool noticeShown = false;
    for (eng::Node* child : shut->getPanel()->getChildren()) {
        auto* label = dynamic_cast<TARVO_LabelTTF*>(child);
        noticeShown |=
            label != nullptr && label->getString() == TARVO_LocalizedString("kidscontrol_locked", "");
    }
    EXPECT_TRUE(noticeShown);
    harness.keyBack();
    harness.advance(1);
    EXPECT_FALSE(showing(shut));
    EXPECT_EQ(host->calls, (Calls{"replay", "replay", "replay"})) << "each opening ends as a gate left shut";
    shut->release();

    // The lock-out runs on the harness's time, so advancing by the full minute is enough to end it
    // whatever had already passed.
    harness.advance(60);
    TARVO_KidsControlPopUp* again = openGate(button, host);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isShut()) << "a minute later";
    tapNumber(again, answerOf(again));
    EXPECT_TRUE(again->isUnlocked());
    again->release();
}

// A relaunch is a new process on the same settings file: nothing of the gate's is left but what it stored.
class GateRelaunchTest : public TARVO_KidsControlPopUpTest {
protected:
    // The member holding the path is initialised before this body runs, although it is declared at
    // the end of the class. From here on the gate stores its state in a file of this test's own.
    GateRelaunchTest() { eng::KeyValueStore::setSharedFilePath(_settings); }
    ~GateRelaunchTest() override {
        // The test clock and the settings path are static, so both are put back for the tests that
        // follow.
        TARVO_Clock::setNowInMinutesForTesting(std::nullopt);
        eng::KeyValueStore::setSharedFilePath("");
    }

    // The order matters. The row and the lock-out are dropped from memory, the store is pointed at
    // the file again, and only then does the gate restore what was saved. Forgetting last would
    // wipe what had just been restored.
    void relaunch() {
        TARVO_KidsControlPopUp::forgetWrongAnswersForTesting();
        eng::KeyValueStore::setSharedFilePath(_settings);
        TARVO_KidsControlPopUp::restoreLockOut();
    }

    // Asks a new popup that is never added to a layer, so the question leaves no "replay" in
    // host->calls and does not take the back key from the host.
    bool gateIsShut() { return TARVO_KidsControlPopUp::create(false)->isShut(); }

    // Opens the gate and answers it wrongly that many times, until it closes or the misses are given.
    void miss(TARVO_KidsControlButton2* button, int times) {
        TARVO_KidsControlPopUp* popup = openGate(button, host);
        ASSERT_NE(popup, nullptr);
        for (int miss = 0; miss < times; ++miss) {
            tapNumber(popup, wrongNumber(popup));
            harness.advance(0.6);
        }
        // After the third miss in a row the gate closes by itself. Pressing the back key then
        // would reach the host instead, so it is pressed only for a gate that still stands.
        if (showing(popup)) harness.keyBack();
        harness.advance(1);
        EXPECT_FALSE(showing(popup));
        popup->release();
    }

    const std::string _settings = testing_support::testScratchDir("relaunch") + "/UserDefault.xml";
};

TEST_F(GateRelaunchTest, ALockOutGoesOnAfterARelaunchForTheRunningTimeItHadLeft) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    miss(button, 3);
    // The third miss is followed by 0.6 s and 1 s in miss(), so with these 20 s about 21.6 s of
    // the 60 are gone and 38.4 s remain.
    harness.advance(20);
    // Going to the background comes before relaunch(), which clears the memory: the time left has
    // to come back from the settings.
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_EnterBackground);
    // About 38 s of the minute are left; a clock set a day on changes nothing.
    TARVO_Clock::setNowInMinutesForTesting(TARVO_Clock::nowInMinutes() + TARVO_Clock::kMinutesPerDay);
    relaunch();
    EXPECT_TRUE(gateIsShut());
    harness.advance(37);
    EXPECT_TRUE(gateIsShut()) << "37 s after the relaunch";
    // About 1.4 s were left after the 37 s, so 2.5 s more passes the end with a margin of about a
    // second.
    harness.advance(2.5);
    EXPECT_FALSE(gateIsShut()) << "the minute is over";
    TARVO_KidsControlPopUp* open = openGate(button, host);
    ASSERT_NE(open, nullptr);
    tapNumber(open, answerOf(open));
    EXPECT_TRUE(open->isUnlocked());
    open->release();
    // An ended lock-out must not come back from the file, so the gate is relaunched once more
    // after it has opened.
    relaunch();
    EXPECT_FALSE(gateIsShut()) << "a launch after the lock-out has ended finds the gate open";
}

TEST_F(GateRelaunchTest, TheRowOfWrongAnswersGoesOnAfterARelaunch) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    // No background notification is posted between these misses and the relaunch, so the row has
    // to survive without one.
    miss(button, 2);
    relaunch();
    miss(button, 1);
    EXPECT_TRUE(gateIsShut()) << "the third wrong answer in a row, over two launches";
}

// Whatever the file holds, no launch keeps the gate shut for longer than a lock-out does.
TEST_F(GateRelaunchTest, AStoredTimeLeftShutsTheGateForAMinuteAtMost) {
    // Values up to 60 are kept as they are and larger ones are cut to 60. Negative values, "nan"
    // and text that is no number count as no lock-out at all.
    const struct {
        const char* stored;
        double shutSeconds;
    } cases[] = {{"25.5", 25.5}, {"60", 60}, {"86400", 60}, {"1e300", 60}, {"-5", 0}, {"nan", 0}, {"soon", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TARVO_KidsControlPopUp::forgetWrongAnswersForTesting();
        eng::KeyValueStore::shared().setStringForKey(GATE_SHUT_SECONDS_LEFT, c.stored);
        // The value must be in the file before relaunch() sets the path again, since the file
        // stands for all that one launch leaves to the next.
        eng::KeyValueStore::shared().flush();
        relaunch();
        if (c.shutSeconds > 0) {
            EXPECT_TRUE(gateIsShut());
            // Probes half a second either side of the end: for 25.5 the gate is shut at 25 s and
            // open at 26 s.
            harness.advance(c.shutSeconds - 0.5);
            EXPECT_TRUE(gateIsShut());
            harness.advance(1);
        }
        EXPECT_FALSE(gateIsShut());
    }
}

TEST_F(TARVO_KidsControlPopUpTest, ARightAnswerStartsTheRowOfWrongAnswersAgain) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    // Six misses are made in all, two in each opening. If a right answer did not clear the row,
    // the first miss of the second opening would be the third in a row and shut the gate.
    for (int opening = 0; opening < 3; ++opening) {
        TARVO_KidsControlPopUp* popup = openGate(button, host);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isShut()) << opening;
        for (int miss = 0; miss < 2; ++miss) {
            tapNumber(popup, wrongNumber(popup));
            harness.advance(0.6);
        }
        tapNumber(popup, answerOf(popup));
        EXPECT_TRUE(popup->isUnlocked()) << opening;
        // The gate has to leave before the next round, or the tap on the button would meet the old
        // gate.
        harness.advance(1);
        popup->release();
    }
}

TEST_F(TARVO_KidsControlPopUpTest, RightAnswerDuringTheShakeIsIgnored) {
    TARVO_KidsControlPopUp* popup = openGate(addGuardedButton(host), host);
    ASSERT_NE(popup, nullptr);
    // Read before the miss, so that the second tap gives the answer to the sum that was showing
    // when the player pressed wrongly.
    int answer = answerOf(popup);
    tapNumber(popup, wrongNumber(popup));
    tapNumber(popup, answer);
    EXPECT_FALSE(popup->isUnlocked());
    harness.advance(0.6);
    // The sum is read again here because the normal gate may ask a new one after a miss.
    tapNumber(popup, answerOf(popup));
    EXPECT_TRUE(popup->isUnlocked());
    EXPECT_EQ(host->calls, Calls{"selector"});
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, RightAnswerAfterAnotherPressCountsAsWrong) {
    TARVO_KidsControlPopUp* popup = openGate(addGuardedButton(host), host);
    ASSERT_NE(popup, nullptr);
    // Nodes measure y from the bottom and touches from the top, so y is flipped: a button at 200
    // is touched at kHeight - 200.
    auto windowPoint = [&](int number) {
        eng::Vec2 p = popup->getPanel()->getChildByTag(number)->convertToWorldSpaceAR(eng::Vec2());
        return eng::Vec2(p.x, kHeight - p.y);
    };
    int answer = answerOf(popup);
    eng::Vec2 other = windowPoint(wrongNumber(popup));
    eng::Vec2 right = windowPoint(answer);
    // Finger 1 holds a wrong number while finger 2 presses and lifts on the right one. Counting
    // this as wrong stops a player from covering the grid with several fingers.
    harness.touchDown(1, other.x, other.y);
    harness.touchDown(2, right.x, right.y);
    harness.stepFrames(2);
    harness.touchUp(2, right.x, right.y);
    EXPECT_FALSE(popup->isUnlocked());
    harness.advance(0.6);
    // Finger 1 is still down, so the single lost attempt comes from finger 2's release alone.
    EXPECT_EQ(popup->getAttemptsLeft(), 2);
    harness.touchUp(1, other.x, other.y);
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, SimplifiedGateRepeatsTheAnswerPlusZero) {
    TARVO_KidsControlPopUp* popup = openSimplifiedGateAndMissOnce();
    ASSERT_NE(popup, nullptr);
    int answer = answerOf(popup);
    harness.advance(0.3);
    // The simplified gate gives the answer away after a miss: 2 + 1 becomes "3 + 0 =". The answer
    // stays 3 throughout, so it does not matter which of the two sums answerOf() read.
    EXPECT_EQ(popup->getSumLabel()->getString(), std::to_string(answer) + " + 0 =");
    EXPECT_EQ(popup->getAttemptsLeft(), 4);
    tapNumber(popup, answer);
    EXPECT_TRUE(popup->isUnlocked());
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, SimplifiedGateTakesTheRightAnswerDuringTheShake) {
    TARVO_KidsControlPopUp* popup = openSimplifiedGateAndMissOnce();
    ASSERT_NE(popup, nullptr);
    int answer = answerOf(popup);
    harness.stepFrames(2);
    // Without this check the test could pass after the shake had ended and prove nothing. The
    // normal gate ignores the same tap.
    ASSERT_GT(popup->getPanel()->getNumberOfRunningActions(), 0u) << "still shaking";
    tapNumber(popup, answer);
    EXPECT_TRUE(popup->isUnlocked());
    harness.advance(0.4);
    EXPECT_FALSE(showing(popup));
    EXPECT_EQ(host->calls, (Calls{"selector", "replay"}));
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, SlidingOffTheButtonOpensNoGate) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    // The finger goes down on the button at (200, 200), slides to (600, 600) and lifts there, so
    // the press begins inside and ends outside.
    harness.touchDown(0, 200, kHeight - 200);
    harness.touchMove(0, 600, kHeight - 600);
    harness.touchUp(0, 600, kHeight - 600);
    EXPECT_EQ(host->getChildByTag(TARVO_KidsControlPopUp::kTag), nullptr);
    button->setDisableCheckTouchInside(true);
    harness.touchDown(0, 200, kHeight - 200);
    harness.touchMove(0, 600, kHeight - 600);
    harness.touchUp(0, 600, kHeight - 600);
    EXPECT_NE(host->getChildByTag(TARVO_KidsControlPopUp::kTag), nullptr) << "without the inside check it opens";
}

TEST_F(TARVO_KidsControlPopUpTest, CloseButtonAndBackKeyLeaveWithoutTheAction) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    TARVO_KidsControlPopUp* popup = openGate(button, host);
    ASSERT_NE(popup, nullptr);
    harness.keyBack();
    harness.advance(0.4);
    EXPECT_FALSE(showing(popup));
    popup->release();
    popup = openGate(button, host);
    ASSERT_NE(popup, nullptr);
    eng::Node* close = nullptr;
    for (eng::Node* child : popup->getPanel()->getChildren()) {
        // The number buttons carry tags 1 to 9, so the one button without a tag is the close
        // button.
        if (dynamic_cast<TARVO_Button*>(child) != nullptr && child->getTag() == eng::Node::kInvalidTag) close = child;
    }
    ASSERT_NE(close, nullptr);
    tapOn(close);
    harness.advance(0.4);
    EXPECT_FALSE(showing(popup));
    EXPECT_EQ(host->calls, (Calls{"replay", "replay"}));
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, DirectModeIsAPlainButton) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    // The third argument turns on direct mode and replaces the guarded wiring from
    // addGuardedButton(). The close selector stays set, yet no "replay" follows because no gate
    // has closed.
    button->setSelectorRelease(host, eng::selector(&HostLayer::record), true);
    tapOn(button);
    EXPECT_EQ(host->calls, Calls{"selector"});
    EXPECT_EQ(host->getChildByTag(TARVO_KidsControlPopUp::kTag), nullptr);
}

// How the owner hands the button its action, and what a tap then does.
enum class Wiring { kRelease, kReleaseDirect, kPressed, kPressedDirect, kKids };

// One way of wiring the button, with whether a tap should then open the gate or run the action at
// once.
struct WiringCase {
    const char* name;
    Wiring wiring;
    bool opensGate;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const WiringCase& c, std::ostream* out) { *out << c.name; }

class TARVO_KidsControlWiringTest : public TARVO_KidsControlPopUpTest, public testing::WithParamInterface<WiringCase> {};

TEST_P(TARVO_KidsControlWiringTest, OnlyDirectModeSkipsTheGate) {
    const WiringCase& c = GetParam();
    TARVO_KidsControlButton2* button = TARVO_KidsControlButton2::create("btnok.png");
    button->setPosition(200, 200);
    host->addChild(button);
    const eng::SelectorFunction record = eng::selector(&HostLayer::record);
    switch (c.wiring) {
        case Wiring::kRelease: button->setSelectorRelease(host, record); break;
        case Wiring::kReleaseDirect: button->setSelectorRelease(host, record, true); break;
        case Wiring::kPressed: button->setSelectorPressed(host, record); break;
        case Wiring::kPressedDirect: button->setSelectorPressed(host, record, true); break;
        case Wiring::kKids: button->setSelectorKids(host, record); break;
    }
    tapOn(button);
    auto* popup = dynamic_cast<TARVO_KidsControlPopUp*>(host->getChildByTag(TARVO_KidsControlPopUp::kTag));
    EXPECT_EQ(popup != nullptr, c.opensGate);
    // Checked before any answer is given: a guarded button has done nothing yet, while a direct
    // one has already run its action.
    EXPECT_EQ(host->calls, c.opensGate ? Calls{} : Calls{"selector"});
    if (popup == nullptr) return;
    harness.advance(1.1);
    tapNumber(popup, answerOf(popup));
    EXPECT_EQ(host->calls, Calls{"selector"}) << "the guarded action, once the gate is passed";
}

// No name generator is passed, so the test names end in an index. The names with spaces are only
// printed and never have to be valid identifiers.
INSTANTIATE_TEST_SUITE_P(Selectors, TARVO_KidsControlWiringTest,
                         testing::Values(WiringCase{"release", Wiring::kRelease, true},
                                         WiringCase{"release direct", Wiring::kReleaseDirect, false},
                                         WiringCase{"pressed", Wiring::kPressed, true},
                                         WiringCase{"pressed direct", Wiring::kPressedDirect, false},
                                         WiringCase{"kids", Wiring::kKids, true}));

TEST_F(TARVO_KidsControlPopUpTest, GateOpensInTheNearestLayerAboveTheButton) {
    // A plain node stands between the host and the button. The gate must pass over it, although it
    // is the nearer parent, and open in the host.
    eng::Node* group = eng::Node::create();
    host->addChild(group);
    TARVO_KidsControlButton2* button = addGuardedButton(group);
    int preOpened = 0;
    // Counts the calls made before the gate opens. It lives on the stack, so it must outlast the
    // button's use of it, as it does until the test ends.
    struct PreOpen : eng::Ref {
        int* count;
        void call(eng::Ref*) { ++*count; }
    } preOpen;
    preOpen.count = &preOpened;
    button->setSelectorPreOpenKids(&preOpen, eng::selector(&PreOpen::call));
    TARVO_KidsControlPopUp* popup = openGate(button, host);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), host);
    EXPECT_EQ(preOpened, 1);
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, ButtonThatLeavesWhileTheGateIsOpenStillGetsTheAnswer) {
    eng::Node* group = eng::Node::create();
    host->addChild(group);
    TARVO_KidsControlButton2* button = addGuardedButton(group);
    TARVO_KidsControlPopUp* popup = openGate(button, host);
    ASSERT_NE(popup, nullptr);
    // Takes the button out of the scene with its group. The open gate still holds it, and through
    // it the selectors that the answer and the closing call.
    group->removeFromParentAndCleanup(true);
    harness.stepFrames(1);
    tapNumber(popup, answerOf(popup));
    EXPECT_EQ(host->calls, Calls{"selector"});
    harness.advance(0.4);
    EXPECT_FALSE(showing(popup));
    EXPECT_EQ(host->calls, (Calls{"selector", "replay"}));
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, GuardedActionThatTakesThePageAwayEndsTheGateWithIt) {
    // The action leaves the page at once; the scene held the page's only reference, so the page, its button
    // and the gate go inside the answer.
    struct PageTaker : eng::Ref {
        void leave(eng::Ref*) {
            // Counted before the page is removed, since that removal destroys the button and the
            // gate that are still handling the answer.
            ++actions;
            page->removeFromParentAndCleanup(true);
        }
        eng::Node* page = nullptr;
        int actions = 0;
    } owner;
    owner.page = host;
    // Fetched now because the host will be gone by the time the scene is checked.
    eng::Node* scene = host->getParent();
    TARVO_KidsControlButton2* button = TARVO_KidsControlButton2::create("btnok.png");
    button->setPosition(200, 200);
    button->setSelectorRelease(&owner, eng::selector(&PageTaker::leave));
    host->addChild(button);
    // openGate() is not used here: its retain() would keep the popup alive and hide whether the
    // gate can be destroyed in the middle of its own answer.
    tapOn(button);
    auto* popup = dynamic_cast<TARVO_KidsControlPopUp*>(host->getChildByTag(TARVO_KidsControlPopUp::kTag));
    ASSERT_NE(popup, nullptr);
    harness.advance(1.1);
    // The removal destroys the host, so the fixture's pointer is cleared first. The popup pointer
    // is dead too after the next tap and must not be used again.
    host = nullptr;
    tapNumber(popup, answerOf(popup));
    EXPECT_EQ(owner.actions, 1);
    EXPECT_TRUE(scene->getChildren().empty());
    // Time runs on after everything is gone, so an action or timer still aimed at the destroyed
    // gate would show up here.
    harness.advance(0.4);
}

TEST_F(TARVO_KidsControlPopUpTest, APanelTheGuardedActionOpensKeepsTheBackKeyAfterTheGateLeaves) {
    // The settings button's way: the right answer opens a panel on the page while the gate closes.
    struct PanelOpener : eng::Ref {
        void open(eng::Ref*) {
            panel = TARVO_PauseBox::create();
            page->addChild(panel, 93);
        }
        eng::Node* page = nullptr;
        TARVO_PauseBox* panel = nullptr;
    } opener;
    opener.page = host;
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    // Replaces the recording action, so host->calls would hold no "selector" here; the opened
    // panel is the evidence that the action ran.
    button->setSelectorRelease(&opener, eng::selector(&PanelOpener::open));
    TARVO_KidsControlPopUp* popup = openGate(button, host);
    ASSERT_NE(popup, nullptr);
    tapNumber(popup, answerOf(popup));
    // Long enough for the gate to finish closing after the panel has opened. A gate that handed
    // the back key to the page on leaving would undo the panel's hold on it.
    harness.advance(1.5);
    ASSERT_FALSE(showing(popup));
    ASSERT_NE(opener.panel, nullptr);
    EXPECT_TRUE(opener.panel->isKeyBackButtonEnabled());
    EXPECT_FALSE(host->isKeyBackButtonEnabled()) << "the page would answer the back key under the panel";
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, GateLetsItsButtonGoWhenItLeaves) {
    TARVO_KidsControlButton2* button = addGuardedButton(host);
    // Keeps the button alive so its reference count can still be read. It is taken before the
    // baseline, so it is part of that count.
    eng::RefPtr<TARVO_KidsControlButton2> held(button);
    // Lets references that last only until the end of a frame go first; otherwise the baseline
    // would be too high.
    harness.stepFrames(1);
    const unsigned owners = button->getReferenceCount();
    TARVO_KidsControlPopUp* popup = openGate(button, host);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(button->getReferenceCount(), owners + 1) << "the open gate holds its button";
    popup->runCloseAnimationAndRemove();
    harness.advance(0.4);
    EXPECT_FALSE(showing(popup));
    // The test still holds the popup, so the button was let go when the gate left its layer and
    // not when the gate was destroyed.
    EXPECT_EQ(button->getReferenceCount(), owners);
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, WithoutALayerTheButtonReportsAnError) {
    RecordingBridge bridge;
    eng::Node* bare = eng::Node::create();
    // Hung directly on the scene beside the host, so no layer is found on the way up from the
    // button.
    host->getParent()->addChild(bare, 1);
    TARVO_KidsControlButton2* button = addGuardedButton(bare);
    tapOn(button);
    EXPECT_EQ(eventsOf(bridge), Events{"Error/KidsControl/eventReleasedInternal/0"});
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(TARVO_KidsControlPopUpTest, TitleAndKeysStayInsideTheFrameAndClearOfEachOtherInEveryLanguage) {
    // The panel picture's frame takes the outer twentieth of each side.
    constexpr float kFrame = 0.05f;
    for (const char* code : {"en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"}) {
        SCOPED_TRACE(code);
        // Set before the popup is created, because the title's text and size are settled while the
        // panel is built.
        eng::DeviceLanguage::setCode(code);
        TARVO_KidsControlPopUp* popup = TARVO_KidsControlPopUp::create(false);
        ASSERT_NE(popup, nullptr);
        eng::Node* panel = popup->getPanel();
        const eng::Size& size = panel->getContentSize();
        // Boxes are in the panel's own coordinates. For a panel 400 wide they must lie between 20
        // and 380.
        auto expectInside = [&](const eng::Rect& box, const std::string& what) {
            EXPECT_GE(box.getMinX(), size.width * kFrame) << what;
            EXPECT_LE(box.getMaxX(), size.width * (1 - kFrame)) << what;
            EXPECT_GE(box.getMinY(), size.height * kFrame) << what;
            EXPECT_LE(box.getMaxY(), size.height * (1 - kFrame)) << what;
        };
        int titles = 0;
        for (eng::Node* child : panel->getChildren()) {
            auto* label = dynamic_cast<TARVO_LabelTTF*>(child);
            if (label == nullptr || label == popup->getSumLabel()) continue;
            ++titles;
            expectInside(label->getBoundingBox(), "title");
        }
        // Exactly one title must have been found, or the loop above could pass without having
        // checked anything.
        EXPECT_EQ(titles, 1);
        for (int number = 1; number <= 9; ++number) {
            eng::Rect key = panel->getChildByTag(number)->getBoundingBox();
            expectInside(key, "key " + std::to_string(number));
            if (number <= 6) {
                // Rows are three apart in number, so key 4 stands above key 7. With y growing
                // upwards, the upper key's bottom edge must not fall below the lower key's top
                // edge. Keys 7 to 9 have none beneath them.
                EXPECT_GE(key.getMinY(), panel->getChildByTag(number + 3)->getBoundingBox().getMaxY())
                    << "key " << number << " clears the key below it";
            }
        }
    }
}

TEST_F(TARVO_KidsControlPopUpTest, MissingFontGivesTheGateAnInstalledFontWithDigits) {
    // The fallback needs some installed font that has the digits. A machine without one cannot
    // show the behaviour, so the test is skipped there.
    if (!eng::SystemFont::faceFor(eng::SystemFont::kDefaultName, "0123456789")) {
        GTEST_SKIP() << "no installed font";
    }
    RecordingBridge bridge;
    eng::DeviceLanguage::setCode("de");
    eng::FileUtils::getInstance()->setSearchPaths({assetsWithout({"LuckiestGuy.ttf"})});
    TARVO_KidsControlPopUp* popup = openGate(addGuardedButton(host), host);
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(popup->getSumLabel()->getContentSize().width, 0) << "the sum is laid out in a font";
    EXPECT_EQ(popup->getSumLabel()->getVerticalOffset(), 0);
    tapNumber(popup, answerOf(popup));
    EXPECT_EQ(host->calls, Calls{"selector"});
    // Falling back to another font is not treated as an error: the gate works and no event is
    // sent.
    EXPECT_TRUE(eventsOf(bridge).empty());
    popup->release();
}

TEST_F(TARVO_KidsControlPopUpTest, GateThatCannotBeBuiltIsReportedAndStaysShut) {
    // One picture belongs to the panel and one to a single key, so even one missing key must stop
    // the whole gate.
    for (const char* picture : {"kidscontrol_panel.png", "kidscontrol_btn_5.png"}) {
        SCOPED_TRACE(picture);
        // A new bridge for each picture, so the exact comparison below sees only this round's
        // event.
        RecordingBridge bridge;
        eng::FileUtils::getInstance()->setSearchPaths({assetsWithout({picture})});
        tapOn(addGuardedButton(host));
        EXPECT_EQ(host->getChildByTag(TARVO_KidsControlPopUp::kTag), nullptr);
        EXPECT_EQ(eventsOf(bridge), Events{"Error/KidsControl/eventReleasedInternal/0"});
        // Failing to build the gate must not let the player through: the action stays uncalled.
        EXPECT_TRUE(host->calls.empty());
    }
}

}  // namespace
