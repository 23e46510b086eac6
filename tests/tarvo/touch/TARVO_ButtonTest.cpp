/*
 * Checks the ordinary push button: its press and release effects, clicks, messages to the owner,
 * switch and radio behaviour, captions and creation. Most tests place one button at (100, 60),
 * send touches there, advance the clock and then read scale, colour, sounds and the call log.
 * Taking sounds or log entries empties them, so each check covers what happened since the last
 * take. Waits matter as well, because a press that lands during the spring-back is treated
 * differently from one on a button at rest.
 */
#include "TARVO/touch/TARVO_Button.h"

#include <gtest/gtest.h>

#include "TARVO/touch/TARVO_LabelTTF.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/tarvo/touch/TARVO_ButtonTestScene.h"

namespace {

using button_test::Log;
using button_test::Sounds;
using touch_kit_test::CallLog;

constexpr char kPress[] = "space_click_1.mp3";
constexpr char kRelease[] = "space_click_2.mp3";

// Shares its name with the base fixture, which is why the base is written with its namespace.
class ButtonTest : public button_test::ButtonTest {
protected:
    // Wires the button's events to the log, where they show up as text with the id, such as
    // "pressed 1".
    TARVO_Button* addButton(const char* picture = "small.png", int id = 1) {
        TARVO_Button* button = TARVO_Button::create(picture);
        button->setIdObject(id);
        touch_kit_test::wireToLog(button, &log);
        return place(button, 100, 60);
    }
};

TEST_F(ButtonTest, PressShrinksAndClicksReleaseSpringsBackAndClicksAgain) {
    TARVO_Button* button = addButton();
    press(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{kPress});
    wait(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.95f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.95f);
    lift(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{kRelease});
    // Half of the spring-back time, so the scale must lie strictly between pressed and rest size.
    wait(0.05);
    EXPECT_GT(button->getScaleX(), 0.95f);
    EXPECT_LT(button->getScaleX(), 1.0f) << "the spring-back takes 0.1 s";
    wait(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "released 1"}));
}

// A picture, the scale it has when it enters the scene, and the shrink factor expected on press.
struct SizeCase {
    const char* picture;
    float scaleBeforeEnter;
    float factor;
};

// Lets GoogleTest describe a failing case by picture and scale.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.picture << " at scale " << c.scaleBeforeEnter; }

class ButtonSizeTest : public ButtonTest, public testing::WithParamInterface<SizeCase> {};

// The window is 200 pixels wide: a button counts as large beyond 50 pixels at its rest scale.
TEST_P(ButtonSizeTest, LargeButtonsShrinkLess) {
    const SizeCase& c = GetParam();
    TARVO_Button* button = TARVO_Button::create(c.picture);
    // The two axes differ on purpose: each must shrink from its own rest value, not from a common
    // one. At scale 1.5 the small picture is 60 wide but only 30 high and still counts as large.
    button->setScale(c.scaleBeforeEnter, c.scaleBeforeEnter * 0.5f);
    place(button, 100, 60);
    press(100, 60);
    wait(0.1);
    EXPECT_FLOAT_EQ(button->getPercScale(), c.factor);
    EXPECT_FLOAT_EQ(button->getScaleX(), c.scaleBeforeEnter * c.factor);
    EXPECT_FLOAT_EQ(button->getScaleY(), c.scaleBeforeEnter * 0.5f * c.factor);
    lift(100, 60);
    wait(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), c.scaleBeforeEnter) << "the scale at enter is the rest size";
}

// Against the limit of 50 pixels: small.png is 40 * 1.2 = 48 wide and shrinks to 0.95, while 40 *
// 1.5 = 60 gives 0.985. large.png is 60 wide at full scale, but 60 * 0.8 = 48 brings it back under
// the limit.
INSTANTIATE_TEST_SUITE_P(Sizes, ButtonSizeTest,
                         testing::Values(SizeCase{"small.png", 1.0f, 0.95f}, SizeCase{"small.png", 1.2f, 0.95f},
                                         SizeCase{"small.png", 1.5f, 0.985f}, SizeCase{"large.png", 1.0f, 0.985f},
                                         SizeCase{"large.png", 0.8f, 0.95f}));

TEST_F(ButtonTest, TintAndElasticEffects) {
    TARVO_Button* tinted = addButton();
    tinted->setEffect(TARVO_Button::EFFECT_TINT);
    press(100, 60);
    wait(0.1);
    EXPECT_EQ(tinted->getColor(), eng::Color3B(155, 155, 155));
    EXPECT_FLOAT_EQ(tinted->getScaleX(), 1.0f);
    lift(100, 60);
    wait(0.1);
    EXPECT_EQ(tinted->getColor(), eng::Color3B(255, 255, 255));
    // The next button goes to the same spot, so this one has to leave before the touches are sent.
    tinted->removeFromParent();

    TARVO_Button* elastic = addButton();
    elastic->setEffect(TARVO_Button::EFFECT_ELASTIC_SCALE);
    press(100, 60);
    wait(0.05);
    EXPECT_NE(elastic->getScaleX(), 0.95f) << "still springing";
    wait(0.1);
    EXPECT_FLOAT_EQ(elastic->getScaleX(), 0.95f);
    lift(100, 60);
    wait(0.2);
    EXPECT_FLOAT_EQ(elastic->getScaleX(), 1.0f);
    elastic->removeFromParent();
    // Drops the clicks of the first two buttons, so that the last check hears the third one alone.
    sounds->take();

    TARVO_Button* still = addButton();
    // A number that selects neither scaling, tinting nor the elastic effect: the look must stay as
    // it is.
    still->setEffect(7);
    press(100, 60);
    wait(0.1);
    EXPECT_FLOAT_EQ(still->getScaleX(), 1.0f);
    EXPECT_EQ(still->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(sounds->take(), Sounds{kPress}) << "an unknown effect still clicks";
    lift(100, 60);
}

TEST_F(ButtonTest, APressDuringTheSpringBackNeitherClicksNorMovesButReachesTheOwner) {
    TARVO_Button* button = addButton();
    tap(100, 60);
    sounds->take();
    log.take();
    // Stops halfway through the 0.1 s spring-back, so that the next press meets a running
    // animation.
    wait(0.05);
    float springing = button->getScaleX();
    press(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{});
    EXPECT_EQ(log.take(), Log{"pressed 1"});
    // The finger is still down here, yet the button reaches full size, because the ignored press
    // did not start a shrink.
    wait(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f) << "the spring-back from " << springing << " went on";
    lift(100, 60);
    EXPECT_EQ(log.take(), Log{"released 1"});
}

TEST_F(ButtonTest, OwnTapSoundOnPressAndSilenceOnRelease) {
    // Created directly, so this button is not wired to the call log; only its sounds are checked.
    TARVO_Button* button = TARVO_Button::create("small.png", nullptr, "boing.mp3");
    place(button, 100, 60);
    EXPECT_EQ(button->getSoundTap(), "boing.mp3");
    tap(100, 60);
    // A single entry for a whole tap: the own sound takes the place of the press click, and the
    // release adds nothing.
    EXPECT_EQ(sounds->take(), Sounds{"boing.mp3"});

    // Lets the spring-back finish first. A press during it is silent anyway and would prove
    // nothing about the no-sound setting.
    wait(0.2);
    button->setNoSound(true);
    tap(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{});
    button->setSoundTap("");
    wait(0.2);
    tap(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{});
}

TEST_F(ButtonTest, SwitchedOffEffectsSilenceTheClicks) {
    eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, true);
    addButton();
    tap(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{});
    // The store is shared by the whole process, so the setting is switched back on the way out.
    eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, false);
}

TEST_F(ButtonTest, SlidingOffSpringsBackAndClicksWithoutTheOwnersRelease) {
    TARVO_Button* button = addButton();
    press(100, 60);
    wait(0.1);
    // 80 pixels away from the press and off the button. The lift there still clicks, but the owner
    // gets no "released 1".
    slide(180, 60);
    lift(180, 60);
    EXPECT_EQ(sounds->take(), (Sounds{kPress, kRelease}));
    EXPECT_EQ(log.take(), Log{"pressed 1"});
    wait(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
}

TEST_F(ButtonTest, CancelSpringsBackSilently) {
    TARVO_Button* button = addButton();
    press(100, 60);
    wait(0.1);
    // Unlike sliding off, a cancel adds no release click, but the owner does hear of it.
    cancel(100, 60);
    EXPECT_EQ(sounds->take(), Sounds{kPress});
    wait(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "cancelled 1"}));
}

TEST_F(ButtonTest, PressedPictureShowsInsteadOfTheButtonWhileHeld) {
    TARVO_Button* button = place(TARVO_Button::create("small.png", "blue.png", nullptr), 100, 60);
    EXPECT_EQ(colourAt(100, 60), touch_kit_test::kRed);
    press(100, 60);
    EXPECT_EQ(colourAt(100, 60), touch_kit_test::kBlue);
    // Blue is drawn although the button's own opacity is 0, so the pressed picture must not fade
    // along with the button.
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f) << "no shrinking with a pressed picture";
    lift(100, 60);
    EXPECT_EQ(colourAt(100, 60), touch_kit_test::kRed);
    EXPECT_EQ(button->getOpacity(), 255);
}

TEST_F(ButtonTest, SwitchModalityTogglesOnPressAndKeepsItsLookOnRelease) {
    TARVO_Button* button = addButton();
    button->setSwitchModality(true);
    tap(100, 60);
    EXPECT_TRUE(button->getSwitchState());
    wait(0.2);
    // A plain button would be back at 1.0 by now; a switched-on one keeps the pressed scale after
    // the finger has gone.
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.95f);
    EXPECT_EQ(sounds->take(), (Sounds{kPress, kRelease}));

    tap(100, 60);
    EXPECT_FALSE(button->getSwitchState());
    wait(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);

    // Setting the state from code animates to the same look as a tap, but without a touch.
    button->setSwitchState(true);
    wait(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.95f);
    // The earlier animation has finished, so an action found under the tag could only come from
    // this repeated call.
    button->setSwitchState(true);
    EXPECT_EQ(button->getActionByTag(TARVO_Button::kPressAnimationTag), nullptr) << "no change, no look";
}

TEST_F(ButtonTest, SwitchStateOutsideSwitchModalityIsOnlyStored) {
    TARVO_Button* button = addButton();
    button->setSwitchState(true);
    EXPECT_TRUE(button->getSwitchState());
    // Without switch modality no press animation starts, although the new state can be read back.
    EXPECT_EQ(button->getActionByTag(TARVO_Button::kPressAnimationTag), nullptr);
}

// In a radio group the meaning is turned round: the selected button is the one whose state is
// false, shown with its normal red picture, while the others are on and show blue.
TEST_F(ButtonTest, RadioGroupSelectsTheButtonWhoseStateIsOff) {
    std::vector<TARVO_Button*> group;
    for (int i = 0; i < 3; ++i) {
        TARVO_Button* button = TARVO_Button::create("small.png", "blue.png", nullptr);
        button->setSwitchModality(true);
        // Centres at x = 30, 90 and 150 keep the 40-pixel pictures apart, so each tap hits one
        // button.
        place(button, 30 + 60 * i, 60);
        group.push_back(button);
    }
    // A second loop, since every button must exist before the lists are made. Each list holds the
    // other two buttons and leaves out the button itself.
    for (TARVO_Button* button : group) {
        std::vector<TARVO_Button*> others;
        for (TARVO_Button* other : group) {
            if (other != button) others.push_back(other);
        }
        button->setRadioButtons(others);
    }
    // Group setup is up to the caller: the first button keeps its initial false state, and the
    // other two are turned on.
    group[1]->setSwitchState(true);
    group[2]->setSwitchState(true);  // the first one is selected
    EXPECT_EQ(colourAt(30, 60), touch_kit_test::kRed);
    EXPECT_EQ(colourAt(90, 60), touch_kit_test::kBlue);

    // Tapping the middle button turns it off and puts the other two on, which moves the selection
    // from the first to the middle.
    tap(90, 60);
    EXPECT_FALSE(group[1]->getSwitchState());
    EXPECT_TRUE(group[0]->getSwitchState());
    EXPECT_TRUE(group[2]->getSwitchState());
    EXPECT_EQ(colourAt(30, 60), touch_kit_test::kBlue);
    EXPECT_EQ(colourAt(90, 60), touch_kit_test::kRed);
    EXPECT_EQ(colourAt(150, 60), touch_kit_test::kBlue);

    // An ordinary switch would toggle to true here and leave the group with nothing selected; a
    // radio button stays false.
    tap(90, 60);  // already selected
    EXPECT_FALSE(group[1]->getSwitchState());
    EXPECT_TRUE(group[0]->getSwitchState());
    EXPECT_EQ(sounds->take(), (Sounds{kPress, kRelease, kPress, kRelease})) << "it still clicks";
}

TEST_F(ButtonTest, CaptionSitsInTheMiddleWithTheFontsOffsetAndOnlyTheLastStays) {
    TARVO_Button* button = addButton("large.png");
    button->setLabelColor(eng::Color3B(10, 20, 30));
    button->setText("first", kFontLuckiestGuy, 20, false);
    button->setText("Play more", kFontLuckiestGuy, 20, true);
    // Two captions were set, but one child is left: the second replaced the first.
    ASSERT_EQ(button->getChildrenCount(), 1u);
    auto* label = dynamic_cast<TARVO_LabelTTF*>(button->getChildByTag(TARVO_Button::kLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "PLAY MORE");
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(label->getPositionX(), 30);
    // The picture is 60 x 60, so the middle is (30, 30), and the offset of -2 puts the caption at
    // height 28.
    EXPECT_FLOAT_EQ(label->getPositionY(), 30 + label->getVerticalOffset());
    EXPECT_FLOAT_EQ(label->getVerticalOffset(), -2);
    // The text box takes 94 % of the button's width, here 56.4 pixels.
    EXPECT_FLOAT_EQ(label->getDimensions().width, 60 * 0.94f);
    EXPECT_EQ(label->getHorizontalAlignment(), eng::Label::HAlignment::kCenter);
    EXPECT_EQ(label->getTextColor(), eng::Color4B(10, 20, 30, 255));
    EXPECT_TRUE(label->isShadowEnabled());

    // Recolours the caption already there, with no new setText call.
    button->setLabelColor(eng::Color3B(200, 0, 0));
    EXPECT_EQ(label->getTextColor(), eng::Color4B(200, 0, 0, 255));
}

TEST_F(ButtonTest, CaptionAlignmentMovesIt) {
    TARVO_Button* button = addButton("large.png");
    button->setText("Go", kFontTrebuchetBold, 20, eng::Label::HAlignment::kLeft, false);
    eng::Node* label = button->getChildByTag(TARVO_Button::kLabelTag);
    // Left alignment moves the label right of the middle, to 60 / 1.8 = 33.3, and right alignment
    // moves it left, to 60 / 2.2 = 27.3. The height is 30 plus 5 % of the font size 20, so 31.
    EXPECT_FLOAT_EQ(label->getPositionX(), 60 / 1.8f);
    EXPECT_FLOAT_EQ(label->getPositionY(), 30 + 20 * 0.05f);
    button->setText("Go", kFontTrebuchetBold, 20, eng::Label::HAlignment::kRight, false);
    // Fetched again because setText replaces the label, and the earlier pointer must not be used
    // after that.
    label = button->getChildByTag(TARVO_Button::kLabelTag);
    EXPECT_FLOAT_EQ(label->getPositionX(), 60 / 2.2f);
    EXPECT_EQ(static_cast<eng::Label*>(label)->getHorizontalAlignment(), eng::Label::HAlignment::kRight);
}

TEST_F(ButtonTest, ACaptionInAMissingFontLeavesTheButtonBare) {
    TARVO_Button* button = addButton();
    button->setText("old", kFontTrebuchetBold, 20, false);
    // A font whose files cannot be found: setText must not take away the caption before it has a
    // new one.
    const _csFont missing{"Missing.ttf", 0.05f, "Missing.ttf", 0.05f};
    button->setText("new", missing, 20, false);
    EXPECT_NE(button->getChildByTag(TARVO_Button::kLabelTag), nullptr) << "the old caption stays";
}

TEST_F(ButtonTest, CreationNeedsTheNormalPicture) {
    // Creation reports failure by returning null, both for a picture that cannot be found and for
    // a null name.
    EXPECT_EQ(TARVO_Button::create("absent.png"), nullptr);
    EXPECT_EQ(TARVO_Button::create(nullptr), nullptr);
    TARVO_Button* button = TARVO_Button::create("small.png", "absent.png", nullptr);
    ASSERT_NE(button, nullptr) << "a missing pressed picture only means no pressed picture";
    EXPECT_EQ(button->getfilename(), "small.png");
    EXPECT_EQ(button->getChildrenCount(), 0u);
    EXPECT_EQ(button->getEffect(), TARVO_Button::EFFECT_SCALE);
    // From here on the values are the defaults of a button whose caption and effect were never
    // set.
    EXPECT_EQ(button->getFontDimension(), -1);
    EXPECT_EQ(button->getLabelColor(), eng::Color3B(0, 0, 0));
}

TEST_F(ButtonTest, MadeFromSpriteFrames) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // Each frame cuts 30 x 20 pixels out of a larger picture, so a content width of 30 shows that
    // the frame's size is used and not the file's.
    frames->addSpriteFrame(eng::SpriteFrame::create("large.png", eng::Rect(0, 0, 30, 20)), "normal");
    frames->addSpriteFrame(eng::SpriteFrame::create("blue.png", eng::Rect(0, 0, 30, 20)), "pressed");
    TARVO_Button* button = TARVO_Button::createWithSpriteFrameName("normal", "pressed", nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize().width, 30);
    EXPECT_EQ(button->getfilename(), "normal");
    place(button, 100, 60);
    press(100, 60);
    EXPECT_EQ(colourAt(100, 60), touch_kit_test::kBlue);
    lift(100, 60);
    EXPECT_EQ(TARVO_Button::createWithSpriteFrameName("absent"), nullptr);
    // The frame cache is a singleton, and frames left in it would still be there for later tests.
    frames->removeSpriteFrames();
}

}  // namespace
