/*
 * Drives the application delegate through launch, background and foreground, and checks what it
 * leaves in the settings store, the director, the audio engine and the ad list. The fixture puts
 * its own bridge, secure store and clock in place of the shared ones, so versions and times are
 * fixed by the test. A launch runs two frames, because the part that asks for the version happens
 * in the second. Director, store and managers outlive each delegate, so launching twice in one
 * test acts as a relaunch; reading the store again from its file shows what was really saved.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_Splash.h"
#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/AppDelegate.h"
#include "game/GameManager.h"
#include "tests/engine/AudioTestSounds.h"
#include "tests/harness/TestPaths.h"

namespace {

// Fixing the time lets the tests state exact stored values instead of ranges.
constexpr int32_t kNow = 29000000;  // minutes, in 2025

// Counts the starts of the second analytics service: each configuration load asks for one.
class VersionBridge : public TARVO_Bridge {
public:
    std::string getAppVersion() override {
        askedInFrame = eng::Director::getInstance()->getTotalFrames();
        return version;
    }
    // Each configuration load ends up here once, so the counter tells whether remote data was
    // loaded without any network.
    void initTrackingFirebase() override { ++configurationLoads; }
    std::string version = "2.1";
    int configurationLoads = 0;
    // The director's frames run when the version was last asked for.
    uint64_t askedInFrame = 0;
};

// Counts the posts of one notification and remembers their sender.
class Observer : public eng::Ref {
public:
    explicit Observer(const char* name) {
        eng::NotificationCenter::getInstance()->addObserver(this, eng::selector(&Observer::heard), name);
    }
    // Observers live on the test's stack, so they unsubscribe before they go; a later post must
    // not reach a destroyed object.
    ~Observer() override { eng::NotificationCenter::getInstance()->removeAllObservers(this); }
    void heard(eng::Ref* sender) {
        ++posts;
        lastSender = sender;
    }
    int posts = 0;
    eng::Ref* lastSender = nullptr;
};

// The bridge and the secure store are members handed out by address as the shared instances, so
// TearDown has to withdraw them before the fixture is destroyed.
class AppDelegateTest : public testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that tests do not share a settings file.
        _folder = testing_support::scratchDir(std::string("app_delegate_") +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::FileUtils::getInstance()->setSearchPaths({_folder});
        eng::KeyValueStore::setSharedFilePath(_folder + "/settings.xml");
        TARVO_Bridge::setSharedBridgeForTesting(&_bridge);
        TARVO_UserDefault::setSharedUserDefaultForTesting(&_secure);
        TARVO_Clock::setNowInMinutesForTesting(kNow);
    }

    void TearDown() override {
        eng::Director* director = eng::Director::getInstance();
        director->end();
        // Runs one more frame after the end, then starts the animation and events again, so the
        // shared director does not carry a stopped state into the next test.
        director->mainLoop(1.0f / 60);
        director->startAnimation();
        director->getEventDispatcher()->setEnabled(true);
        TARVO_Clock::setNowInMinutesForTesting(std::nullopt);
        TARVO_Bridge::setSharedBridgeForTesting(nullptr);
        TARVO_UserDefault::setSharedUserDefaultForTesting(nullptr);
    }

    // The launch and its first two frames: what asks the Java side runs in the second.
    void launch(int32_t now = kNow) {
        // Takes the time as a parameter so that a test can relaunch later than its first launch.
        // The delegate is local and gone on return, while the director and the store keep their
        // state. A failed assertion in here leaves only this helper, not the calling test.
        TARVO_Clock::setNowInMinutesForTesting(now);
        AppDelegate delegate;
        _framesBeforeLaunch = eng::Director::getInstance()->getTotalFrames();
        ASSERT_TRUE(delegate.applicationDidFinishLaunching());
        eng::Director::getInstance()->mainLoop(1.0f / 60);
        eng::Director::getInstance()->mainLoop(1.0f / 60);
    }

    void writeAsset(const std::string& name, const std::string& text) { std::ofstream(_folder + "/" + name) << text; }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // The store as the next launch reads it from its file.
    void reloadStore() { eng::KeyValueStore::setSharedFilePath(_folder + "/settings.xml"); }

    std::string _folder;
    VersionBridge _bridge;
    uint64_t _framesBeforeLaunch = 0;
    // This suite runs no Java VM: the secure values go to the engine store.
    TARVO_UserDefault _secure;
};

TEST_F(AppDelegateTest, FreshInstallSeedsTheCountersAndTheInstallDate) {
    launch();
    // Makes the checks below read from the file, so a value set only in memory would fail them.
    reloadStore();
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check; the -1 fallbacks below do the same for zeros.
    EXPECT_FALSE(store().getBoolForKey(UDEF_FIRSTRUN, true));
    EXPECT_EQ(store().getStringForKey(LAST_VERSION_INSTALLED), "2.1");
    EXPECT_EQ(store().getIntegerForKey(INSTALL_DATE), kNow);
    EXPECT_EQ(store().getIntegerForKey(TIME_LAST_POPUP, -1), 0);
    EXPECT_EQ(store().getIntegerForKey(ID_NEXT_POPUP, -1), 0);
    // One day is 1440 minutes and three days are 4320, so the two times come to 29001440 and
    // 29004320.
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_VOTE), kNow + 1440);
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_PROMO), kNow + 4320);
    EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_SESSION), 2);
    EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL), 10);
    EXPECT_FALSE(store().getBoolForKey(ISVOTED, true));
}

TEST_F(AppDelegateTest, RelaunchOfTheSameVersionChangesNoKey) {
    launch();
    store().setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, 4);
    store().setBoolForKey(ISVOTED, true);
    // Writes the changed values to the file before the second launch, so they are what it has to
    // leave alone.
    store().flush();
    // 5000 minutes later lies past both popup times, so a launch that wrongly rescheduled them
    // would show.
    launch(kNow + 5000);
    reloadStore();
    EXPECT_EQ(store().getIntegerForKey(INSTALL_DATE), kNow);
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_VOTE), kNow + 1440);
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_PROMO), kNow + 4320);
    EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL), 4);
    EXPECT_TRUE(store().getBoolForKey(ISVOTED));
}

TEST_F(AppDelegateTest, UpdateRestartsThePopupScheduleButKeepsTheInstallDate) {
    launch();
    store().setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, 0);
    store().setIntegerForKey(ID_NEXT_POPUP, 3);
    store().setBoolForKey(ISVOTED, true);
    store().flush();
    // As text this differs from "2.1", but read as decimal numbers the two would be equal and the
    // update would be missed.
    _bridge.version = "2.10";
    launch(kNow + 5000);
    reloadStore();
    EXPECT_EQ(store().getStringForKey(LAST_VERSION_INSTALLED), "2.10");
    EXPECT_EQ(store().getIntegerForKey(INSTALL_DATE), kNow);
    EXPECT_EQ(store().getIntegerForKey(ID_NEXT_POPUP, -1), 0);
    EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL), 10);
    // Counted from the relaunch and not from the installation: 29000000 + 5000 + 1440 = 29006440.
    EXPECT_EQ(store().getIntegerForKey(MINUTES_NEXT_POPUP_VOTE), kNow + 5000 + 1440);
    EXPECT_FALSE(store().getBoolForKey(ISVOTED, true));
}

TEST_F(AppDelegateTest, OnlyTheCampaignIdMinusOneIsEmptiedAndOnlyOnTheFirstLaunch) {
    struct Case {
        const char* stored;
        const char* afterFirstLaunch;
    };
    // "-10" begins with "-1" and "1" lacks its sign, so a comparison by prefix or by size would be
    // caught.
    const Case cases[] = {{"-1", ""}, {"-10", "-10"}, {"1", "1"}, {"", ""}};
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The store is switched before the id is written, because the secure values of this suite
        // land in whichever store is current.
        eng::KeyValueStore::setSharedFilePath(testing_support::scratchDir("app_delegate_campaign") + "/settings.xml");
        secure->setEncryptedStringForKey(UDEF_CAMPAIGN_ID, c.stored);
        launch();
        EXPECT_EQ(secure->getEncryptedStringForKey(UDEF_CAMPAIGN_ID), c.afterFirstLaunch);
    }
    // The store is not switched again, so the launch that follows is a later one for the same
    // settings.
    secure->setEncryptedStringForKey(UDEF_CAMPAIGN_ID, "-1");
    launch();
    EXPECT_EQ(secure->getEncryptedStringForKey(UDEF_CAMPAIGN_ID), "-1") << "a later launch leaves it";
}

TEST_F(AppDelegateTest, InstallDateZeroIsRepaired) {
    launch();
    store().setIntegerForKey(INSTALL_DATE, 0);
    store().flush();
    // The version is the same as before, so the date has to be repaired on an ordinary relaunch
    // and not just after an update. The new date is the time of that relaunch.
    launch(kNow + 60);
    reloadStore();
    EXPECT_EQ(store().getIntegerForKey(INSTALL_DATE), kNow + 60);
}

// The desktop's Java VM starts once the first frame is shown: asked earlier, the version would hold the frame up.
TEST_F(AppDelegateTest, TheFirstFrameRunsBeforeTheLaunchAsksTheJavaSide) {
    launch();
    // A total one above the count taken before the launch means that one whole frame had run when
    // the version was asked for.
    EXPECT_EQ(_bridge.askedInFrame, _framesBeforeLaunch + 1) << "asked in the second frame of the launch";
    reloadStore();
    EXPECT_EQ(store().getStringForKey(LAST_VERSION_INSTALLED), "2.1");
}

TEST_F(AppDelegateTest, LaunchRunsTheSplashAtSixtyFramesPerSecond) {
    // Starts from a different interval, so a 1/60 left by an earlier test cannot satisfy the
    // check.
    eng::Director::getInstance()->setAnimationInterval(0.5f);
    launch();
    eng::Director* director = eng::Director::getInstance();
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60);
    eng::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TARVO_Splash*>(scene->getChildren()[0]), nullptr);
}

TEST_F(AppDelegateTest, AnalyticsEventsCarryTheGameStateNumbers) {
    launch();
    GameManager* gameManager = GameManager::sharedInstance();
    gameManager->setCurrentGame(GameManager::GAME_PAINT);
    gameManager->setMemory_nop(2);
    gameManager->setMemory_difficulty(3);
    gameManager->setKey(17);
    // The 3 and the 17 are the difficulty and the key, which leaves the two leading 2s for the
    // game and the nop value.
    EXPECT_EQ(TARVO_Bridge::getGameText(), "2_2_3_17");
}

TEST_F(AppDelegateTest, ContentDocumentIsLoadedAndABrokenOneLeavesItEmpty) {
    // One reference serves all three launches, since each of them loads into the manager's same
    // document.
    pugi::xml_document& document = GameManager::sharedInstance()->getDocument();
    writeAsset("imageData.xml", "<data><palette><color r=\"1\"/></palette></data>");
    launch();
    EXPECT_EQ(document.select_nodes("data/palette/color").size(), 1u);

    // The closing data tag is left out. The document is full from the launch before, so it must be
    // emptied and not merely left as it was.
    writeAsset("imageData.xml", "<data><palette><color r=\"1\"/></palette>");
    launch();
    EXPECT_FALSE(document.first_child()) << "a document cut short is not kept in part";

    std::remove((_folder + "/imageData.xml").c_str());
    writeAsset("other.xml", "<data/>");
    launch();
    EXPECT_FALSE(document.first_child());
}

TEST_F(AppDelegateTest, BackgroundStopsFramesAndSoundThenForegroundResumesThem) {
    launch();
    Observer background(NOTIFY_EnterBackground);
    Observer foreground(NOTIFY_EnterForeground);
    eng::AudioEngine& audio = eng::AudioEngine::shared();
    ASSERT_TRUE(audio.start(eng::AudioEngine::Output::Silent));
    const std::string tone = audio_test::writeSineWav(_folder + "/tone.wav", 2.0);
    const int music = audio.play(tone, true);
    const int effect = audio.play(tone);
    {
        // The inner scope ends the delegate before the last check, which expects its destruction
        // to stop the audio engine.
        AppDelegate delegate;
        delegate.applicationDidEnterBackground();
        EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
        EXPECT_EQ(audio.getState(music), eng::AudioEngine::State::Paused);
        EXPECT_EQ(audio.getState(effect), eng::AudioEngine::State::Paused);
        EXPECT_EQ(background.posts, 1);
        EXPECT_NE(background.lastSender, nullptr);

        // Starts from 0 so that the refill to 2 can be seen. The store is then read again from its
        // file, so the refill must also have been saved.
        store().setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 0);
        delegate.applicationWillEnterForeground();
        EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
        EXPECT_EQ(audio.getState(music), eng::AudioEngine::State::Playing);
        EXPECT_EQ(audio.getState(effect), eng::AudioEngine::State::Playing);
        EXPECT_EQ(foreground.posts, 1);
        // Both posts must name the same sender, which was found above not to be null.
        EXPECT_EQ(foreground.lastSender, background.lastSender);
        reloadStore();
        EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_SESSION), 2);

        store().setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 7);
        // Runs without a background before it, and starts from 7: the session count is set to 2,
        // neither raised by 2 nor kept when larger.
        delegate.applicationWillEnterForeground();
        EXPECT_EQ(store().getIntegerForKey(ACTIONS_GAME_LEFT_SESSION), 2);
    }
    EXPECT_FALSE(eng::AudioEngine::shared().isStarted()) << "the delegate ends the engine's audio";
}

// Offline, loading the ads reads the list kept from the last download: which one shows tells a load happened.
TEST_F(AppDelegateTest, RemoteDataLoadsAtLaunchAndAgainWhenItIsADayOld) {
    const std::string data = _folder + "/data/";
    std::filesystem::create_directories(data);
    eng::FileUtils::getInstance()->setWritablePath(data);
    // Overwrites the kept list with a single ad, so the name shown tells which version of the file
    // was read last.
    auto keepAds = [&](const std::string& name) {
        std::ofstream(data + "list_adv.xml")
            << "<listAdvRoot><check>1</check><arrayAdv><advItem><id>1</id><name>" << name
            << "</name><img>https://x.example/" << name << ".png</img><link_Android>https://play.example/" << name
            << "</link_Android><displayTime>5</displayTime></advItem></arrayAdv></listAdvRoot>";
    };
    auto shownAds = [] {
        std::vector<std::string> names;
        for (const auto& adv : TARVO_AdvManager::sharedInstance()->getListAdv()) names.push_back(adv->getName());
        return names;
    };
    keepAds("com.first");
    launch();
    EXPECT_EQ(_bridge.configurationLoads, 1);
    EXPECT_EQ(shownAds(), std::vector<std::string>{"com.first"}) << "the launch loads the ads";
    // The file changes now, but the manager goes on showing the first ad until something makes it
    // load again.
    keepAds("com.second");
    AppDelegate delegate;
    const struct {
        int minutesOld;
        int configurationLoads;
        const char* ad;
    } cases[] = {{1439, 1, "com.first"}, {1440, 2, "com.second"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesOld);
        // Moves the stored time of the last load back instead of moving the clock forward.
        store().setIntegerForKey(TIME_REMOTE_CONFIG, kNow - c.minutesOld);
        delegate.applicationWillEnterForeground();
        EXPECT_EQ(_bridge.configurationLoads, c.configurationLoads);
        EXPECT_EQ(shownAds(), std::vector<std::string>{c.ad});
    }
    // The manager and the folders outlive the test.
    std::filesystem::remove(data + "list_adv.xml");
    // Called after the file is deleted; the other way round it would read the second ad back into
    // the shared manager.
    TARVO_AdvManager::sharedInstance()->loadAdvList();
    eng::FileUtils::getInstance()->setWritablePath("");
}

}  // namespace
