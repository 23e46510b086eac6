/*
 * Checks how a TARVO_PageLayer hands the screen over to another page, by stepping a harness frame
 * by frame and watching the running scene, the event dispatcher and the texture cache. The
 * fixture's start() puts a ProbePage on screen, runScene() on that page asks for the switch, and
 * the tests then count frames and look at what became of the page, its two curtain sprites and its
 * input. Director, dispatcher, texture cache and audio engine are reached as shared instances, so
 * the fixture rebuilds the harness and turns input on again around its tests. Expected frame
 * numbers rest on 60 frames a second. The last test needs no page and checks only the picture
 * names chosen for screen shapes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePreloader.h"
#include "engine/resources/FileUtils.h"
#include "engine/time/Director.h"
#include "engine/time/transitions/TransitionFlipAngular.h"
#include "engine/time/transitions/TransitionRotoZoom.h"
#include "engine/time/transitions/TransitionSlideInB.h"
#include "engine/time/transitions/TransitionSlideInL.h"
#include "engine/time/transitions/TransitionSlideInR.h"
#include "engine/time/transitions/TransitionSlideInT.h"
#include "tests/engine/AudioTestSounds.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/frame/TARVO_PageLayerTestScenes.h"

namespace {

using page_layer_test::ProbePage;

eng::Director* director() { return eng::Director::getInstance(); }
eng::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

class PageLayerTest : public testing::Test {
protected:
    // The pictures and the search path come before the first page, because that page already
    // starts reading its curtain ahead. Input is switched on last, so a dispatcher left disabled
    // by a switch that was cut short cannot carry over into this test.
    void SetUp() override {
        _folder = testing_support::scratchDir(std::string("page_layer_") +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        page_layer_test::writeCurtainPictures(_folder);
        eng::FileUtils::getInstance()->setSearchPaths({_folder});
        useWindow(1280, 800);
        dispatcher()->setEnabled(true);
    }

    // The probes go first: their callbacks hold a pointer to this fixture, while the dispatcher
    // belongs to the Director and can outlast it. Tests that never called addProbes come through
    // here with both pointers still empty.
    void TearDown() override {
        removeProbes();
        _app.reset();
        dispatcher()->setEnabled(true);
    }

    void useWindow(int width, int height) {
        // The old harness must be gone before the next is built. A plain assignment would
        // construct the new one first and so have two alive at once.
        _app.reset();
        _app = std::make_unique<testing_support::AppHarness>(width, height);
    }

    // Runs a page of the type as the first scene, without a curtain; input is back after one frame.
    ProbePage* start(int sceneType) {
        _app->runScene(_game.getScene(sceneType, false));
        return runningPage();
    }

    void step(int frames) { _app->stepFrames(frames); }

    // Frames until every picture read ahead is up (the worker takes real time), at most 30 s.
    void stepUntilReadAheadIsUp() {
        // The deadline turns a stuck worker into a failed expectation in the test instead of an
        // endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (eng::TexturePreloader::shared().getPendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            step(1);
            std::this_thread::yield();
        }
    }

    // The main thread's part of reading ahead, without a frame going by, until every picture is up (at most 30 s).
    static void waitForReadAhead() {
        eng::TexturePreloader& preloader = eng::TexturePreloader::shared();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (preloader.getPendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            // Calling update directly, instead of stepping, lets pictures arrive while the curtain
            // stays exactly where it was.
            preloader.update(std::chrono::steady_clock::duration::zero());
            std::this_thread::yield();
        }
    }

    // The page of the running scene; null while a transition scene runs.
    ProbePage* runningPage() const {
        eng::Scene* scene = director()->getRunningScene();
        // ProbeGame gives each scene one child, the page, so any other count means something else
        // is running.
        if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<ProbePage*>(scene->getChildren()[0]);
    }

    // Finds a curtain half by its z order among the page's direct children. Null means that no
    // such child exists, or that it is not a sprite; several tests use this to show that the
    // curtain is gone or was never built.
    static eng::Sprite* curtainHalf(eng::Node* page, int zOrder) {
        for (eng::Node* child : page->getChildren()) {
            if (child->getLocalZOrder() == zOrder) return dynamic_cast<eng::Sprite*>(child);
        }
        return nullptr;
    }

    // A finger down and up within one frame, at window pixels from the top-left.
    void tap(float x, float y) {
        _app->touchDown(0, x, y);
        _app->touchUp(0, x, y);
    }

    void backKey() { _app->keyBack(); }

    // Listeners before every page that count what the dispatcher delivers, claiming nothing.
    void addProbes() {
        _touchProbe = eng::EventListenerTouchOneByOne::create();
        _touchProbe->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++_deliveredTouches;
            // Returning false leaves the touch unclaimed, so it still travels on to the page. One
            // tap can therefore be counted both here and by the page.
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(_touchProbe.get(), -10);
        _keyProbe = eng::EventListenerKeyboard::create();
        _keyProbe->onKeyReleased = [this](eng::KeyCode, eng::Event*) { ++_deliveredKeys; };
        dispatcher()->addEventListenerWithFixedPriority(_keyProbe.get(), -10);
    }

    void removeProbes() {
        dispatcher()->removeEventListener(_touchProbe.get());
        dispatcher()->removeEventListener(_keyProbe.get());
    }

    std::string _folder;
    std::unique_ptr<testing_support::AppHarness> _app;
    // TearDown destroys the harness while this member still exists, so the game outlives the
    // scenes it built.
    page_layer_test::ProbeGame _game;
    eng::RefPtr<eng::EventListenerTouchOneByOne> _touchProbe;
    eng::RefPtr<eng::EventListenerKeyboard> _keyProbe;
    int _deliveredTouches = 0;
    int _deliveredKeys = 0;
};

TEST_F(PageLayerTest, CurtainClosesInOneSecondThenTheNewPageOpensItAndInputComesBackOnce) {
    ProbePage* first = start(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(dispatcher()->isEnabled());
    ASSERT_TRUE(first->isKeyBackButtonEnabled());
    EXPECT_EQ(first->inputReturns, 1);

    first->runScene(1, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    // Input goes off inside the runScene call itself, before a single frame has passed.
    EXPECT_FALSE(dispatcher()->isEnabled());
    EXPECT_FALSE(first->isKeyBackButtonEnabled());

    int switchFrame = 0;
    int inputBackFrame = 0;
    int inputReturns = 0;
    bool wasEnabled = false;
    // The 180 frames run 59 past the expected return of input at frame 121, so a second return
    // would be seen and counted. Counting only the changes from off to on makes even a short
    // flicker show up as an extra return.
    for (int frame = 1; frame <= 180; ++frame) {
        step(1);
        ProbePage* page = runningPage();
        if (switchFrame == 0 && page != nullptr && page->sceneType() == 1) switchFrame = frame;
        bool enabled = dispatcher()->isEnabled();
        if (enabled && !wasEnabled) {
            ++inputReturns;
            inputBackFrame = frame;
        }
        wasEnabled = enabled;
    }
    // 0.01 s to the start point and 1.0 s across; then 1.0 s for the new page to open it.
    EXPECT_EQ(switchFrame, 61);
    // Closing takes 1.01 s, which is 60.6 frames, so the switch falls on frame 61. Opening takes
    // 60 frames more, and 61 + 60 gives 121.
    EXPECT_EQ(inputBackFrame, 121);
    EXPECT_EQ(inputReturns, 1);
    ProbePage* second = runningPage();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->inputReturns, 1);
    EXPECT_TRUE(second->isKeyBackButtonEnabled());
    // The halves must leave the page once it is open, or they would stay behind as its children.
    EXPECT_EQ(curtainHalf(second, TARVO_PageLayer::kCurtainZOrderA), nullptr);
    EXPECT_EQ(curtainHalf(second, TARVO_PageLayer::kCurtainZOrderB), nullptr);
}

TEST_F(PageLayerTest, EverySwitchTheFirstTooReadsAheadThePicturesItsPageDeclares) {
    std::vector<uint8_t> pixels(8 * 8 * 4, 120);
    eng::Image picture;
    ASSERT_TRUE(picture.initWithRawData(pixels.data(), pixels.size(), 8, 8, true));
    ASSERT_TRUE(picture.saveToFile(_folder + "/" + page_layer_test::kPagePicture));
    eng::TexturePreloader& preloader = eng::TexturePreloader::shared();
    eng::TextureCache* cache = eng::TextureCache::getInstance();

    start(0);
    // Lets the first page's own reading, the two curtain pictures, finish first. Otherwise the
    // count of 1 below would include them.
    stepUntilReadAheadIsUp();
    // The second trip shows that a picture released on the way home is read ahead again and not
    // just the first time.
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip + 1));
        runningPage()->runScene(page_layer_test::kPictureType, true, TARVO_PageLayer::TRANSITION_CURTAIN);
        EXPECT_EQ(preloader.getPendingCount(), 1u) << "read while the curtain closes";
        EXPECT_EQ(cache->getTextureForKey(page_layer_test::kPagePicture), nullptr) << "not on the main thread";
        waitForReadAhead();
        EXPECT_NE(cache->getTextureForKey(page_layer_test::kPagePicture), nullptr);
        // A whole curtain takes 121 frames, so 150 leave the new page open with its input back.
        step(150);
        ASSERT_NE(runningPage(), nullptr);
        EXPECT_EQ(runningPage()->sceneType(), page_layer_test::kPictureType);
        runningPage()->runScene(0, true, TARVO_PageLayer::TRANSITION_CURTAIN);
        step(150);
        // An assertion, not an expectation: the next trip proves nothing if the picture is still
        // cached when it starts.
        ASSERT_EQ(cache->getTextureForKey(page_layer_test::kPagePicture), nullptr) << "the switch home let it go";
    }
}

TEST_F(PageLayerTest, TheFirstPageHasTheCurtainReadForItsFirstSwitch) {
    start(0);
    // The two are the halves of the curtain, A and B. Type 0 declares no pictures of its own, so
    // nothing else is pending.
    EXPECT_EQ(eng::TexturePreloader::shared().getPendingCount(), 2u);
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("TransazioneA_16_10.jpg"), nullptr)
        << "nothing is read on the main thread";
    stepUntilReadAheadIsUp();
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey("TransazioneA_16_10.jpg"), nullptr);
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey("TransazioneB_16_10.png"), nullptr);
}

TEST_F(PageLayerTest, NoTouchOrBackKeyReachesAnyPageWhileTheCurtainRuns) {
    eng::RefPtr<ProbePage> first = start(0);  // kept to read its counts after it is gone from the screen
    addProbes();
    // The target is type 2 because the back key leads home, to type 0. A key that slipped through
    // would then end on a different page and be noticed.
    first->runScene(2, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    int frames = 0;
    // Tries a tap and a back key in each frame until input returns. The limit of 300 frames is
    // well beyond the 121 a curtain needs, so reaching it means that input never came back.
    while (!dispatcher()->isEnabled() && frames < 300) {
        tap(640, 400);
        backKey();
        step(1);
        ++frames;
    }
    ASSERT_LT(frames, 300);
    EXPECT_EQ(_deliveredTouches, 0);
    EXPECT_EQ(_deliveredKeys, 0);
    EXPECT_EQ(first->touches, 0);
    ProbePage* second = runningPage();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sceneType(), 2) << "a back key during the curtain must not start a second switch";
    EXPECT_EQ(second->touches, 0);
    EXPECT_EQ(second->keys, 0);

    // The same tap now arrives once at the probe and once at the page, which shows that the zeros
    // above came from the disabled dispatcher and not from a probe that hears nothing.
    tap(640, 400);
    EXPECT_EQ(_deliveredTouches, 1);
    EXPECT_EQ(second->touches, 1);
}

// Works through one window for each picture suffix and checks the file chosen, the stretch, and
// where both halves stand before and after closing.
TEST_F(PageLayerTest, CurtainGeometryFollowsTheScreenShape) {
    struct Case {
        int width;
        int height;
        const char* suffix;
        float referenceWidth;
        float referenceHeight;
    };
    const Case cases[] = {
        {1024, 768, "_4_3", 1024, 768},
        {1280, 800, "_16_10", 960, 640},
        {1920, 1080, "_16_9", 1136, 640},
        {2160, 1080, "_18_9", 2048, 976},
    };
    const float h = page_layer_test::kCurtainPictureHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        useWindow(c.width, c.height);
        ProbePage* page = start(0);
        page->runScene(1, true, TARVO_PageLayer::TRANSITION_CURTAIN);
        // Kept, since they go with the page when the scene switches.
        eng::RefPtr<eng::Sprite> a = curtainHalf(page, TARVO_PageLayer::kCurtainZOrderA);
        eng::RefPtr<eng::Sprite> b = curtainHalf(page, TARVO_PageLayer::kCurtainZOrderB);
        ASSERT_TRUE(a);
        ASSERT_TRUE(b);
        EXPECT_EQ(a->getTexture()->getFilePath(), _folder + "/TransazioneA" + c.suffix + ".jpg");
        EXPECT_EQ(b->getTexture()->getFilePath(), _folder + "/TransazioneB" + c.suffix + ".png");

        // The picture is first scaled from its own height to the reference height, then by window
        // width over reference width. For 1280x800 that is 1280 / 960 * 640 / 100 = 8.53 across,
        // against 800 / 100 = 8 upwards, so the two scales may differ.
        const float scaleX = (c.width / c.referenceWidth) * (c.referenceHeight / h);
        const float scaleY = c.height / h;
        for (eng::Sprite* half : {a.get(), b.get()}) {
            EXPECT_FLOAT_EQ(half->getScaleX(), scaleX);
            EXPECT_FLOAT_EQ(half->getScaleY(), scaleY);
        }
        // A hangs from its bottom right corner and B from its bottom left one. With A at x = 0 and
        // B at the window's width, both lie wholly outside the screen and touch its edges.
        EXPECT_EQ(a->getAnchorPoint(), eng::Vec2(1, 0));
        EXPECT_EQ(b->getAnchorPoint(), eng::Vec2(0, 0));
        EXPECT_EQ(a->getPosition(), eng::Vec2(0, 0)) << "just off the left edge";
        EXPECT_EQ(b->getPosition(), eng::Vec2(static_cast<float>(c.width), 0)) << "just off the right edge";

        const float widthA = a->getBoundingBox().size.width;
        const float widthB = b->getBoundingBox().size.width;
        // At 1024x768 a half is 74 pixels wide in its file and scaled by 7.68, which gives 568.32.
        // Two of them make 1136.64 against 1024, an overlap of 112.64 that leaves no gap in the
        // middle.
        EXPECT_GT(widthA + widthB, c.width) << "the closed halves overlap in the middle";
        step(61);
        // Closed means that A's left edge is on the window's left edge and B's right edge on the
        // right one. For 1024x768, A ends at x = 568.32 and B at 1024 - 568.32 = 455.68.
        EXPECT_FLOAT_EQ(a->getPositionX(), widthA);
        EXPECT_FLOAT_EQ(b->getPositionX(), c.width - widthB);
    }
}

TEST_F(PageLayerTest, NewPageOpensTheCurtainFromClosedToTheEdges) {
    start(0)->runScene(1, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    step(61);
    ProbePage* second = runningPage();
    ASSERT_NE(second, nullptr);
    // These are the new page's own sprites, not those of the page that closed the curtain. They
    // have to start in the closed position, or the picture would jump at the switch.
    eng::Sprite* a = curtainHalf(second, TARVO_PageLayer::kCurtainZOrderA);
    eng::Sprite* b = curtainHalf(second, TARVO_PageLayer::kCurtainZOrderB);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(a->getPositionX(), a->getBoundingBox().size.width);
    EXPECT_FLOAT_EQ(b->getPositionX(), 1280 - b->getBoundingBox().size.width);
    step(48);  // B opens in 0.8 s
    // 48 frames are 0.8 s. B is already off the right edge while A is still on its way, so the
    // halves do not finish together.
    EXPECT_FLOAT_EQ(b->getPositionX(), 1280);
    EXPECT_GT(a->getPositionX(), 0);
}

TEST_F(PageLayerTest, CurtainPlaysItsClosingSoundThenItsOpeningSound) {
    // WAV data under the asset names: the decoder goes by content, not by extension.
    audio_test::writeSineWav(_folder + "/sound_transition_in.mp3", 3.0);
    // Three seconds each, so the closing sound, begun at the start, is still listed when the
    // opening one joins it a little over a second later.
    audio_test::writeSineWav(_folder + "/sound_transition_out.mp3", 3.0);
    // Effects of earlier tests in the same process may still be listed.
    TARVO_AudioEngine::sharedInstance()->stopAllEffects();
    // Held by reference, so that the sizes read below follow the engine's list as effects join it.
    const std::vector<int>& effects = TARVO_AudioEngine::sharedInstance()->getEffectIds();
    start(0)->runScene(1, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    EXPECT_EQ(effects.size(), 1u);
    // Frame 60 is the last one before the switch, so no second sound may have started yet.
    step(60);
    EXPECT_EQ(effects.size(), 1u);
    step(1);
    EXPECT_EQ(effects.size(), 2u) << "the new page opens the curtain with its sound";
    TARVO_AudioEngine::sharedInstance()->stopAllEffects();
}

TEST_F(PageLayerTest, BackKeyLeadsToTheMainMenuBehindTheCurtain) {
    ProbePage* page = start(2);
    // ProbePage counts the key and passes it to the base class, which asks the game for its home
    // type and starts the curtain at once.
    backKey();
    EXPECT_EQ(page->keys, 1);
    EXPECT_FALSE(dispatcher()->isEnabled());
    EXPECT_NE(curtainHalf(page, TARVO_PageLayer::kCurtainZOrderA), nullptr);
    // 61 frames to close and 60 to open, after which the home page must have its input back.
    step(121);
    ProbePage* home = runningPage();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->sceneType(), page_layer_test::kHomeType);
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(PageLayerTest, OtherKeysAreIgnored) {
    ProbePage* page = start(2);
    dispatcher()->dispatchKey(eng::KeyCode::kMenu, true);
    dispatcher()->dispatchKey(eng::KeyCode::kMenu, false);
    // The press and the release count as one, because the probe counts releases only. The key did
    // reach the page, so it is the base class that leaves it alone.
    EXPECT_EQ(page->keys, 1);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_EQ(curtainHalf(page, TARVO_PageLayer::kCurtainZOrderA), nullptr);
}

TEST_F(PageLayerTest, EnableSingleTouchTwiceRegistersOneListener) {
    ProbePage* page = start(0);  // its init enabled single touch without swallowing
    // The repeated calls use both dispatch modes. The listener does not swallow touches, so a
    // second one would hear the same tap and raise the count above 1.
    page->enableSingleTouch(TARVO_Layer::DISPATCH_SCENE_GRAPH);
    page->enableSingleTouch(TARVO_Layer::DISPATCH_FIXED);
    tap(10, 10);
    EXPECT_EQ(page->touches, 1);
}

TEST_F(PageLayerTest, EngineTransitionsReplaceTheSceneAndGiveInputBackWhenTheyEnd) {
    struct Case {
        TARVO_PageLayer::TransitionTypes transition;
        float seconds;
        bool (*isExpectedKind)(eng::Scene*);
    };
    // Shared by the four cases that end in a flip. It captures nothing, as a lambda must to
    // convert to the plain function pointer in Case.
    auto flip = [](eng::Scene* s) { return dynamic_cast<eng::TransitionFlipAngular*>(s) != nullptr; };
    // Values 4 and 5 are cast from plain numbers and are expected to behave like the quick flip:
    // the same kind of transition, 0.1 s long.
    const Case cases[] = {
        {TARVO_PageLayer::TRANSITION_QUICK_FLIP, 0.1f, flip},
        {TARVO_PageLayer::TRANSITION_FLIP, 0.5f, flip},
        {TARVO_PageLayer::TRANSITION_ROTOZOOM, 0.5f,
         [](eng::Scene* s) { return dynamic_cast<eng::TransitionRotoZoom*>(s) != nullptr; }},
        {static_cast<TARVO_PageLayer::TransitionTypes>(4), 0.1f, flip},
        {static_cast<TARVO_PageLayer::TransitionTypes>(5), 0.1f, flip},
        {TARVO_PageLayer::TRANSITION_SLIDE_LEFT, 1.5f,
         [](eng::Scene* s) { return dynamic_cast<eng::TransitionSlideInL*>(s) != nullptr; }},
        {TARVO_PageLayer::TRANSITION_SLIDE_RIGHT, 1.5f,
         [](eng::Scene* s) { return dynamic_cast<eng::TransitionSlideInR*>(s) != nullptr; }},
        {TARVO_PageLayer::TRANSITION_SLIDE_BOTTOM, 1.5f,
         [](eng::Scene* s) { return dynamic_cast<eng::TransitionSlideInB*>(s) != nullptr; }},
        {TARVO_PageLayer::TRANSITION_SLIDE_TOP, 1.5f,
         [](eng::Scene* s) { return dynamic_cast<eng::TransitionSlideInT*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.transition));
        ProbePage* page = start(0);
        page->runScene(1, true, c.transition);
        EXPECT_FALSE(dispatcher()->isEnabled());
        EXPECT_EQ(curtainHalf(page, TARVO_PageLayer::kCurtainZOrderA), nullptr);
        // The replacement takes effect with the next frame; until then the old page's scene is
        // still the running one.
        step(1);
        auto* transition = dynamic_cast<eng::TransitionScene*>(director()->getRunningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(c.isExpectedKind(transition));
        EXPECT_FLOAT_EQ(transition->getDuration(), c.seconds);
        // During the transition runningPage() returns null, so the new page is taken from the
        // incoming scene. The pointer is compared again at the end to show that this very page
        // stays.
        auto* incoming = dynamic_cast<ProbePage*>(transition->getInScene()->getChildren()[0]);
        ASSERT_NE(incoming, nullptr);
        EXPECT_FALSE(incoming->getEnablePageLayerAnimationOnEnter()) << "an engine transition needs no curtain";

        int frames = 0;
        while (!dispatcher()->isEnabled() && frames < 200) {
            step(1);
            ++frames;
        }
        // The tolerance of 2.5 frames covers the frame stepped before the loop and rounding at the
        // end. For 0.1 s, which is 6 frames, counts from 4 to 8 pass.
        EXPECT_NEAR(frames / 60.0f, c.seconds, 2.5f / 60);
        ASSERT_EQ(runningPage(), incoming);
        EXPECT_EQ(incoming->inputReturns, 1);
        EXPECT_TRUE(incoming->isKeyBackButtonEnabled());
    }
}

TEST_F(PageLayerTest, WithoutCurtainPicturesThePageSwitchesAtOnce) {
    // Points to a folder without pictures before the first page is built, since that page already
    // looks for the curtain.
    eng::FileUtils::getInstance()->setSearchPaths({testing_support::scratchDir("page_layer_no_pictures")});
    start(0)->runScene(1, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    // One frame is enough here, where a curtain would need 61.
    step(1);
    ProbePage* second = runningPage();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sceneType(), 1);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_EQ(second->inputReturns, 1);
}

TEST_F(PageLayerTest, SceneTypeWithoutSceneKeepsThePageAndGivesInputBack) {
    ProbePage* page = start(0);
    // The valid types are 0 to 2, so kSceneTypes is the first one for which ProbeGame returns
    // null.
    page->runScene(page_layer_test::kSceneTypes, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    // The curtain closes in full before the missing scene is noticed, so the page must then take
    // both halves away and turn input on again itself.
    step(61);
    EXPECT_EQ(runningPage(), page);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_TRUE(page->isKeyBackButtonEnabled());
    EXPECT_EQ(curtainHalf(page, TARVO_PageLayer::kCurtainZOrderA), nullptr);
    EXPECT_EQ(curtainHalf(page, TARVO_PageLayer::kCurtainZOrderB), nullptr);

    page->runScene(page_layer_test::kSceneTypes, false, TARVO_PageLayer::TRANSITION_FLIP);
    step(1);
    EXPECT_EQ(runningPage(), page);
    EXPECT_TRUE(dispatcher()->isEnabled());
}

TEST_F(PageLayerTest, ChildPanelKeepsTheBackKeyOffWhenInputComesBack) {
    ProbePage* page = start(0);
    page->setDisabledKeyBackFromChild(true);
    // A switch that fails gives input back to the same page, so its flag can be checked there
    // without a new page coming in. Touches return while the back key stays off.
    page->runScene(page_layer_test::kSceneTypes, true, TARVO_PageLayer::TRANSITION_CURTAIN);
    step(61);
    EXPECT_TRUE(dispatcher()->isEnabled());
    EXPECT_FALSE(page->isKeyBackButtonEnabled());
}

TEST_F(PageLayerTest, PagesHearTheApplicationNotificationsWhileTheyLive) {
    ProbePage* page = start(0);
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_EnterForeground, page);
    EXPECT_EQ(page->foregrounds, 1);
    director()->end();
    step(1);  // the page is gone with its scene
    // The check is that both posts return normally: a page still registered as an observer would
    // be called here after its deletion.
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_EnterForeground, nullptr);
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_EnterBackground, nullptr);
}

TEST(LayerAspectRatio, FileNamesFollowTheLongerOverTheShorterSide) {
    struct Case {
        float width;
        float height;
        const char* name;
    };
    // The sizes sit on both sides of each limit: 1.449 is still 4_3 and 1.45 is 16_10, 1.69 is
    // 16_9, and 1.919 is still 16_9 while 1.92 is 18_9. The upright 800x1280 gives 1.6, just like
    // 1280x800.
    const Case cases[] = {
        {1024, 768, "x_4_3.png"},     {1449, 1000, "x_4_3.png"},    {1450, 1000, "x_16_10.png"},
        {1280, 800, "x_16_10.png"},   {800, 1280, "x_16_10.png"},   {1690, 1000, "x_16_9.png"},
        {1920, 1080, "x_16_9.png"},   {1919, 1000, "x_16_9.png"},   {1920, 1000, "x_18_9.png"},
        {2160, 1080, "x_18_9.png"},
    };
    // The size belongs to the shared Director, so it is put back at the end. The loop uses
    // expectations, which do not leave the test early, so that line is reached after a mismatch
    // too.
    eng::Size saved = director()->getWinSize();
    for (const Case& c : cases) {
        director()->setWinSize(eng::Size(c.width, c.height));
        EXPECT_EQ(TARVO_Layer::getAspectRatioFileName("x", "png"), c.name) << c.width << "x" << c.height;
    }
    director()->setWinSize(saved);
}

}  // namespace
