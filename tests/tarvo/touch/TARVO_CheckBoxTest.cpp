/*
 * Drives a check box with scripted touches on a test scene and judges it by the colour drawn at
 * its place, its checked flag and the logged sounds. The base picture is red and the check picture
 * blue, so one pixel tells which is on top. A press first calls the owner's pressed selector and
 * then flips the state with a click; lifting the finger adds no sound. The factory methods are
 * also asked for pictures and frames that do not exist.
 */
#include "TARVO/touch/TARVO_CheckBox.h"

#include <gtest/gtest.h>

#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/tarvo/touch/TARVO_ButtonTestScene.h"

namespace {

using button_test::Sounds;
using touch_kit_test::kBlue;
using touch_kit_test::kRed;

// An owner that reads the box in its pressed selector, as the settings panel does.
class SwitchOwner : public eng::Ref {
public:
    void switchPressed(eng::Ref* sender) { seen.push_back(static_cast<TARVO_CheckBox*>(sender)->getChecked()); }
    std::vector<bool> seen;
};

class CheckBoxTest : public button_test::ButtonTest {};

TEST_F(CheckBoxTest, ShowsTheCheckPictureExactlyWhenChecked) {
    TARVO_CheckBox* on = place(TARVO_CheckBox::create("small.png", "blue.png", true), 50, 60);
    TARVO_CheckBox* off = place(TARVO_CheckBox::create("small.png", "blue.png", false), 150, 60);
    EXPECT_TRUE(on->getChecked());
    EXPECT_FALSE(off->getChecked());
    EXPECT_EQ(colourAt(50, 60), kBlue);
    EXPECT_EQ(colourAt(150, 60), kRed);
    EXPECT_EQ(on->getImageCheck()->getParent(), on);
}

TEST_F(CheckBoxTest, EachPressTogglesAndClicksAfterTheOwnerSawTheOldState) {
    SwitchOwner owner;
    TARVO_CheckBox* box = place(TARVO_CheckBox::create("small.png", "blue.png", false), 100, 60);
    box->setSelectorPressed(&owner, eng::selector(&SwitchOwner::switchPressed));
    press(100, 60);
    EXPECT_TRUE(box->getChecked()) << "toggled on press";
    EXPECT_EQ(colourAt(100, 60), kBlue);
    lift(100, 60);
    tap(100, 60);
    EXPECT_FALSE(box->getChecked());
    EXPECT_EQ(colourAt(100, 60), kRed);
    // The first press reports false before the box turns true, and the second reports true before
    // it turns false; an owner that wants the new state must negate what it reads.
    EXPECT_EQ(owner.seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(sounds->take(), (Sounds{"space_switch.mp3", "space_switch.mp3"})) << "no sound on release";
}

TEST_F(CheckBoxTest, TheClickFollowsOnlyTheEffectsSwitch) {
    eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, true);
    TARVO_CheckBox* box = place(TARVO_CheckBox::create("small.png", "blue.png", false), 100, 60);
    tap(100, 60);
    EXPECT_TRUE(box->getChecked());
    EXPECT_EQ(sounds->take(), Sounds{});
    // The store is shared, so the switch is put back for the tests that follow.
    eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, false);
}

TEST_F(CheckBoxTest, MadeFromSpriteFramesOrNothing) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    frames->addSpriteFrame(eng::SpriteFrame::create("small.png", eng::Rect(0, 0, 40, 40)), "switch_off");
    frames->addSpriteFrame(eng::SpriteFrame::create("blue.png", eng::Rect(0, 0, 40, 40)), "switch_on");
    TARVO_CheckBox* box = TARVO_CheckBox::createWithSpriteFrameName("switch_off", "switch_on", true);
    ASSERT_NE(box, nullptr);
    place(box, 100, 60);
    EXPECT_EQ(colourAt(100, 60), kBlue);
    // A missing base frame gives no box at all, while the missing check picture below still gives
    // one.
    EXPECT_EQ(TARVO_CheckBox::createWithSpriteFrameName("absent", "switch_on", true), nullptr);
    // The frame cache is shared too, so the two names are dropped here.
    frames->removeSpriteFrames();

    EXPECT_EQ(TARVO_CheckBox::create("absent.png", "blue.png", false), nullptr);
    TARVO_CheckBox* bare = TARVO_CheckBox::create("small.png", "absent.png", true);
    ASSERT_NE(bare, nullptr) << "a missing check picture leaves a box that still toggles";
    EXPECT_EQ(bare->getImageCheck(), nullptr);
    EXPECT_TRUE(bare->getChecked());
}

}  // namespace
