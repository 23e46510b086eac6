// The info and settings panel: its cards on every shape, the switches, rating, the links, the reset row,
// the e-mail check and form, the back key and what it stores on exit.
#include "TARVO/gate/TARVO_InfoLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_CheckBox.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/text/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/engagement/MailingListStandIn.h"
#include "tests/tarvo/gate/TARVO_InfoLayerTestSupport.h"

namespace {

using info_test::InfoFixture;
using Event = testing_support::RecordingBridge::Event;
using Events = std::vector<Event>;

// The store is one shared object, so a value set before open() is there when the panel is built,
// and what the panel stores can be read back here.
eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

// Posts a sign-up answer straight to the notification centre, so a test can check how the panel
// reacts without any request being sent.
void postResponse(enNotifyResponse code) {
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_ResponseMessage,
                                                             TARVO_NotifyResponse::create(code, nullptr));
}

// The text of the panel's message box, empty when none shows.
std::string noticeOf(TARVO_InfoLayer* info) {
    // The box pointer is null while no notice shows, so it is checked before the label is read.
    return info->getmbox() != nullptr ? info->getmbox()->getLabel()->getString() : std::string();
}

// Adds list scrolling to the shared fixture: a card below the visible part of the list has to be
// brought into view before a tap at its position can reach it.
class TARVO_InfoLayerTest : public ::testing::Test, public InfoFixture {
protected:
    // Scrolls the list so that the node shows in the middle of it.
    void showInList(TARVO_InfoLayer* info, const eng::Node* node) {
        eng::ScrollView* list = info->getList();
        // Both heights are taken in world space, because the node and the list have different
        // parents and their local positions cannot be compared.
        float nodeY = node->convertToWorldSpaceAR(eng::Vec2()).y;
        float middleY = list->convertToWorldSpace(eng::Vec2(0, list->getViewSize().height / 2)).y;
        // Moving the offset moves the content by the same amount. With the node at 700 and the
        // middle at 400 the offset changes by -300, which brings the node down to 400.
        list->setContentOffset(list->getContentOffset() + eng::Vec2(0, middleY - nodeY));
        // One frame passes before the caller uses the node's new position.
        harness.stepFrames(1);
    }
    // Scrolls first, then taps where the node now is, and runs two frames so that the effect of
    // the tap can be checked on return.
    void tapInList(TARVO_InfoLayer* info, const eng::Node* node) {
        showInList(info, node);
        tapOn(node);
        harness.stepFrames(2);
    }
};

TEST_F(TARVO_InfoLayerTest, PageOpensThePanelAboveItselfWithTheRatingCardShowingFirst) {
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), TARVO_InfoLayer::kZOrder);
    // Comparing the whole list of calls also proves that opening reports the screen once and asks
    // nothing else of the bridge.
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"screen InfoLayer"});
    eng::ScrollView* list = info->getList();
    EXPECT_EQ(list->getContentOffset(), list->minContainerOffset()) << "the list starts at its top";
    EXPECT_GT(list->getContentSize().height, list->getViewSize().height);
    // Rating, newsletter, settings (two switches), information (four links), top to bottom.
    const auto& buttons = info->getCardButtons();
    // The order fixes the indices used throughout these tests: 0 is rating, 1 the newsletter, 2
    // and 3 the switches, 4 to 7 the links.
    ASSERT_EQ(buttons.size(), 8u);
    // World y grows upwards, so each button must lie strictly higher than the one after it.
    for (size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_GT(buttons[i - 1]->convertToWorldSpaceAR(eng::Vec2()).y,
                  buttons[i]->convertToWorldSpaceAR(eng::Vec2()).y)
            << i;
    }
    const eng::Rect view(list->convertToWorldSpace(eng::Vec2()), list->getViewSize());
    EXPECT_TRUE(view.containsPoint(buttons[0]->convertToWorldSpaceAR(eng::Vec2())))
        << "the rating button shows";
}

TEST_F(TARVO_InfoLayerTest, ResetRowAppearsOnlyWhenEnabled) {
    // The flag is stored before the panel opens, since the row is expected among the buttons right
    // after opening.
    store().setBoolForKey(INFORESET_ENABLED, true);
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getCardButtons().size(), 9u);
}

TEST_F(TARVO_InfoLayerTest, ResetAsksFirstThenDeletesTheProgressFileAndCallsBack) {
    store().setBoolForKey(INFORESET_ENABLED, true);
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    // Registers the page's method as the reset callback; page->resets then counts how often it was
    // called.
    info->setSelectorButtonResetMapClicked(page, eng::selector(&info_test::Page::resetMap));
    std::string progress = eng::FileUtils::getInstance()->getWritablePath() + "non_usato.xml";
    // The file has to exist beforehand, otherwise its absence after the reset would prove nothing.
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("<progress/>", progress));

    // With the reset row enabled, index 4 is that row and no longer the first link.
    tapInList(info, info->getCardButtons()[4]);
    TARVO_MessageBox* box = dynamic_cast<TARVO_MessageBox*>(info->getChildByTag(0));
    // Searches all children by type, so the box is found whatever its tag is; if there were
    // several, the last one would be taken.
    for (eng::Node* child : info->getChildren()) {
        if (auto* found = dynamic_cast<TARVO_MessageBox*>(child)) box = found;
    }
    ASSERT_NE(box, nullptr) << "the reset asks first";
    // Until the question is answered, neither the file nor the callback counter may change.
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(progress));
    EXPECT_EQ(page->resets, 0);
    // Calls the yes handler directly, which leaves the position of the box's button out of this
    // test.
    box->onBtnYesClick(nullptr);
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(progress));
    EXPECT_EQ(page->resets, 1);
}

TEST_F(TARVO_InfoLayerTest, EffectsSwitchStoresTheChoiceAtOnce) {
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->getSwitchEffects()->getChecked());
    tapInList(info, info->getSwitchEffects());
    EXPECT_FALSE(info->getSwitchEffects()->getChecked());
    // The default passed to the store is the opposite of the expected value here and below, so a
    // key that was never written fails the check.
    EXPECT_TRUE(store().getBoolForKey(SFX_DISABLED, false));
    tapInList(info, info->getSwitchEffects());
    EXPECT_FALSE(store().getBoolForKey(SFX_DISABLED, true));
}

TEST_F(TARVO_InfoLayerTest, MusicSwitchStopsAndPlaysTheThemeAndStoresTheChoice) {
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    // The theme has to be playing before the panel opens, otherwise the stopped state checked
    // below could not be credited to the switch.
    audio->playBackgroundMusic("maintheme.mp3", true);
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);

    tapInList(info, info->getSwitchMusic());
    EXPECT_TRUE(store().getBoolForKey(MUSIC_DISABLED, false));
    EXPECT_EQ(eng::AudioEngine::shared().getState(audio->getBackgroundMusicId()),
              eng::AudioEngine::State::Stopped);

    // A volume other than the expected 0.2 is set while the music is off, so the last check shows
    // that switching on sets the volume itself and does not keep the 0.7.
    audio->setBackgroundMusicVolume(0.7f);
    tapInList(info, info->getSwitchMusic());
    EXPECT_FALSE(store().getBoolForKey(MUSIC_DISABLED, true));
    // The id is asked for again after the restart, because playing the theme anew may give it
    // another id.
    int music = audio->getBackgroundMusicId();
    EXPECT_EQ(eng::AudioEngine::shared().getState(music), eng::AudioEngine::State::Playing);
    EXPECT_TRUE(eng::AudioEngine::shared().isLoop(music));
    EXPECT_FLOAT_EQ(eng::AudioEngine::shared().getVolume(music), 0.2f);
}

TEST_F(TARVO_InfoLayerTest, SwitchesShowTheStoredChoices) {
    // The stored flag means disabled while the switch shows enabled, so true in the store must
    // appear as an unchecked switch. The music key is left alone and its switch stays checked.
    store().setBoolForKey(SFX_DISABLED, true);
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->getSwitchEffects()->getChecked());
    EXPECT_TRUE(info->getSwitchMusic()->getChecked());
}

TEST_F(TARVO_InfoLayerTest, RatingOfflineOnlySaysSo) {
    // A connection status of 0 makes the bridge report that the device is offline.
    bridge.connectionStatus = 0;
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    tapInList(info, info->getCardButtons()[0]);
    EXPECT_EQ(noticeOf(info), "No internet connection. Please try again later.");
    // Offline the tap must leave no trace: the vote flag and the postponement keep their defaults,
    // and no review call reaches the bridge.
    EXPECT_FALSE(store().getBoolForKey(ISVOTED, false));
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_VOTE, 0), 0);
    EXPECT_EQ(std::count(bridge.calls.begin(), bridge.calls.end(), "review"), 0);
    harness.advance(4.5);
    EXPECT_EQ(info->getmbox(), nullptr) << "the notice closes itself";
}

TEST_F(TARVO_InfoLayerTest, RatingOnlineOpensTheReviewPageAndPostponesTheRatingPopup) {
    // The clock is pinned for the tap, so the stored time can be compared exactly.
    TARVO_Clock::setNowInMinutesForTesting(29000000);
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    tapInList(info, info->getCardButtons()[0]);
    // The pinned time is shared by the whole process, so it is lifted as soon as the tap is done.
    TARVO_Clock::setNowInMinutesForTesting(std::nullopt);
    EXPECT_EQ(bridge.calls.back(), "review");
    EXPECT_TRUE(store().getBoolForKey(ISVOTED, false));
    // The postponement is 40320 minutes, which is 28 days of 24 hours of 60 minutes, so the stored
    // value is 29040320.
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_VOTE, 0), 29000000 + 40320);
    EXPECT_EQ(bridge.events(), (Events{{"Vote", "InfoLayer", "Vote Click", 0}}));
}

// A drag that starts on a card button or a switch scrolls the list and leaves what it started on as it was,
// while a tap's wobble of a few pixels still presses it: the switches act when the finger lifts.
TEST_F(TARVO_InfoLayerTest, ADragFromAButtonOrASwitchScrollsTheListWithoutPressingIt) {
    // The music must be playing at the start, as the checks on the switch read both its state and
    // the engine's.
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    audio->playBackgroundMusic("maintheme.mp3", true);
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    eng::ScrollView* list = info->getList();
    TARVO_TouchObject* rate = info->getCardButtons()[0];
    TARVO_CheckBox* music = info->getSwitchMusic();
    // Bundles what differs between the two controls, so one loop can run the same finger movements
    // on both: how to make the control visible and how to tell whether it was pressed.
    struct Target {
        TARVO_TouchObject* node;
        std::function<void()> bringIntoView;
        std::function<void(bool pressed)> expectPressed;
    };
    // Clearing the calls as the button is brought into view makes the review count start at zero
    // in each case. Without that, the press of the wobble case would still be counted in the drag
    // case.
    const Target rating{rate,
                        [&] {
                            list->setContentOffset(list->minContainerOffset());
                            bridge.calls.clear();
                        },
                        [&](bool pressed) {
                            const auto reviews = std::count(bridge.calls.begin(), bridge.calls.end(), "review");
                            EXPECT_EQ(reviews, pressed ? 1 : 0);
                        }};
    // Asks for the music id at each call, so the answer holds for whatever track is current then.
    const auto musicPlays = [audio] {
        return eng::AudioEngine::shared().getState(audio->getBackgroundMusicId()) ==
               eng::AudioEngine::State::Playing;
    };
    // The music starts on, so a press means off: unchecked, stored as disabled and not playing.
    // Without a press all three keep their earlier state.
    const Target musicSwitch{music, [&] { showInList(info, music); },
                             [&](bool pressed) {
                                 EXPECT_EQ(music->getChecked(), !pressed);
                                 EXPECT_EQ(store().getBoolForKey(MUSIC_DISABLED, false), pressed);
                                 EXPECT_EQ(musicPlays(), !pressed);
                             }};
    struct Case {
        const char* name;
        const Target* target;
        float travel;  // window pixels the finger moves up before it lifts; a few are a tap's wobble
        bool presses;
    };
    // The music switch's press comes last: the cases before it find the music on.
    const Case cases[] = {{"rating, a wobble", &rating, 3, true},
                          {"rating, a drag", &rating, 200, false},
                          {"music, a drag", &musicSwitch, 200, false},
                          {"music, a wobble", &musicSwitch, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is scrolled before its offset and the start point are read, since both depend
        // on where the content lies.
        c.target->bringIntoView();
        const eng::Vec2 offset = list->getContentOffset();
        const eng::Vec2 start = c.target->node->convertToWorldSpaceAR(eng::Vec2());
        const float x = start.x;
        // Touches count y down from the top of the window while world space counts it up from the
        // bottom. In a window 768 high, world y 300 becomes touch y 468.
        const float y = static_cast<float>(height) - start.y;
        harness.touchDown(0, x, y);
        harness.stepFrames(1);
        c.target->expectPressed(false);  // nothing happens while the finger is down
        // Moves in four equal steps with a frame after each: a drag of 200 passes 50, 100, 150 and
        // 200, a wobble of 3 passes 0.75, 1.5, 2.25 and 3.
        for (int step = 1; step <= 4; ++step) {
            harness.touchMove(0, x, y - c.travel * step / 4);
            harness.stepFrames(1);
        }
        harness.advance(0.3);  // held still, so the list does not fling
        harness.touchUp(0, x, y - c.travel);
        harness.advance(0.5);
        // Only the drags check the offset; the wobble cases make no demand on whether the list
        // moved slightly.
        if (!c.presses) {
            EXPECT_NE(list->getContentOffset(), offset) << "the drag scrolls the list";
        }
        c.target->expectPressed(c.presses);
        // A touch id left behind would tie the control to a finger that has already lifted, so it
        // must be back at -1 after drags and taps alike.
        EXPECT_EQ(c.target->node->getCurrTouchId(), -1) << "it follows no finger afterwards";
    }
}

TEST_F(TARVO_InfoLayerTest, LinksGoThroughTheBridge) {
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    // Drops the screen call made on opening, so that only the four links remain to be compared.
    bridge.calls.clear();
    const auto& buttons = info->getCardButtons();
    // Taps from the top link to the bottom one, which fixes the order of the expected calls.
    for (size_t i = 4; i < 8; ++i) tapInList(info, buttons[i]);
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{
                                "url https://instagram.corvelapp.example/",
                                "social fb://page/corvelapp https://social.corvelapp.example/",
                                "url https://www.corvelapp.example/privacy",
                                "url https://www.corvelapp.example/?appid=com.corvelapp.pebbleton&source=cfg",
                            }));
    // Just the two social links report an event; the privacy and web links open their pages
    // without one.
    EXPECT_EQ(bridge.events(), (Events{{"Instagram", "InfoLayer", "Goto Page", 0},
                                       {"Facebook", "InfoLayer", "Goto Page", 0}}));
}

TEST_F(TARVO_InfoLayerTest, SocialButtonTitlesKeepClearOfTheirEmblems) {
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    const auto& buttons = info->getCardButtons();
    ASSERT_EQ(buttons.size(), 8u);
    for (size_t i : {4, 5}) {
        SCOPED_TRACE(i);
        const eng::Size& button = buttons[i]->getContentSize();
        auto* title = dynamic_cast<TARVO_LabelTTF*>(buttons[i]->getChildByTag(TARVO_Button::kLabelTag));
        ASSERT_NE(title, nullptr);
        // Measures the drawn width on a new label with the same text, font and size, because the
        // title's own content size may be a box wider than its letters.
        TARVO_LabelTTF* ink = TARVO_LabelTTF::create(title->getString(), kFontTrebuchetBold, title->getFontSize(), false);
        ASSERT_NE(ink, nullptr);
        // The emblem is drawn within the first 0.88 button heights, the rounded end takes the last half height.
        EXPECT_GE(title->getPositionX() - ink->getContentSize().width / 2, 0.88f * button.height);
        // Half the ink width on either side of the title's centre gives its edges. On a button 400
        // wide and 80 high the ink must start at 70.4 or later and end at 360 or earlier.
        EXPECT_LE(title->getPositionX() + ink->getContentSize().width / 2, button.width - button.height / 2);
    }
}

// Every text the node and its descendants show.
void collectTexts(const eng::Node* node, std::vector<std::string>& texts) {
    // Takes the node's own text before those of its children, so the texts come in tree order;
    // nodes that are not labels are still searched.
    if (auto* label = dynamic_cast<const eng::Label*>(node)) texts.push_back(label->getString());
    for (const eng::Node* child : node->getChildren()) collectTexts(child, texts);
}

TEST_F(TARVO_InfoLayerTest, InfoCardSpeaksTheDeviceLanguage) {
    // The language is set and the loaded texts are cleared before the panel opens, because the
    // cards take their texts as they are built.
    eng::DeviceLanguage::setCode("de");
    clearLocalizedString();
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    std::vector<std::string> texts;
    // Two steps up from a link button lies its whole card, which also holds the lines that are not
    // buttons, such as the contact address and the version.
    collectTexts(info->getCardButtons()[4]->getParent()->getParent(), texts);
    for (const char* expected : {"Instagram-Seite", "Facebook-Seite", "Datenschutzerklärung",
                                 "Kontakt: info@corvelapp.example", "Web: www.corvelapp.example",
                                 "Corvel App, Version 3.1.4"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    }
    // The language code and the texts outlive this test, so both are reset for those that follow.
    eng::DeviceLanguage::setCode("");
    clearLocalizedString();
}

// The table pins the limits of the check. Six characters are the shortest accepted here and 150
// the longest: 138 letters plus the 12 of "@example.org". A dot must come after the at sign, so
// "a.b@cd" fails, while a dot at the very end or a second at sign passes.
TEST(TARVO_InfoLayerCheckMail, AcceptsOnlyPlausibleAddresses) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"a@b.cd", true},
        {"a@b.c", false},
        {"@b.cd", false},
        {"ab@cdef", false},
        {"abc", false},
        {"", false},
        {"a@bcd.", true},
        {"a.b@cd", false},
        {"kid@example.org", true},
        {std::string(138, 'k') + "@example.org", true},  // 150 characters
        {std::string(139, 'k') + "@example.org", false},
        {"a@b@c.de", true},
    };
    for (const auto& [address, accepted] : cases) {
        EXPECT_EQ(TARVO_InfoLayer::checkMail(address), accepted) << address;
    }
}

// Adds the way to the e-mail form, which is reached by the newsletter button at index 1.
class TARVO_InfoLayerMailTest : public TARVO_InfoLayerTest {
protected:
    // Returns the panel once the button was tapped, whether or not the form came up; the offline
    // test relies on this. Null means that the panel itself did not open.
    TARVO_InfoLayer* openForm() {
        TARVO_InfoLayer* info = open();
        if (info == nullptr) return nullptr;
        tapInList(info, info->getCardButtons()[1]);
        return info;
    }
};

TEST_F(TARVO_InfoLayerMailTest, SignUpButtonOpensTheFormAndSilencesTheCards) {
    TARVO_InfoLayer* info = openForm();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isEditingMail());
    EXPECT_TRUE(info->getMailForm()->isVisible());
    EXPECT_TRUE(info->getEditBox()->isEditing());
    EXPECT_EQ(info->getEditBox()->getPlaceHolder(), "Your e-mail address");
    // With the list's own touch handling off, a drag over the form cannot scroll the cards beneath
    // it.
    EXPECT_FALSE(info->getList()->isTouchEnabled());

    bridge.calls.clear();
    store().setBoolForKey(SFX_DISABLED, false);
    // Taps without scrolling first, at the place where the button lies under the open form.
    tapOn(info->getCardButtons()[0]);
    harness.stepFrames(2);
    EXPECT_TRUE(bridge.calls.empty()) << "a card button under the form does nothing";
}

TEST_F(TARVO_InfoLayerMailTest, ASignUpButtonCutByTheFrameScrollsItsWholeCardIntoView) {
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    eng::ScrollView* list = info->getList();
    TARVO_TouchObject* signUp = info->getCardButtons()[1];
    // The button's lower half under the list's lower edge, as a drag may leave it.
    const float buttonY = list->convertToNodeSpace(signUp->convertToWorldSpaceAR(eng::Vec2())).y;
    // Lowering the content by the button's height above the list's lower edge puts its centre
    // exactly on that edge: at 180 above it, the offset drops by 180.
    list->setContentOffset(list->getContentOffset() - eng::Vec2(0, buttonY));
    harness.stepFrames(1);
    // The handler is called directly, since a tap aimed at the button's centre would land on the
    // very edge of the list.
    info->buttonMailClick(signUp);
    eng::Node* card = signUp->getParent()->getParent();
    // The card's lower edge must end up at or above the list's; half a pixel is allowed for
    // rounding.
    EXPECT_GE(list->convertToNodeSpace(card->convertToWorldSpace(eng::Vec2())).y, -0.5f);
    EXPECT_GT(list->convertToNodeSpace(signUp->convertToWorldSpaceAR(eng::Vec2())).y, 0);
}

TEST_F(TARVO_InfoLayerMailTest, AddressFieldWritesInTheFontOfTheDeviceLanguage) {
    // The app's fonts have Latin letters only; the label kit gives the other scripts the device's font.
    const struct {
        const char* code;
        bool systemFont;
    } languages[] = {{"en", false}, {"ja", true}, {"zh", true}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        // The language has to be set before the panel opens, because the field gets its font when
        // it is made.
        eng::DeviceLanguage::setCode(language.code);
        TARVO_InfoLayer* info = openForm();
        ASSERT_NE(info, nullptr);
        const eng::Label* field = nullptr;
        // The field's text label is found by its type among the edit box's children.
        for (eng::Node* child : info->getEditBox()->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) field = label;
        }
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->isSystemFont(), language.systemFont);
        // Removes the panel at once, so the next language opens a new one with a newly made field.
        info->removeFromParent();
    }
    eng::DeviceLanguage::setCode("");
}

TEST_F(TARVO_InfoLayerMailTest, SignUpOfflineOnlySaysSo) {
    bridge.connectionStatus = 0;
    TARVO_InfoLayer* info = openForm();
    ASSERT_NE(info, nullptr);
    // The tap on the sign-up button must end in the notice alone, with no form opened behind it.
    EXPECT_FALSE(info->isEditingMail());
    EXPECT_EQ(noticeOf(info), "No internet connection. Please try again later.");
}

TEST_F(TARVO_InfoLayerMailTest, InvalidAddressShowsTheErrorMarkThenClosesWithTheFailureNotice) {
    TARVO_InfoLayer* info = openForm();
    ASSERT_NE(info, nullptr);
    // Text and keys go through static handlers to the box being edited, which is why the form has
    // to be open and its keyboard active first. This address has no dot after the at sign, so it
    // is refused.
    eng::EditBox::handleTextInput("kid@example");
    eng::EditBox::handleKey(eng::EditBox::Key::kReturn);
    EXPECT_TRUE(info->getMailError()->isVisible());
    EXPECT_FALSE(info->getMailOk()->isVisible());
    // The form stays open for now with its mark showing; the tagged action is what closes it
    // later.
    EXPECT_NE(info->getActionByTag(TARVO_InfoLayer::kCloseFormActionTag), nullptr);
    // Just past the 2 s the form waits, so the close has run and the failure notice, which comes
    // only after it, is already up.
    harness.advance(2.1);
    EXPECT_FALSE(info->isEditingMail());
    EXPECT_FALSE(info->getMailForm()->isVisible());
    EXPECT_EQ(info->getEditBox()->getText(), "");
    EXPECT_TRUE(info->getList()->isTouchEnabled());
    EXPECT_EQ(noticeOf(info), "That did not work. Please check the address and try again.");
}

TEST_F(TARVO_InfoLayerMailTest, EditingAgainCancelsThePendingClose) {
    TARVO_InfoLayer* info = openForm();
    ASSERT_NE(info, nullptr);
    eng::EditBox::handleTextInput("kid@");
    eng::EditBox::handleKey(eng::EditBox::Key::kReturn);
    // Half of the waiting time passes, so the close is still pending when editing starts again.
    harness.advance(1);
    info->getEditBox()->openKeyboard();
    EXPECT_FALSE(info->getMailError()->isVisible());
    // Three seconds have now gone by since the return key, so a close that had not been cancelled
    // would have run.
    harness.advance(2);
    EXPECT_TRUE(info->isEditingMail()) << "the form stays for the corrected address";
}

TEST_F(TARVO_InfoLayerMailTest, EmptyAddressClosesTheFormQuietly) {
    TARVO_InfoLayer* info = openForm();
    ASSERT_NE(info, nullptr);
    // Return with nothing typed counts as giving up, so the form closes at once, without a mark, a
    // wait or a notice.
    eng::EditBox::handleKey(eng::EditBox::Key::kReturn);
    EXPECT_FALSE(info->isEditingMail());
    EXPECT_EQ(info->getmbox(), nullptr);
}

TEST_F(TARVO_InfoLayerMailTest, BackKeyWithTheFormOpenClosesOnlyTheForm) {
    TARVO_InfoLayer* info = openForm();
    ASSERT_NE(info, nullptr);
    // Closing and reopening the keyboard without typing must not disturb the form; the back key is
    // tried in the state this leaves.
    info->getEditBox()->closeKeyboard();
    info->getEditBox()->openKeyboard();
    harness.keyBack();
    harness.stepFrames(1);
    EXPECT_FALSE(info->isEditingMail());
    EXPECT_EQ(page->getChildByTag(TARVO_InfoLayer::kTag), info);
    // The cards must still be in place after the form has closed.
    for (TARVO_TouchObject* button : info->getCardButtons()) {
        EXPECT_TRUE(button->getParent() != nullptr);
    }
    // With the form gone, the second back key reaches the panel itself, which needs a moment to
    // close before it leaves the page.
    harness.keyBack();
    harness.advance(1.5);
    EXPECT_EQ(page->getChildByTag(TARVO_InfoLayer::kTag), nullptr);
}

// Covers the three answers by posting them directly. An address already on the list gets the same
// mark and notice as a new one, but no event is recorded for it.
TEST(TARVO_InfoLayerAnswers, AnswersOfTheSignUpShowTheirMarkAndNotice) {
    struct Case {
        enNotifyResponse code;
        bool ok;
        const char* notice;
        Events events;
    };
    const std::vector<Case> cases = {
        {NOTIFY_RESPONSE_NEWSLETTER_NEW,
         true,
         "Thank you! Please check your inbox to confirm.",
         {{"Newsletter", "Subscribe", "OK", 0}}},
        {NOTIFY_RESPONSE_NEWSLETTER_FAILED,
         false,
         "That did not work. Please check the address and try again.",
         {{"Newsletter", "Subscribe", "Error", 0}}},
        {NOTIFY_RESPONSE_NEWSLETTER_EXISTING, true, "Thank you! Please check your inbox to confirm.", {}},
    };
    for (const Case& c : cases) {
        // Each case builds its own fixture, so the recorded events and any open notice start
        // empty.
        InfoFixture fixture;
        TARVO_InfoLayer* info = fixture.open();
        ASSERT_NE(info, nullptr);
        info->buttonMailClick(nullptr);
        postResponse(c.code);
        EXPECT_EQ(info->getMailOk()->isVisible(), c.ok) << c.code;
        EXPECT_EQ(info->getMailError()->isVisible(), !c.ok) << c.code;
        // The field is locked once the answer is in, so the address cannot be edited while the
        // mark shows.
        EXPECT_FALSE(info->getEditBox()->isEnabled()) << c.code;
        fixture.harness.advance(2.1);
        EXPECT_FALSE(info->isEditingMail()) << c.code;
        EXPECT_EQ(noticeOf(info), c.notice) << c.code;
        EXPECT_EQ(fixture.bridge.events(), c.events) << c.code;
    }
}

// The app's one newsletter provider talks to a stand-in of the mailing-list API for the whole process.
testing_support::MailingListStandIn& mailingList() {
    // The static's initialiser runs once, on the first call, and the server is never deleted, so
    // it stays up until the process ends.
    static testing_support::MailingListStandIn* const standIn = [] {
        // The server must exist before the environment is set, as its template supplies the server
        // address; the final 1 in each call replaces a value that is already set.
        auto* server = new testing_support::MailingListStandIn();
        ::setenv("PEBBLETON_MAILCHIMP_API_KEY", "0123456789abcdef-us21", 1);
        ::setenv("PEBBLETON_MAILCHIMP_LIST_ID", testing_support::MailingListStandIn::kListId, 1);
        ::setenv("PEBBLETON_MAILCHIMP_SERVER", server->serverTemplate().c_str(), 1);
        return server;
    }();
    return *standIn;
}

TEST_F(TARVO_InfoLayerMailTest, TypedAddressIsSignedUpAtTheMailingList) {
    struct Case {
        std::string address;
        int lookupStatus;  // 0: the stand-in's own answer (not a member)
        bool ok;
    };
    const std::vector<Case> cases = {{"new.kid@example.org", 0, true}, {"broken@example.org", 500, false}};
    testing_support::MailingListStandIn& standIn = mailingList();
    for (const Case& c : cases) {
        if (c.lookupStatus != 0) standIn.answerLookup(c.address, c.lookupStatus, "");
        TARVO_InfoLayer* info = openForm();
        ASSERT_NE(info, nullptr);
        eng::EditBox::handleTextInput(c.address);
        eng::EditBox::handleKey(eng::EditBox::Key::kReturn);
        // The stand-in answers in real time; one frame at a time, so the 2 s close cannot pass unseen.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Ends when either mark shows or after ten real seconds; in the latter case the checks
        // below fail instead of the test hanging.
        while (!info->getMailOk()->isVisible() && !info->getMailError()->isVisible() &&
               std::chrono::steady_clock::now() < deadline) {
            harness.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(info->getMailOk()->isVisible(), c.ok) << c.address;
        EXPECT_EQ(info->getMailError()->isVisible(), !c.ok) << c.address;
        harness.advance(2.1);
        EXPECT_FALSE(info->isEditingMail()) << c.address;
        // Closes the panel, so the next case opens a new one on the same page.
        info->onBtnCloseClick(nullptr);
        harness.advance(1.5);
    }
    const auto received = standIn.received();
    // At least three requests are due: a lookup and a POST for the first address and a lookup for
    // the second. The bound also guards the indexing below.
    ASSERT_GE(received.size(), 3u);
    // The lookup comes first and carries the address in its path, with the at sign encoded as %40
    // and the dots left as they are.
    EXPECT_EQ(received[0].target, std::string("/3.0/lists/") + testing_support::MailingListStandIn::kListId +
                                      "/members/new.kid%40example.org?fields=status,tags");
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(bridge.events(),
              (Events{{"Newsletter", "Subscribe", "OK", 0}, {"Newsletter", "Subscribe", "Error", 0}}));
}

// Two presses of each button and a remote value of 1 are all needed. The cases with one or three
// presses show that the count must be exactly two, and a completed tap on the buttons leaves the
// mode off as well.
TEST(TARVO_InfoLayerDebugMode, NeedsBothButtonsPressedTwiceAndTheRemoteSwitch) {
    struct Case {
        int facebookPresses;
        int sitePresses;
        bool completedTap;
        int remoteDebugMode;
        bool debugMode;
    };
    const std::vector<Case> cases = {
        {2, 2, false, 1, true},  {2, 2, false, 0, false}, {2, 1, false, 1, false},
        {3, 2, false, 1, false}, {2, 2, true, 1, false},
    };
    for (const Case& c : cases) {
        InfoFixture fixture;
        // The source replaces the remote setting with the value of the current case and is set
        // before the panel opens.
        TARVO_InfoLayer::setDebugModeSource([&c] { return c.remoteDebugMode; });
        TARVO_InfoLayer* info = fixture.open();
        ASSERT_NE(info, nullptr);
        for (int i = 0; i < c.facebookPresses; ++i) info->buttonGoToFacebookPagePressedDebug(nullptr);
        for (int i = 0; i < c.sitePresses; ++i) info->buttonGoToSitePressedDebug(nullptr);
        // Here the site button gets a completed tap, then two further presses, and Facebook a
        // completed tap at the end. The mode must stay off although both buttons were pressed
        // twice before.
        if (c.completedTap) {
            info->buttonGoToSite(nullptr);
            info->buttonGoToSitePressedDebug(nullptr);
            info->buttonGoToSitePressedDebug(nullptr);
            info->buttonGoToFacebookPage(nullptr);
        }
        info->onBtnCloseClick(nullptr);
        fixture.harness.advance(1.5);
        // The stored flag is read only once the panel has gone, since the result is written as it
        // closes.
        ASSERT_EQ(fixture.page->getChildByTag(TARVO_InfoLayer::kTag), nullptr);
        EXPECT_EQ(store().getBoolForKey(DEBUG_MODE, false), c.debugMode)
            << c.facebookPresses << " " << c.sitePresses << " " << c.completedTap << " " << c.remoteDebugMode;
    }
}

// Switches the preference off and then on again in two visits. The second visit starts from what
// the first one stored, so the same call now has the opposite result.
TEST_F(TARVO_InfoLayerTest, ChangedTrackingPreferenceIsStoredReportedAndPassedOnAtExit) {
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    info->changeTrackingPref();
    info->onBtnCloseClick(nullptr);
    harness.advance(1.5);
    EXPECT_FALSE(store().getBoolForKey(UDEF_USER_ENABLE_TRACK, true));
    EXPECT_EQ(bridge.events(), (Events{{"Tracking", "UserDidChangePreference", "disabled", 0}}));
    // Being the last call shows that the new choice was passed on after everything else the bridge
    // was asked during the visit.
    EXPECT_EQ(bridge.calls.back(), "auto tracking off");

    info = open();
    ASSERT_NE(info, nullptr);
    info->changeTrackingPref();
    info->onBtnCloseClick(nullptr);
    harness.advance(1.5);
    EXPECT_TRUE(store().getBoolForKey(UDEF_USER_ENABLE_TRACK, false));
    EXPECT_EQ(bridge.events().back(), (Event{"Tracking", "UserDidChangePreference", "enabled", 0}));
    EXPECT_EQ(bridge.calls.back(), "auto tracking on");
}

// Without a change, closing must add neither an event nor a tracking call; the screen call from
// opening is all that remains.
TEST_F(TARVO_InfoLayerTest, UnchangedTrackingPreferenceLeavesEverythingAlone) {
    TARVO_InfoLayer* info = open();
    ASSERT_NE(info, nullptr);
    info->onBtnCloseClick(nullptr);
    harness.advance(1.5);
    EXPECT_TRUE(bridge.events().empty());
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"screen InfoLayer"});
}

}  // namespace

namespace {

// On every screen shape the framed list, the close button and the open e-mail form lie inside the window.
TEST(TARVO_InfoLayerShapes, PanelFitsEveryScreenShape) {
    const std::vector<std::pair<int, int>> shapes = {
        {1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}, {768, 1024}};
    for (const auto& [width, height] : shapes) {
        // The window size is given when the fixture is built, so each shape needs its own fixture
        // and panel.
        InfoFixture fixture(width, height);
        TARVO_InfoLayer* info = fixture.open();
        ASSERT_NE(info, nullptr);
        const eng::Rect window(0, 0, static_cast<float>(width), static_cast<float>(height));
        eng::ScrollView* list = info->getList();
        const eng::Rect view(list->convertToWorldSpace(eng::Vec2()), list->getViewSize());
        // Both rectangles are upright, so two opposite corners inside the window mean that the
        // whole list is inside.
        EXPECT_TRUE(window.containsPoint(view.origin) &&
                    window.containsPoint(view.origin + eng::Vec2(view.size.width, view.size.height)))
            << width << "x" << height;
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        // The shape is part of the directory name, which keeps the pictures of one window size
        // from overwriting those of another.
        std::string name = testing_support::scratchDir("info_" + shape) + "/info";
        fixture.harness.stepFrames(1);
        // Checks only that the picture was written; its content is not compared with anything.
        EXPECT_TRUE(fixture.harness.saveScreenshot(name + ".png", nullptr));
        // The mean of the two limits is the middle of the scroll range, whatever the length of the
        // list on this shape.
        list->setContentOffset((list->minContainerOffset() + list->maxContainerOffset()) * 0.5f);
        fixture.harness.stepFrames(1);
        EXPECT_TRUE(fixture.harness.saveScreenshot(name + "_middle.png", nullptr));
        // The list opens at its minimum offset, so the maximum shows its lower end.
        list->setContentOffset(list->maxContainerOffset());
        fixture.harness.stepFrames(1);
        EXPECT_TRUE(fixture.harness.saveScreenshot(name + "_end.png", nullptr));
        // The form is opened last, because the list takes no touches while it is up and the
        // earlier pictures should show the cards uncovered.
        info->buttonMailClick(nullptr);
        fixture.harness.stepFrames(1);
        const eng::Rect form = info->getMailForm()->getBoundingBox();
        EXPECT_TRUE(window.containsPoint(form.origin) &&
                    window.containsPoint(form.origin + eng::Vec2(form.size.width, form.size.height)))
            << width << "x" << height;
        EXPECT_TRUE(fixture.harness.saveScreenshot(name + "_form.png", nullptr));
    }
}

}  // namespace
