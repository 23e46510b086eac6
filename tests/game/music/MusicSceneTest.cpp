// The xylophone on the simulated clock: fingers landing and sliding on bars and pads, the sound-effects
// switch at entry, and the background music on entry, exit and return from the background.
#include "game/music/MusicScene.h"

#include <gtest/gtest.h>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_PauseBox.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RefPtr.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/menu/MenuScene.h"
#include "game/music/SoundObject.h"
#include "tests/harness/AppHarness.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/TestScratch.h"

namespace {

// Seven slots of 100 pixels: bar i spans 2.5 to 97.5 of its slot, up to about 190 pixels from the bottom.
constexpr int kWidth = 700;
constexpr int kHeight = 400;
// Well inside the bars' height of about 190. The engine's touches count from the top, so the
// helpers turn this into 400 - 60 = 340.
constexpr float kBarY = 60;
constexpr int kPausePanelTag = 3221;

// Bars are numbered from 1, so bar 1 is centred at 50 and bar 7 at 650. Ten pixels to either side
// still lands on the same bar, since a bar reaches 47.5 from its centre.
float barX(int bar) { return 100.0f * (bar - 1) + 50; }

class MusicSceneTest : public testing::Test {
protected:
    // Runs after app and bridge have been constructed and before the test body, so no scene has
    // been entered yet when the paths and the settings file are set.
    void SetUp() override {
        std::string folder = testing_support::testScratchDir("music");
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
        // The audio engine is shared by the whole process, so effects started by an earlier test
        // would otherwise still count here.
        TARVO_AudioEngine::sharedInstance()->stopAllEffects();
        // Every piece starts with sound id 0; the process's first id is spent here so that a first play shows.
        eng::AudioEngine& audio = eng::AudioEngine::shared();
        audio.stop(audio.play(eng::FileUtils::getInstance()->fullPathForFilename("bar_1.wav")));
    }

    // Both arguments say "off": (false, true) means music on, effects off. Call it before start(),
    // because the bars take the effects switch when the scene is entered and ignore later changes.
    static void setSwitches(bool musicOff, bool effectsOff) {
        eng::KeyValueStore::shared().setBoolForKey(MUSIC_DISABLED, musicOff);
        eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, effectsOff);
    }
    // Builds and runs a new scene on each call, so calling it again within a test is how the game
    // is entered afresh.
    MusicScene* start() {
        app.runScene(GameManager::sharedInstance()->getScene(GameManager::SCENE_MUSIC, false));
        return scene();
    }
    // Looked up anew on each call instead of being kept, because the scene changes under the test.
    // Null means that the running scene is not the xylophone, which the tests use as the sign that
    // the game has been left.
    static MusicScene* scene() {
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        if (running == nullptr || running->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<MusicScene*>(running->getChildren()[0]);
    }
    // Turns the number from 1 into an index from 0. There is no null check, so the xylophone must
    // be running and the number must lie in 1 to 7.
    SoundObject* bar(int number) const { return scene()->getBars()[number - 1]; }

    // Fingers at points with y up from the bottom, as the scene sees them.
    void down(int id, float x, float y) { app.touchDown(id, x, kHeight - y); }
    // The id ties the move to the finger put down with the same id, so several fingers can slide
    // at once.
    void move(int id, float x, float y) { app.touchMove(id, x, kHeight - y); }
    void up(int id, float x, float y) { app.touchUp(id, x, kHeight - y); }

    static bool isPlaying(int id) { return eng::AudioEngine::shared().getState(id) == eng::AudioEngine::State::Playing; }
    static int musicId() { return TARVO_AudioEngine::sharedInstance()->getBackgroundMusicId(); }
    static bool musicPlays() { return isPlaying(musicId()); }
    static void playTheme() { TARVO_AudioEngine::sharedInstance()->playBackgroundMusic("maintheme.mp3", true); }

    // The sound ids of the bars, to see which played since.
    std::vector<int> barIds() const {
        // Entry i belongs to bar i + 1. Two snapshots are compared entry by entry: a differing id
        // means that the bar started a sound in between.
        std::vector<int> ids;
        for (SoundObject* object : scene()->getBars()) ids.push_back(object->getSoundId());
        return ids;
    }

    // Uses the button's bounding box directly as window coordinates, which holds only while its
    // parent sits unscaled at the window's origin; the pause panel's button is converted to world
    // space instead. One call only arms the button, and a second one leaves the game.
    void tapBackButton() {
        eng::Rect box = scene()->getBackButton()->getBoundingBox();
        app.tap(box.getMidX(), kHeight - box.getMidY());
    }

    testing_support::AppHarness app{kWidth, kHeight};
    testing_support::RecordingBridge bridge;
};

TEST_F(MusicSceneTest, TheStartIsReported) {
    start();
    using Event = testing_support::RecordingBridge::Event;
    // Compares the whole list, so a second report or any additional event fails as well.
    EXPECT_EQ(bridge.events(), (std::vector<Event>{{"Start", "Music", "", 0}}));
}

TEST_F(MusicSceneTest, TwoFingersOnTwoPiecesPlayBothAndEachBounces) {
    MusicScene* music = start();
    down(1, barX(2), kBarY);
    // The point is 588 across and 320 up, well above the bars' top at about 190, so this finger
    // cannot hit a bar.
    down(2, 0.84f * kWidth, 0.8f * kHeight);  // the third pad
    SoundObject* pad = music->getPads()[2];
    EXPECT_GT(bar(2)->getSoundId(), 0);
    EXPECT_GT(pad->getSoundId(), 0);
    EXPECT_NE(bar(2)->getSoundId(), pad->getSoundId());
    EXPECT_TRUE(isPlaying(bar(2)->getSoundId()));
    EXPECT_TRUE(isPlaying(pad->getSoundId()));
    // A piece that has not been played keeps id 0, so this shows that bar 2's neighbour was not
    // set off.
    EXPECT_EQ(bar(1)->getSoundId(), 0);

    // A second finger during the bounce plays again but does not restart the bounce.
    eng::Action* bounce = bar(2)->getActionByTag(SoundObject::kBounceTag);
    // Must stop the test here: with no bounce at all, the pointer comparison below could pass as
    // null against null.
    ASSERT_NE(bounce, nullptr);
    int first = bar(2)->getSoundId();
    // At 160 the finger is still on bar 2, which spans 102.5 to 197.5.
    down(3, barX(2) + 10, kBarY);
    EXPECT_NE(bar(2)->getSoundId(), first);
    // The same action object is still running, so the second touch neither replaced nor restarted
    // it.
    EXPECT_EQ(bar(2)->getActionByTag(SoundObject::kBounceTag), bounce);
    // Bar 1 has not been touched, so its scale is the resting scale to which bar 2 must return.
    float restScaleX = bar(1)->getScaleX();
    app.advance(0.2);
    EXPECT_EQ(bar(2)->getActionByTag(SoundObject::kBounceTag), nullptr);
    EXPECT_FLOAT_EQ(bar(2)->getScaleX(), restScaleX);
}

TEST_F(MusicSceneTest, EachSlidingFingerPlaysEveryBarItEntersOnceIndependentlyOfTheOther) {
    start();
    down(1, barX(1), kBarY);
    down(2, barX(7), kBarY + 40);
    // Taken after both fingers are down, so the sounds of bars 1 and 7 are already in it and do
    // not count as changes.
    std::vector<int> before = barIds();
    // Finger 1 slides right to bar 4 while finger 2 slides left to bar 5, in steps of ten pixels.
    for (int step = 1; step <= 30; ++step) {
        // Ends at 50 + 300 = 350, the centre of bar 4. Steps of ten pixels cannot jump over a bar
        // 95 wide.
        move(1, barX(1) + 10 * step, kBarY);
        // Ends at 650 - 198 = 452, inside bar 5, which spans 402.5 to 497.5. The two fingers
        // therefore never reach the same bar.
        move(2, barX(7) - 6.6f * step, kBarY + 40);
        app.stepFrames(1);
    }
    std::vector<int> after = barIds();
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE("bar " + std::to_string(number));
        // Finger 1 enters bars 2, 3 and 4, finger 2 enters 6 and 5. Bars 1 and 7 were played
        // before the snapshot and must stay as they were.
        EXPECT_EQ(after[number - 1] != before[number - 1], number >= 2 && number <= 6);
    }
    // Staying on one bar plays it once; leaving every piece and coming back to it plays nothing.
    int onBar4 = bar(4)->getSoundId();
    move(1, barX(4) + 5, kBarY);
    move(1, barX(4), 205);  // between the bars and the pads
    move(1, barX(4), kBarY);
    // The finger still counts bar 4 as its last piece although it was over none in between, so
    // coming back is not a new entry.
    EXPECT_EQ(bar(4)->getSoundId(), onBar4);
    up(1, barX(4), kBarY);
    down(1, barX(4), kBarY);
    EXPECT_NE(bar(4)->getSoundId(), onBar4) << "a new touch plays it again";
}

TEST_F(MusicSceneTest, ATouchStartingBetweenTheBarsPlaysTheBarItSlidesOnto) {
    start();
    // Bar 1 ends at 97.5 and bar 2 begins at 102.5, so 100 is on neither.
    down(1, 100, kBarY);  // the gap between bars 1 and 2
    EXPECT_EQ(barIds(), std::vector<int>(7, 0));
    move(1, barX(2), kBarY);
    EXPECT_GT(bar(2)->getSoundId(), 0);
    EXPECT_EQ(bar(1)->getSoundId(), 0);
}

TEST_F(MusicSceneTest, EffectsSwitchedOffAtEntryLeaveTheBarsSilentUntilTheGameOpensAgain) {
    setSwitches(false, true);
    start();
    down(1, barX(3), kBarY);
    EXPECT_EQ(bar(3)->getSoundId(), TARVO_AudioEngine::kInvalidId);
    // The bounce proves that the touch reached the bar, so the silence comes from the switch and
    // not from a missed finger.
    EXPECT_NE(bar(3)->getActionByTag(SoundObject::kBounceTag), nullptr) << "it bounces silently";
    up(1, barX(3), kBarY);

    setSwitches(false, false);
    // Lets the first bounce end before the bar is touched again.
    app.advance(0.2);
    down(1, barX(3), kBarY);
    EXPECT_EQ(bar(3)->getSoundId(), TARVO_AudioEngine::kInvalidId);
    up(1, barX(3), kBarY);

    // The setting is the same as for the silent touch just before; only the new entry makes the
    // bar sound.
    start();
    down(1, barX(3), kBarY);
    EXPECT_GT(bar(3)->getSoundId(), 0);
}

// A play the audio engine refuses (here: a sound not there yet) leaves the piece silent for that touch only.
TEST_F(MusicSceneTest, APlayRefusedOnceIsTriedAgainAtTheNextTouch) {
    setSwitches(false, false);
    const std::string folder = testing_support::testScratchDir("music_late");
    // The asset folder stays first and the scratch folder is added, so late_note.wav can be found
    // only once the copy below has been written.
    eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR, folder});
    // No scene holds this piece, so the RefPtr is what keeps it alive through the test.
    eng::RefPtr<SoundObject> piece(SoundObject::create("bar_1.png", "late_note.wav"));
    ASSERT_TRUE(piece);
    piece->playSound();
    EXPECT_EQ(piece->getSoundId(), TARVO_AudioEngine::kInvalidId);
    const std::string note = eng::FileUtils::getInstance()->fullPathForFilename("bar_1.wav");
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeDataToFile(eng::FileUtils::getInstance()->getDataFromFile(note),
                                                               folder + "/late_note.wav"));
    // Played on the same object, which shows that the earlier refusal was not remembered in it.
    piece->playSound();
    EXPECT_GT(piece->getSoundId(), 0) << "the next touch plays";
}

TEST_F(MusicSceneTest, WithMusicOnTheThemeIsSilentInTheGameAndStartsAgainWhenTheBackButtonLeaves) {
    setSwitches(false, false);
    playTheme();
    // Without this the silence after start() would prove nothing, as the theme might not have been
    // playing at all.
    ASSERT_TRUE(musicPlays());
    start();
    EXPECT_FALSE(musicPlays());
    tapBackButton();
    app.advance(0.3);
    EXPECT_FALSE(musicPlays()) << "one tap only arms the back button";
    tapBackButton();
    // Checked before any time passes: the music starts with the second tap itself, not when the
    // menu appears.
    EXPECT_TRUE(musicPlays());
    EXPECT_TRUE(eng::AudioEngine::shared().isLoop(musicId()));
    // Gives the change of scene time to finish, after which the running scene's child is the menu.
    app.advance(2.5);
    EXPECT_EQ(scene(), nullptr);
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    auto* menu = dynamic_cast<MenuScene*>(running->getChildren()[0]);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->getMenuState() == MENU_MAIN_IN || menu->getMenuState() == MENU_MAIN) << "the main page";
}

TEST_F(MusicSceneTest, WithMusicOffNothingPlaysOnEitherSide) {
    setSwitches(true, false);
    start();
    int before = musicId();
    tapBackButton();
    app.advance(0.3);
    tapBackButton();
    // An unchanged id shows that leaving started no new music, not even one that was stopped again
    // at once.
    EXPECT_EQ(musicId(), before);
    EXPECT_FALSE(musicPlays());
}

TEST_F(MusicSceneTest, TheBackKeyOpensThePausePanelWhoseBackLeavesWithTheMusicOn) {
    setSwitches(false, false);
    MusicScene* music = start();
    app.keyBack();
    app.advance(1.2);
    auto* box = dynamic_cast<TARVO_PauseBox*>(music->getChildByTag(kPausePanelTag));
    ASSERT_NE(box, nullptr);
    eng::Rect button = box->getBackButton()->getBoundingBox();
    // The button's box is in its parent's space, so its middle is converted before it can be
    // tapped.
    eng::Vec2 at = box->getBackButton()->getParent()->convertToWorldSpace(eng::Vec2(button.getMidX(), button.getMidY()));
    // A single tap is enough here, unlike the scene's own back button, which has to be armed
    // first.
    app.tap(at.x, kHeight - at.y);
    EXPECT_TRUE(musicPlays());
    app.advance(2.5);
    EXPECT_EQ(scene(), nullptr);
}

TEST_F(MusicSceneTest, ComingBackFromTheBackgroundKeepsTheMusicSilent) {
    for (bool musicOff : {false, true}) {
        SCOPED_TRACE(musicOff ? "music off" : "music on");
        setSwitches(musicOff, false);
        start();
        // Started after entry, since entry silences the theme; what is checked below is then the
        // effect of the notification.
        playTheme();
        eng::NotificationCenter::getInstance()->postNotification(NOTIFY_EnterForeground, scene());
        EXPECT_FALSE(musicPlays());
    }
}

// A window draws only what changes: between notes the xylophone costs no frames.
TEST_F(MusicSceneTest, BetweenNotesTheGameDrawsNothing) {
    ASSERT_NE(start(), nullptr);
    // Lets everything that moves at entry come to rest, so that the two seconds counted next hold
    // only an idle scene.
    app.advance(3);
    EXPECT_EQ(app.framesDrawnIn(2), 0);
    // The bounce has to draw, but it must end: three seconds later the count is back at zero.
    app.tap(barX(4), kHeight - kBarY);
    app.advance(3);
    EXPECT_EQ(app.framesDrawnIn(2), 0);
}

}  // namespace

namespace {

// Side by side in their slots on every shape, and never squeezed narrower than their picture's proportions.
TEST(MusicSceneLayout, TheBarsFillTheirSlotsWithoutBeingSqueezed) {
    eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
    // Covers 4:3, 16:10, 16:9 and 2:1, since the slot's width follows the window and the picture's
    // proportions do not.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing_support::AppHarness app(width, height);
        app.runScene(GameManager::sharedInstance()->getScene(GameManager::SCENE_MUSIC, false));
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        auto* music = dynamic_cast<MusicScene*>(running->getChildren()[0]);
        ASSERT_NE(music, nullptr);
        for (const SoundObject* bar : music->getBars()) {
            // At 1024 wide a slot is about 146.3 and the bar 139, with half a pixel allowed.
            EXPECT_NEAR(bar->getBoundingBox().size.width, 0.95f * width / 7, 0.5f);
            EXPECT_FLOAT_EQ(bar->getBoundingBox().getMinY(), 0);
            // A bar may be stretched wider than its picture but not narrower; the factor 0.999
            // only absorbs rounding.
            EXPECT_GE(bar->getScaleX(), bar->getScaleY() * 0.999f) << "the bar is squeezed";
        }
    }
}

}  // namespace
