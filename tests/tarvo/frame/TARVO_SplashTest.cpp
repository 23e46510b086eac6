#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_SkeletonNode.h"
#include "TARVO/frame/TARVO_Splash.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "engine/time/transitions/TransitionFade.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/frame/TARVO_PageLayerTestScenes.h"

namespace {

using page_layer_test::ProbeGame;
using page_layer_test::ProbePage;
constexpr double kFrame = testing_support::AppHarness::kFrameSeconds;

// Lets a test choose the Android API level the splash sees. The default of 23 lies above the last
// level without a fade, so unless a test changes it the menu arrives through a TransitionFade.
class ApiLevelBridge : public TARVO_Bridge {
public:
    int getAndroidVersion() override { return apiLevel; }
    int apiLevel = 23;
};

eng::Director* director() { return eng::Director::getInstance(); }
TARVO_AudioEngine* audio() { return TARVO_AudioEngine::sharedInstance(); }

class SplashTest : public testing::Test {
protected:
    void SetUp() override {
        _folder = testing_support::scratchDir(std::string("splash_") +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        // The scratch folder comes before the built assets, so a file written there hides the
        // asset of the same name. The test with the broken logo relies on this order.
        eng::FileUtils::getInstance()->setSearchPaths({_folder, std::string(PEBBLETON_ASSETS_DIR)});
        eng::KeyValueStore::setSharedFilePath(_folder + "/settings.xml");
        TARVO_Bridge::setSharedBridgeForTesting(&_bridge);
        // Small, so that the many frames of a whole splash draw quickly.
        useWindow(320, 240);
    }

    void TearDown() override {
        // The harness goes first, while the bridge is still in place for whatever it takes down.
        // The shared pointer is cleared afterwards because _bridge dies with this fixture.
        _app.reset();
        director()->setDrawMode(eng::Director::DrawMode::kEveryFrame);
        TARVO_Bridge::setSharedBridgeForTesting(nullptr);
    }

    void useWindow(int width, int height) {
        _app.reset();
        _app = std::make_unique<testing_support::AppHarness>(width, height);
        // Nothing here looks at pixels: frames are stepped without drawing them.
        director()->setDrawMode(eng::Director::DrawMode::kWhenAsked);
    }

    TARVO_Splash* start() {
        _app->runScene(TARVO_Splash::scene());
        return runningSplash();
    }

    // Null as soon as anything but the splash runs, so comparing it with the splash also proves
    // that the menu has not begun.
    static TARVO_Splash* runningSplash() {
        eng::Scene* scene = director()->getRunningScene();
        if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<TARVO_Splash*>(scene->getChildren()[0]);
    }

    // A running fade already counts as the menu, since it is the way there. Without a fade the
    // ProbePage is the running scene's only child.
    static bool menuIsShown() {
        eng::Scene* scene = director()->getRunningScene();
        if (dynamic_cast<eng::TransitionFade*>(scene) != nullptr) return true;
        return scene != nullptr && scene->getChildrenCount() == 1 &&
               dynamic_cast<ProbePage*>(scene->getChildren()[0]) != nullptr;
    }

    static bool playing(int id) {
        return id != TARVO_AudioEngine::kInvalidId &&
               eng::AudioEngine::shared().getState(id) == eng::AudioEngine::State::Playing;
    }

    // Seconds from the start of the logo animation to the picture's first frame of fading.
    static double logoSeconds(TARVO_Splash* splash) {
        // Reads the animation now on track 0, so it needs a logo and is called once the logo has
        // started. The delay before the picture is not included; callers add kPictureDelay
        // themselves.
        return splash->getLogo()->getSkeleton()->getCurrent(0)->getAnimationDuration();
    }

    void advance(double seconds) { _app->advance(seconds); }

    std::string _folder;
    ApiLevelBridge _bridge;
    ProbeGame _game;
    std::unique_ptr<testing_support::AppHarness> _app;
};

TEST_F(SplashTest, LogoThenPictureThenMenuInFiveStepsAndNoOtherOrder) {
    TARVO_Splash* splash = start();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->getLogo(), nullptr);
    // Built: logo hidden, picture transparent.
    EXPECT_FALSE(splash->getLogo()->isVisible());
    EXPECT_EQ(splash->getSplashPicture()->getOpacity(), 0);

    // Waiting half a second.
    advance(TARVO_Splash::kStartDelay - 3 * kFrame);
    // Three frames short of the start delay, so nothing may show or sound yet. The four frames
    // that follow carry the splash across the limit.
    EXPECT_FALSE(splash->getLogo()->isVisible());
    EXPECT_FALSE(playing(audio()->getBackgroundMusicId()));

    // The logo animates with its jingle.
    advance(4 * kFrame);
    EXPECT_TRUE(splash->getLogo()->isVisible());
    const int jingle = audio()->getBackgroundMusicId();
    EXPECT_TRUE(playing(jingle));
    EXPECT_FALSE(eng::AudioEngine::shared().isLoop(jingle));
    const double logo = logoSeconds(splash);
    // Guards the checks that follow: with a very short animation, the logo and the picture could
    // not be told apart in time.
    ASSERT_GT(logo, 0.5);
    advance(logo + TARVO_Splash::kPictureDelay - 4 * kFrame);
    EXPECT_EQ(splash->getSplashPicture()->getOpacity(), 0);
    // Still the same music id just before the picture, so the jingle has not been replaced early.
    EXPECT_EQ(audio()->getBackgroundMusicId(), jingle);

    // The picture fades in with the main theme.
    advance(4 * kFrame);
    const int theme = audio()->getBackgroundMusicId();
    // A new id shows that the theme is a separate playback and not the jingle carried on. The
    // theme loops and the jingle does not.
    EXPECT_NE(theme, jingle);
    EXPECT_TRUE(playing(theme));
    EXPECT_TRUE(eng::AudioEngine::shared().isLoop(theme));
    EXPECT_FALSE(playing(jingle)) << "the jingle is cut off";
    advance(TARVO_Splash::kPictureFadeSeconds);
    EXPECT_EQ(splash->getSplashPicture()->getOpacity(), 255);

    // Holding, then the menu.
    advance(TARVO_Splash::kPictureHoldSeconds - 6 * kFrame);
    // This check and the next are only four frames apart, which pins the end of the hold to that
    // short stretch.
    EXPECT_EQ(runningSplash(), splash);
    advance(4 * kFrame);
    EXPECT_TRUE(menuIsShown());
}

TEST_F(SplashTest, PictureAndLogoScaleFollowTheWindowShape) {
    struct Case {
        int width;
        int height;
        const char* picture;
        float logoScale;
    };
    // The logo's scale is the shorter side over 532, times 0.3 for the 4_3 shape and 0.4 for the
    // others. For 1024x768 that is 768 / 532 * 0.3 = 0.433, and the upright 768x1024 gives the
    // same.
    const Case cases[] = {
        {1024, 768, "splash_4_3.jpg", 768.0f / 532 * 0.3f},
        {2160, 1080, "splash_18_9.jpg", 1080.0f / 532 * 0.4f},
        {1450, 1000, "splash_16_10.jpg", 1000.0f / 532 * 0.4f},  // exactly 1.45
        {1920, 1080, "splash_16_9.jpg", 1080.0f / 532 * 0.4f},
        {768, 1024, "splash_4_3.jpg", 768.0f / 532 * 0.3f},  // the shorter side, upright too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture + std::string(" ") + std::to_string(c.width));
        useWindow(c.width, c.height);
        TARVO_Splash* splash = start();
        ASSERT_NE(splash, nullptr);
        EXPECT_NEAR(splash->getLogo()->getScale(), c.logoScale, 1e-4);
        EXPECT_EQ(splash->getLogo()->getPosition(), eng::Vec2(c.width * 0.5f, c.height * 0.4f));
        eng::Sprite* picture = splash->getSplashPicture();
        EXPECT_EQ(picture->getTexture(), eng::TextureCache::getInstance()->getTextureForKey(c.picture));
        // The picture must fill the window in both directions; half a pixel is allowed for
        // rounding in the scale.
        EXPECT_NEAR(picture->getBoundingBox().size.width, c.width, 0.5);
        EXPECT_NEAR(picture->getBoundingBox().size.height, c.height, 0.5);
    }
    // An empty scene pushes the last splash out, and two frames let it go. The last case was
    // 768x1024, so splash_4_3.jpg is the picture it held.
    _app->runScene(eng::Scene::create());
    _app->stepFrames(2);
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("splash_4_3.jpg"), nullptr)
        << "the splash takes its large picture out of the cache when it goes";
}

TEST_F(SplashTest, WithMusicOffTheJinglePlaysThenStopsAndNoThemeFollows) {
    eng::KeyValueStore::shared().setBoolForKey(MUSIC_DISABLED, true);
    TARVO_Splash* splash = start();
    advance(TARVO_Splash::kStartDelay + 2 * kFrame);
    const int jingle = audio()->getBackgroundMusicId();
    EXPECT_TRUE(playing(jingle)) << "the jingle plays whether or not music is off";
    // Goes just past the moment when the theme would start. With music off, this is where the
    // jingle is stopped and nothing takes its place.
    advance(logoSeconds(splash) + TARVO_Splash::kPictureDelay + 2 * kFrame);
    EXPECT_FALSE(playing(jingle));
    EXPECT_FALSE(playing(audio()->getBackgroundMusicId()));
    eng::KeyValueStore::shared().setBoolForKey(MUSIC_DISABLED, false);
}

TEST_F(SplashTest, AboveApiLevel22TheMenuFadesInThroughWhiteAndAtOrBelowItIsCut) {
    for (int apiLevel : {22, 23}) {
        SCOPED_TRACE(apiLevel);
        _bridge.apiLevel = apiLevel;
        TARVO_Splash* splash = start();
        // Called directly to skip the logo and the picture, as only the way into the menu matters
        // here.
        splash->startGame();
        _app->stepFrames(1);
        eng::Scene* scene = director()->getRunningScene();
        if (apiLevel > TARVO_Splash::kLastApiLevelWithoutFade) {
            EXPECT_NE(dynamic_cast<eng::TransitionFade*>(scene), nullptr);
            advance(TARVO_Splash::kMenuFadeSeconds + 2 * kFrame);
        }
        // Read again because after a fade the running scene is the menu's own and no longer the
        // transition. At level 22 the menu is there after the first frame.
        scene = director()->getRunningScene();
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        auto* page = dynamic_cast<ProbePage*>(scene->getChildren()[0]);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->sceneType(), page_layer_test::kHomeType);
        EXPECT_FALSE(page->getEnablePageLayerAnimationOnEnter()) << "the menu plays no opening curtain";
    }
}

TEST_F(SplashTest, BackgroundAndForegroundDuringTheSplashChangeNoStep) {
    TARVO_Splash* splash = start();
    advance(TARVO_Splash::kStartDelay + 0.2);
    const double logo = logoSeconds(splash);
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    // The notification comes before the animation stops and its counterpart after it starts again.
    // The 3 s in between must not count towards any step.
    center->postNotification(NOTIFY_EnterBackground, splash);
    director()->stopAnimation();
    advance(3);
    director()->startAnimation();
    center->postNotification(NOTIFY_EnterForeground, splash);
    EXPECT_TRUE(splash->getLogo()->isVisible());
    const double total = logo + TARVO_Splash::kPictureDelay + TARVO_Splash::kPictureFadeSeconds +
                         TARVO_Splash::kPictureHoldSeconds;
    // 0.2 s of the logo had passed before the pause, so that much is taken off the total. Had the
    // pause counted as well, the menu would already be up at this check.
    advance(total - 0.2 - 3 * kFrame);
    EXPECT_EQ(runningSplash(), splash) << "no step was skipped";
    advance(4 * kFrame);
    EXPECT_TRUE(menuIsShown());
}

TEST_F(SplashTest, WithoutItsLogoThePictureStillFadesInAndTheMenuIsReached) {
    // Unreadable JSON under the asset's name in the folder searched first, so loading the skeleton
    // fails although the built asset exists.
    std::ofstream(_folder + "/LogoSpine.json") << "{ broken";
    TARVO_Splash* splash = start();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getLogo(), nullptr);
    // There is no logo duration in this sum: without a logo the picture follows the start delay
    // and its own delay directly.
    advance(TARVO_Splash::kStartDelay + TARVO_Splash::kPictureDelay + TARVO_Splash::kPictureFadeSeconds + kFrame);
    EXPECT_EQ(splash->getSplashPicture()->getOpacity(), 255);
    advance(TARVO_Splash::kPictureHoldSeconds + 2 * kFrame);
    EXPECT_TRUE(menuIsShown());
}

TEST_F(SplashTest, SkeletonNodeCarriesTheSkeletonAndPassesItsOpacityOn) {
    TARVO_SkeletonNode* node = TARVO_SkeletonNode::create("LogoSpine.json", "LogoSpine.atlas");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren()[0], node->getSkeleton());
    EXPECT_EQ(node->getSkeleton()->getPosition(), eng::Vec2(0, 0));
    node->setOpacity(100);
    // The opacity is set on the node but read from its child, which is where the skeleton is
    // drawn.
    EXPECT_EQ(node->getSkeleton()->getDisplayedOpacity(), 100);
    EXPECT_EQ(TARVO_SkeletonNode::create("missing.json", "LogoSpine.atlas"), nullptr);
}

}  // namespace
