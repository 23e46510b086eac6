/*
 * These tests run the game's menu scene in a headless-style harness, stepping frames by hand and
 * checking states, positions, sounds and started scenes. The fixture puts the wanted page state on
 * the game manager, builds a menu from it, and then advances time, taps or calls the button
 * handlers. Several tests depend on how long slides take, so the times passed to advance are
 * chosen against the durations in the first test. The game manager, director and settings store
 * are shared singletons, which is why setup and teardown put back what the tests change. Layout
 * tests repeat the same checks over windows of several shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TARVO/engagement/TARVO_Store_Panel.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/touch/TARVO_Button.h"
#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/memory/MemoryScene.h"
#include "game/menu/MenuScene.h"
#include "game/music/MusicScene.h"
#include "game/paint/PaintScene.h"
#include "game/stickers/StickersScene.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/SoundLog.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/RecordingBridge.h"

namespace {

// Tests count whole frames, and this length turns a count into seconds, so it has to be the step
// the harness itself uses.
constexpr double kFrame = testing_support::AppHarness::kFrameSeconds;
// Frames of slack when an animation's end is measured: the next state's animation starts a frame after.
constexpr double kSlack = 2.5 * kFrame;

GameManager* game() { return GameManager::sharedInstance(); }
eng::Director* director() { return eng::Director::getInstance(); }

// Counts the popup requests that the popup scheduler will answer.
class CountingMenu : public MenuScene {
public:
    // Starts at zero for each menu built, so a test compares it with the number of pages that menu
    // has brought in.
    int popupRequests = 0;

protected:
    // Does not call the base version, so a request leaves nothing on the page that could take taps
    // or disturb a child count.
    void requestPopup() override { ++popupRequests; }
};

// Shows the picture as the house-ad manager's current ad.
class AdMenu : public CountingMenu {
public:
    // Keeps the pointer and not a copy of the text, so the name must outlive the menu; a string
    // literal does.
    explicit AdMenu(const char* picture) : _picture(picture) {}

protected:
    // Makes a new sprite on each call and notes the scale asked for, so the length of drawnScales
    // is also the number of ads created.
    eng::Sprite* createAdImage(float drawnScale) override {
        drawnScales.push_back(drawnScale);
        return eng::Sprite::create(_picture);
    }

public:
    std::vector<float> drawnScales;

private:
    const char* _picture;
};

// Owns the app harness, the scratch folder and the window size for one test, and holds the helpers
// that find nodes, measure them and tap them.
class MenuSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder carries the running test's name, so the settings file of one test is not the
        // one another test reads.
        _folder = testing_support::scratchDir(std::string("menu_") +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::FileUtils::getInstance()->setSearchPaths({std::string(PEBBLETON_ASSETS_DIR), _folder});
        // The settings path and the player count are in place before useWindow builds the app, so
        // the app and any menu start from them.
        eng::KeyValueStore::setSharedFilePath(_folder + "/settings.xml");
        game()->setMemory_nop(1);
        useWindow(1024, 768);
    }

    void TearDown() override {
        // The app goes first, while the singletons still hold the test's values. The lines after
        // it restore state that outlives the fixture and would otherwise reach the next test.
        _app.reset();
        director()->setDrawMode(eng::Director::DrawMode::kEveryFrame);
        game()->setMemory_nop(1);
        game()->setMemory_difficulty(0);
        game()->setKey(0);
    }

    void useWindow(int width, int height) {
        // The old harness is destroyed before the new one is made. With the assignment alone,
        // make_unique would build the second harness while the first was still alive.
        _app.reset();
        _app = std::make_unique<testing_support::AppHarness>(width, height);
        // Kept for middleOf, which needs the height to flip y, and for tests that compare
        // positions with the width.
        _window = eng::Size(static_cast<float>(width), static_cast<float>(height));
        // Nothing here looks at pixels: frames are stepped without drawing them.
        director()->setDrawMode(eng::Director::DrawMode::kWhenAsked);
    }

    // A menu entering in the state, as the scene manager builds it, without the curtain.
    CountingMenu* start(enMenuPageState state) {
        // The state is set before the menu is constructed, because the menu takes its entering
        // page from the game manager.
        game()->setMenuState(state);
        auto* menu = eng::initAndAutorelease(new CountingMenu());
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(menu);
        // Has to come before runScene, as the setting concerns what happens when the menu enters.
        menu->setEnablePageLayerAnimationOnEnter(false);
        _app->runScene(scene);
        return menu;
    }

    // A menu settled on the idle page of the state it entered in.
    CountingMenu* startIdle(enMenuPageState state) {
        CountingMenu* menu = start(state);
        // The longest slide in is the Paint page's, expected at 2.38 s, so 2.5 s settles every
        // page. A slower page would need a longer wait here.
        _app->advance(2.5);
        return menu;
    }

    // Frames run while the menu stays in the state, in seconds.
    double secondsIn(MenuScene* menu, enMenuPageState state) {
        int frames = 0;
        // The cap keeps a menu stuck in one state from hanging the run. The time returned is then
        // 600 frames long, which fails the caller's comparison.
        while (menu->getMenuState() == state && frames < 600) {
            _app->stepFrames(1);
            ++frames;
        }
        return frames * kFrame;
    }

    template <typename Page>
    static Page* runningPage() {
        // Returns null when no scene runs, when the scene has no child or more than one, or when
        // its child is of another type. Callers can therefore use a null result as proof that the
        // expected page is not there.
        eng::Scene* scene = director()->getRunningScene();
        if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<Page*>(scene->getChildren()[0]);
    }

    // The middle of the node as it stands, in window pixels from the top-left.
    eng::Vec2 middleOf(eng::Node* node) const {
        // A bounding box is given in the parent's space, so the parent does the conversion and the
        // node must have one.
        eng::Rect box = node->getBoundingBox();
        eng::Vec2 middle = node->getParent()->convertToWorldSpace(
            eng::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        // World y grows upwards while touches count from the top, so y is flipped: in a window 768
        // high, a world y of 700 becomes 68.
        return eng::Vec2(middle.x, _window.height - middle.y);
    }

    void tapOn(eng::Node* node) {
        // The place is worked out at the moment of the tap, so on a moving node it is where the
        // node stands in that frame.
        const eng::Vec2 middle = middleOf(node);
        _app->tap(middle.x, middle.y);
    }

    // The world rectangle of a node.
    static eng::Rect worldBox(eng::Node* node) {
        // Both corners are converted, not just the origin, so the scale of the parents is part of
        // the result. A child 100 wide in a parent scaled to 0.5 comes out 50 wide. The result
        // holds for nodes whose parents are not rotated.
        eng::Rect box = node->getBoundingBox();
        eng::Vec2 origin = node->getParent()->convertToWorldSpace(box.origin);
        eng::Vec2 corner = node->getParent()->convertToWorldSpace(
            eng::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height));
        return eng::Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
    }

    static std::vector<TARVO_Button*> buttonsOf(eng::Node* bar) {
        std::vector<TARVO_Button*> buttons;
        // Looks at direct children only, keeps their order and skips children of other types, so a
        // size check on the result counts buttons alone.
        for (eng::Node* child : bar->getChildren()) {
            if (auto* button = dynamic_cast<TARVO_Button*>(child)) buttons.push_back(button);
        }
        return buttons;
    }

    static TARVO_Button* buttonOf(eng::Node* bar, const std::string& image) {
        // Gives the first button with that image, or null when the bar has none.
        for (TARVO_Button* button : buttonsOf(bar)) {
            if (button->getfilename() == image) return button;
        }
        return nullptr;
    }

    std::string _folder;
    // Declared before _app, so it is constructed earlier and destroyed later than the harness.
    testing_support::RecordingBridge _bridge;
    std::unique_ptr<testing_support::AppHarness> _app;
    eng::Size _window;
};

// Walks one menu through each page and back, measuring how long it stays in each state. The
// duration of a state is the number of frames until getMenuState changes.
TEST_F(MenuSceneTest, EveryStateAnimatesForItsTimeAndThenSettles) {
    // One press and what follows it: the leaving state, the entering state and the idle state,
    // with the expected seconds for the two that animate.
    struct Step {
        const char* name;
        std::function<void(MenuScene*)> press;
        enMenuPageState out;
        double outSeconds;
        enMenuPageState in;
        double inSeconds;
        enMenuPageState idle;
    };
    auto back = [](MenuScene* menu) { menu->btnBackPressed(nullptr); };
    // The order matters, as each step starts from the idle page where the one before ended. A
    // page's step must be followed by its way back, or the next main page button is pressed on the
    // wrong page.
    const Step steps[] = {
        {"memory", [](MenuScene* m) { m->btnMemoryMenuPressed(nullptr); }, MENU_MAIN_OUT, 1.12, MENU_MEMORY_IN, 1.38,
         MENU_MEMORY},
        {"memory back", back, MENU_MEMORY_OUT, 1.04, MENU_MAIN_IN, 1.5, MENU_MAIN},
        {"stickers", [](MenuScene* m) { m->btnStickersMenuPressed(nullptr); }, MENU_MAIN_OUT, 1.12, MENU_STICKERS_IN,
         1.3, MENU_STICKERS},
        {"stickers back", back, MENU_STICKERS_OUT, 1.62, MENU_MAIN_IN, 1.5, MENU_MAIN},
        {"paint", [](MenuScene* m) { m->btnPaintMenuPressed(nullptr); }, MENU_MAIN_OUT, 1.12, MENU_PAINT_IN, 2.38,
         MENU_PAINT},
        {"paint back", back, MENU_PAINT_OUT, 1.62, MENU_MAIN_IN, 1.5, MENU_MAIN},
    };
    CountingMenu* menu = start(MENU_MAIN_IN);
    EXPECT_TRUE(menu->isAnimating());
    EXPECT_NEAR(secondsIn(menu, MENU_MAIN_IN), 1.5, kSlack);
    EXPECT_EQ(menu->getMenuState(), MENU_MAIN);
    EXPECT_FALSE(menu->isAnimating());
    // The main page has already come in once, so the count starts at 1. Each of the six steps adds
    // one, which gives 7 at the end.
    int popups = 1;
    EXPECT_EQ(menu->popupRequests, popups);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.press(menu);
        EXPECT_TRUE(menu->isAnimating());
        // Measuring starts right after the press, so this also fails if the press did not change
        // the state at once: the loop would then run no frames and return 0.
        EXPECT_NEAR(secondsIn(menu, step.out), step.outSeconds, kSlack);
        EXPECT_EQ(menu->getMenuState(), step.in);
        EXPECT_EQ(menu->popupRequests, popups) << "no popup while leaving";
        EXPECT_NEAR(secondsIn(menu, step.in), step.inSeconds, kSlack);
        EXPECT_EQ(menu->getMenuState(), step.idle);
        // The game manager's copy must follow the menu's own state, as the next menu built starts
        // from it.
        EXPECT_EQ(game()->getMenuState(), step.idle);
        EXPECT_EQ(menu->popupRequests, ++popups) << "one popup request after each page came in";
    }
    menu->btnInfoPressed(nullptr);
    // The settings press animates nothing, so two frames are enough for the menu to be back on its
    // main page.
    _app->stepFrames(2);
    EXPECT_EQ(menu->getMenuState(), MENU_MAIN) << "the settings state ends at once";
    EXPECT_EQ(menu->popupRequests, popups);
}

// Each page sliding out and each sliding in plays the in-out sound at its start, the Stickers page's slide out
// half a second late; opening the settings plays none.
TEST_F(MenuSceneTest, EveryPageSlidePlaysTheInOutSoundAndTheSettingsStateNone) {
    using Sounds = std::vector<std::string>;
    const Sounds outAndIn = {"menumain_inout.mp3", "menumain_inout.mp3"};
    // Made before the menu starts, so that the first page's sound is in the log too.
    testing_support::SoundLog sounds;
    CountingMenu* menu = start(MENU_MAIN_IN);
    // Frames until the menu rests on the idle page (and has run its check of it), each frame's new sounds
    // picked up.
    auto settle = [&](enMenuPageState idle, double atMost) {
        // The limit is in seconds and the loop counts sixty frames for each, so 3 allows 180
        // frames. Both conditions are needed, since the state can still be an old idle one or the
        // page still moving.
        for (int frame = 0; frame < atMost * 60 && (menu->isAnimating() || menu->getMenuState() != idle); ++frame) {
            sounds.collect();
            _app->stepFrames(1);
        }
        _app->stepFrames(1);
        sounds.collect();
    };
    settle(MENU_MAIN, 3);
    EXPECT_EQ(sounds.take(), Sounds{"menumain_inout.mp3"}) << "the main page came in";
    const struct {
        const char* name;
        std::function<void(MenuScene*)> press;
        enMenuPageState idle;
    } steps[] = {
        {"memory", [](MenuScene* m) { m->btnMemoryMenuPressed(nullptr); }, MENU_MEMORY},
        {"memory back", [](MenuScene* m) { m->btnBackPressed(nullptr); }, MENU_MAIN},
        {"stickers", [](MenuScene* m) { m->btnStickersMenuPressed(nullptr); }, MENU_STICKERS},
        {"paint from stickers", nullptr, MENU_MAIN},
        {"paint", [](MenuScene* m) { m->btnPaintMenuPressed(nullptr); }, MENU_PAINT},
        {"paint back", [](MenuScene* m) { m->btnBackPressed(nullptr); }, MENU_MAIN},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A missing press marks the way back from the Stickers page, which needs its own check of
        // the silent start before the usual one.
        if (step.press == nullptr) {
            menu->btnBackPressed(nullptr);
            // 0.45 s ends just short of the half second after which the slide's sound is due.
            _app->advance(0.45);
            sounds.collect();
            EXPECT_EQ(sounds.take(), Sounds{}) << "the Stickers page's slide out waits half a second";
            settle(step.idle, 4);
            EXPECT_EQ(sounds.take(), outAndIn);
            continue;
        }
        step.press(menu);
        settle(step.idle, 4);
        EXPECT_EQ(sounds.take(), outAndIn);
    }
    menu->btnInfoPressed(nullptr);
    settle(MENU_MAIN, 1);
    // Only the slide sound is counted, so other sounds played on opening the settings do not fail
    // the test.
    const Sounds settings = sounds.take();
    EXPECT_EQ(std::count(settings.begin(), settings.end(), "menumain_inout.mp3"), 0);
}

// endAnim gives input back a frame before the state's check runs: a press in that frame leaves once.
TEST_F(MenuSceneTest, APressInTheFrameAfterAPageCameInLeavesItOnce) {
    testing_support::SoundLog sounds;
    CountingMenu* menu = start(MENU_MAIN_IN);
    eng::Node* memory = menu->getChildByName("menumainsx1");
    ASSERT_NE(memory, nullptr);
    // Stops on the first frame in which the menu no longer animates. One frame more and the
    // state's check would have run, and the case under test would be missed.
    for (int frame = 0; frame < 180 && menu->isAnimating(); ++frame) _app->stepFrames(1);
    ASSERT_EQ(menu->getMenuState(), MENU_MAIN);
    sounds.collect();
    // Drops the sounds of the page coming in, so the later count covers only what the press
    // caused.
    sounds.take();
    const eng::Vec2 middle = middleOf(memory);
    // Down and up come with no frame stepped between them, so the whole press falls inside that
    // single frame.
    _app->touchDown(0, middle.x, middle.y);
    _app->touchUp(0, middle.x, middle.y);
    ASSERT_EQ(menu->getMenuState(), MENU_MAIN_OUT);
    // Runs until the Memory page is idle, collecting in each frame, so a second slide started by a
    // repeated leave would show up as a third sound.
    for (int frame = 0; frame < 300 && menu->getMenuState() != MENU_MEMORY; ++frame) {
        _app->stepFrames(1);
        sounds.collect();
    }
    EXPECT_EQ(menu->getMenuState(), MENU_MEMORY);
    const std::vector<std::string> played = sounds.take();
    EXPECT_EQ(std::count(played.begin(), played.end(), "menumain_inout.mp3"), 2)
        << "the main page's slide out and the Memory page's slide in, each once";
}

// The more-games button shows the placeholder until the main page comes in with the current ad in its place.
TEST_F(MenuSceneTest, TheMainPageComingInPutsTheCurrentAdInThePlaceholdersPlace) {
    game()->setMenuState(MENU_MEMORY_IN);
    // Built by hand rather than with start, since the test needs an AdMenu and must read the
    // placeholder before the scene runs.
    auto* menu = eng::initAndAutorelease(new AdMenu("store_icon_farmday.png"));
    ASSERT_NE(menu, nullptr);
    eng::Node* more = menu->getChildByName("moreGames");
    ASSERT_NE(more, nullptr);
    ASSERT_EQ(more->getChildrenCount(), 1u);
    auto* placeholder = dynamic_cast<eng::Sprite*>(more->getChildren()[0]);
    ASSERT_NE(placeholder, nullptr);
    // Position and scale are read now because the placeholder may be gone once the ad has taken
    // its place.
    const eng::Vec2 place = placeholder->getPosition();
    const float scale = placeholder->getScaleX();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(menu);
    menu->setEnablePageLayerAnimationOnEnter(false);
    _app->runScene(scene);
    // The Memory page needs about 1.38 s to come in, so it is idle here and the back press below
    // is accepted.
    _app->advance(2);
    EXPECT_EQ(more->getChildren()[0], placeholder) << "only the main page's coming in shows the ad";

    menu->btnBackPressed(nullptr);
    // The Memory page takes 1.04 s to leave, so this lands about 0.06 s into the main page's slide
    // in. The further 0.45 s below brings it to about 0.51 s, past the 0.4 s at which the ad
    // appears.
    _app->advance(1.1);
    ASSERT_EQ(menu->getMenuState(), MENU_MAIN_IN);
    EXPECT_EQ(more->getChildren()[0], placeholder) << "the ad comes with the button's move, 0.4 s in";
    _app->advance(0.45);
    // Still a single child: the ad replaces the placeholder and is not laid over it.
    ASSERT_EQ(more->getChildrenCount(), 1u);
    auto* ad = dynamic_cast<eng::Sprite*>(more->getChildren()[0]);
    ASSERT_NE(ad, nullptr);
    EXPECT_NE(ad, placeholder);
    EXPECT_EQ(ad->getTexture(), eng::TextureCache::getInstance()->addImage("store_icon_farmday.png"));
    EXPECT_EQ(ad->getAnchorPoint(), eng::Vec2(1, 1));
    EXPECT_EQ(ad->getPosition(), place);
    EXPECT_FLOAT_EQ(ad->getScaleX(), scale) << "at the placeholder's scale";
    ASSERT_EQ(menu->drawnScales.size(), 1u);
    // The two scales multiply because the ad is a child of the button. An ad at 0.5 in a button at
    // 0.8 is drawn at 0.4 of its size.
    EXPECT_FLOAT_EQ(menu->drawnScales[0], scale * more->getScale()) << "decoded for the window pixels it takes";
}

// A window draws only what changes: every page of the menu at rest costs no frames.
TEST_F(MenuSceneTest, EveryPageAtRestDrawsNothing) {
    for (enMenuPageState state : {MENU_MAIN_IN, MENU_MEMORY_IN, MENU_STICKERS_IN, MENU_PAINT_IN}) {
        SCOPED_TRACE(state);
        startIdle(state);
        // Counting starts 3.5 s after the page began to enter, well after the longest slide in has
        // ended.
        _app->advance(1);
        EXPECT_EQ(_app->framesDrawnIn(2), 0);
    }
}

TEST_F(MenuSceneTest, TapsDuringAnimationsReachNothingAndTapsOnAnIdlePageDo) {
    CountingMenu* menu = start(MENU_MAIN_IN);
    eng::Node* memory = menu->getChildByName("menumainsx1");
    ASSERT_NE(memory, nullptr);
    // At 1.2 s the main page is still sliding, as it needs 1.5 s. The half second after the tap
    // then lets it settle, so an accepted tap would show as a changed state.
    _app->advance(1.2);
    tapOn(memory);
    _app->advance(0.5);
    EXPECT_EQ(menu->getMenuState(), MENU_MAIN) << "the tap while the button slid in did nothing";
    tapOn(memory);
    EXPECT_EQ(menu->getMenuState(), MENU_MAIN_OUT);
    _app->advance(0.5);
    tapOn(memory);
    // These calls go straight to the handlers and bypass the input switch, so the handlers
    // themselves have to refuse while a page moves.
    menu->btnStickersMenuPressed(nullptr);
    menu->btnBackPressed(nullptr);
    // Leaving the main page and bringing in Memory take about 1.12 + 1.38 = 2.5 s, which is what
    // the two advances add up to. Slower slides would fail the check below.
    _app->advance(2);
    EXPECT_EQ(menu->getMenuState(), MENU_MEMORY) << "presses during the slide were ignored";
}

TEST_F(MenuSceneTest, LevelButtonsStartTheStickersLevelOfTheirImage) {
    CountingMenu* menu = startIdle(MENU_STICKERS_IN);
    ASSERT_EQ(menu->getMenuState(), MENU_STICKERS);
    eng::Node* bar = menu->getChildByName("stickersBar");
    ASSERT_NE(bar, nullptr);
    std::vector<TARVO_Button*> levels = buttonsOf(bar);
    ASSERT_EQ(levels.size(), 12u);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            // The first number in the image name is the column and the second the row, the reverse
            // of the order in which levels are counted.
            std::string image = "ls_" + std::to_string(column) + "_" + std::to_string(row) + ".png";
            SCOPED_TRACE(image);
            TARVO_Button* button = buttonOf(bar, image);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getOpacity(), 255);
            menu->btnStickersPressed(button);
            // Levels run along the rows, four in each, from 1. The image ls_1_2.png is column 1 of
            // row 2, so its level is 2 * 4 + 1 + 1 = 10.
            EXPECT_EQ(game()->getKey(), row * 4 + column + 1);
        }
    }
    // Level 1 stands at the top left and level 12 at the bottom right.
    eng::Rect first = worldBox(buttonOf(bar, "ls_0_0.png"));
    eng::Rect last = worldBox(buttonOf(bar, "ls_3_2.png"));
    EXPECT_LT(first.getMidX(), last.getMidX());
    // World y grows upwards, so the top row has the larger value.
    EXPECT_GT(first.getMidY(), last.getMidY());
    // The image data is loaded into the game manager's document before the frames in which the
    // running scene changes.
    ASSERT_TRUE(game()->getDocument().load_file((std::string(PEBBLETON_ASSETS_DIR) + "/imageData.xml").c_str()));
    _app->advance(2.5);
    auto* stickers = runningPage<StickersScene>();
    ASSERT_NE(stickers, nullptr);
    // All twelve buttons were pressed with no frame between them, each overwriting the key. The
    // last was column 3, row 2, so level 12 is the one that starts.
    EXPECT_EQ(stickers->getStickersLevel(), 12);
}

TEST_F(MenuSceneTest, PageButtonsStartThePaintPageOfTheirImage) {
    CountingMenu* menu = startIdle(MENU_PAINT_IN);
    ASSERT_EQ(menu->getMenuState(), MENU_PAINT);
    eng::Node* bar = menu->getChildByName("paintBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(buttonsOf(bar).size(), 20u);
    for (int page = 1; page <= 20; ++page) {
        SCOPED_TRACE(page);
        TARVO_Button* button = buttonOf(bar, "minpaint" + std::to_string(page) + ".png");
        ASSERT_NE(button, nullptr);
        // The handler is called for each page with no frame stepped in between, so the key changes
        // twenty times and the scene that starts belongs to page 20.
        menu->btnPaintPressed(button);
        EXPECT_EQ(game()->getKey(), page);
    }
    eng::Rect first = worldBox(buttonOf(bar, "minpaint1.png"));
    eng::Rect last = worldBox(buttonOf(bar, "minpaint20.png"));
    EXPECT_LT(first.getMidX(), last.getMidX());
    EXPECT_LT(first.getMidY(), last.getMidY()) << "page 1 at the bottom left, page 20 at the top right";
    _app->advance(2.5);
    auto* paint = runningPage<PaintScene>();
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getPage(), 20);
}

TEST_F(MenuSceneTest, TwoPlayersAndTheThirdCardStartMemoryWithBoth) {
    CountingMenu* menu = startIdle(MENU_MEMORY_IN);
    ASSERT_EQ(menu->getMenuState(), MENU_MEMORY);
    eng::Node* bar = menu->getChildByName("memoryBar");
    ASSERT_NE(bar, nullptr);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    TARVO_Button* single = nullptr;
    TARVO_Button* multi = nullptr;
    for (TARVO_Button* button : buttonsOf(bar)) {
        // The two buttons are told apart by the picture they show at first, one player on and two
        // players off, which holds because SetUp sets one player. The pointers are kept, since the
        // pictures swap with each choice.
        if (button->getTexture() == cache->getTextureForKey("singleplayer_on.png")) single = button;
        if (button->getTexture() == cache->getTextureForKey("multiplayer_off.png")) multi = button;
    }
    ASSERT_NE(single, nullptr);
    ASSERT_NE(multi, nullptr);
    tapOn(multi);
    EXPECT_EQ(menu->getNumberOfPlayers(), 2);
    // Choosing one option must also switch the other off, so both pictures are checked after a
    // tap.
    EXPECT_EQ(single->getTexture(), cache->getTextureForKey("singleplayer_off.png"));
    EXPECT_EQ(multi->getTexture(), cache->getTextureForKey("multiplayer_on.png"));
    _app->advance(0.2);
    tapOn(single);
    EXPECT_EQ(menu->getNumberOfPlayers(), 1);
    EXPECT_EQ(single->getTexture(), cache->getTextureForKey("singleplayer_on.png"));
    _app->advance(0.2);
    tapOn(multi);
    _app->advance(0.2);
    tapOn(buttonOf(bar, "card3menu.png"));
    // The card tap stores both choices on the game manager, and from there they reach the memory
    // scene after the change.
    EXPECT_EQ(game()->getMemory_nop(), 2);
    EXPECT_EQ(game()->getMemory_difficulty(), 3);
    _app->advance(2.5);
    auto* memory = runningPage<MemoryScene>();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->getNumberOfPlayers(), 2) << "the choice survives the scene change";
    EXPECT_EQ(memory->getDifficulty(), 3);
}

TEST_F(MenuSceneTest, ATwoPlayerChoiceIsShownWhenTheMenuComesBack) {
    // Set before the menu is built, so the menu has to pick it up while it is being made and not
    // through a tap.
    game()->setMemory_nop(2);
    CountingMenu* menu = start(MENU_MEMORY_IN);
    EXPECT_EQ(menu->getNumberOfPlayers(), 2);
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    int on = 0;
    for (TARVO_Button* button : buttonsOf(menu->getChildByName("memoryBar"))) {
        if (button->getTexture() == cache->getTextureForKey("multiplayer_on.png")) ++on;
        if (button->getTexture() == cache->getTextureForKey("singleplayer_off.png")) ++on;
    }
    // Each button can add one, so 2 means that the two-player picture is on and the one-player
    // picture is off.
    EXPECT_EQ(on, 2);
}

TEST_F(MenuSceneTest, EachGameTypeReturnsToThePageItWasChosenFrom) {
    // The bar is null for the main page, which has none, and the position checks are skipped
    // there.
    struct Case {
        GameManager::SceneTypes menuType;
        enMenuPageState in;
        enMenuPageState idle;
        const char* bar;
    };
    const Case cases[] = {
        {GameManager::SCENE_MENU, MENU_MAIN_IN, MENU_MAIN, nullptr},
        {GameManager::SCENE_MENU_MEMORY, MENU_MEMORY_IN, MENU_MEMORY, "memoryBar"},
        {GameManager::SCENE_MENU_STICKERS, MENU_STICKERS_IN, MENU_STICKERS, "stickersBar"},
        {GameManager::SCENE_MENU_PAINT, MENU_PAINT_IN, MENU_PAINT, "paintBar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // The game manager builds the scene here, so the page is a plain MenuScene and the
        // counting subclass plays no part.
        _app->runScene(game()->getScene(c.menuType, true));
        auto* menu = runningPage<MenuScene>();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getMenuState(), c.in);
        eng::Node* bar = c.bar != nullptr ? menu->getChildByName(c.bar) : nullptr;
        if (bar != nullptr) {
            EXPECT_GT(bar->getPositionX(), _window.width) << "the page comes in from the right";
        }
        // Longer than the Paint page's 2.38 s, the slowest of the four.
        _app->advance(2.6);
        EXPECT_EQ(menu->getMenuState(), c.idle);
        if (bar != nullptr) {
            EXPECT_FLOAT_EQ(bar->getPositionX(), _window.width / 2);
        }
    }
}

// Built behind the curtain, the menu's page is still coming in when the curtain has opened: input stays off
// until the page has settled.
TEST_F(MenuSceneTest, InputStaysOffUntilAPageBuiltBehindTheCurtainHasComeIn) {
    const struct {
        GameManager::SceneTypes menuType;
        enMenuPageState in;
    } cases[] = {{GameManager::SCENE_MENU, MENU_MAIN_IN},
                 {GameManager::SCENE_MENU_MEMORY, MENU_MEMORY_IN},
                 {GameManager::SCENE_MENU_STICKERS, MENU_STICKERS_IN},
                 {GameManager::SCENE_MENU_PAINT, MENU_PAINT_IN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        _app->runScene(game()->getScene(c.menuType, true));
        auto* menu = runningPage<MenuScene>();
        ASSERT_NE(menu, nullptr);
        int framesWithInput = 0;
        for (int frame = 0; frame < 600 && menu->getMenuState() == c.in; ++frame) {
            // Input is looked at before each step, so the frame in which the scene has just
            // started counts too. Adding up the frames gives one failure with a total instead of
            // one for each frame.
            if (director()->getEventDispatcher()->isEnabled()) ++framesWithInput;
            _app->stepFrames(1);
        }
        // Tells a page that settled from a loop that ran into its 600-frame limit, where the zero
        // count would prove little.
        EXPECT_NE(menu->getMenuState(), c.in) << "the page came in";
        EXPECT_EQ(framesWithInput, 0);
        EXPECT_TRUE(director()->getEventDispatcher()->isEnabled()) << "and then takes taps";
    }
}

TEST_F(MenuSceneTest, MusicStartsFromTheMainPageWithoutTheMenuLeaving) {
    CountingMenu* menu = startIdle(MENU_MAIN_IN);
    menu->btnMusicMenuPressed(nullptr);
    _app->advance(0.5);
    // Pages reached through the menu put it in MENU_MAIN_OUT at once, so the idle state after half
    // a second shows that no slide was started.
    EXPECT_EQ(menu->getMenuState(), MENU_MAIN);
    _app->advance(2);
    EXPECT_NE(runningPage<MusicScene>(), nullptr);
}

TEST_F(MenuSceneTest, BuildingTheMenuCountsNoGameActionForThePopups) {
    // A start value other than zero lets the check below catch a reset as well as an increase.
    eng::KeyValueStore::shared().setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 2);
    startIdle(MENU_MAIN_IN);
    EXPECT_EQ(eng::KeyValueStore::shared().getIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 0), 2);
}

TEST_F(MenuSceneTest, TheSettingsButtonOpensTheInfoPanelOnceAndMoreGamesTheStore) {
    CountingMenu* menu = startIdle(MENU_MAIN_IN);
    menu->btnInfoPressed(nullptr);
    _app->advance(0.1);
    eng::Node* info = menu->getChildByTag(TARVO_InfoLayer::kTag);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getLocalZOrder(), TARVO_InfoLayer::kZOrder);
    _app->advance(2.5);
    menu->btnInfoPressed(nullptr);
    _app->advance(0.1);
    int panels = 0;
    // The comparison adds 1 for each child with the panel's tag and 0 for the others.
    for (eng::Node* child : menu->getChildren()) panels += child->getTag() == TARVO_InfoLayer::kTag;
    EXPECT_EQ(panels, 1) << "a second press while the panel is open opens no second one";

    // The info panel is still open on the first menu, so the store is tried on a new one.
    CountingMenu* main = startIdle(MENU_MAIN_IN);
    main->btnOtherPressed(nullptr);
    // Looked up with no frame stepped, so the press itself has to add the panel.
    eng::Node* store = main->getChildByTag(TARVO_Store_Panel::kTag);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getLocalZOrder(), 103);
}

TEST_F(MenuSceneTest, TheBackKeyLeavesAnIdlePageAndIsIgnoredWhileAPageMoves) {
    struct Case {
        enMenuPageState entered;
        bool settle;
        enMenuPageState afterKey;
    };
    // An idle main page is not among the cases, because there the key asks about quitting, which
    // the next test covers. The unsettled cases expect the entering state to stay.
    const Case cases[] = {
        {MENU_MAIN_IN, false, MENU_MAIN_IN},
        {MENU_MEMORY_IN, true, MENU_MEMORY_OUT},
        {MENU_STICKERS_IN, true, MENU_STICKERS_OUT},
        {MENU_PAINT_IN, true, MENU_PAINT_OUT},
        {MENU_PAINT_IN, false, MENU_PAINT_IN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entered) + (c.settle ? " settled" : " moving"));
        CountingMenu* menu = c.settle ? startIdle(c.entered) : start(c.entered);
        menu->onKeyReleased(eng::KeyCode::kBack, nullptr);
        // Checked with no frame in between: an accepted key changes the state inside the call.
        EXPECT_EQ(menu->getMenuState(), c.afterKey);
        EXPECT_EQ(menu->getQuitBox(), nullptr);
    }
}

TEST_F(MenuSceneTest, QuitBoxIsMadeOnceTheBackKeyAnswersNoAndYesEndsTheAppWithTheSettingsWritten) {
    CountingMenu* menu = startIdle(MENU_MAIN_IN);
    menu->onKeyReleased(eng::KeyCode::kBack, nullptr);
    // The second key comes while the box from the first is there, so it must not make another.
    menu->onKeyReleased(eng::KeyCode::kBack, nullptr);
    int boxes = 0;
    for (eng::Node* child : menu->getChildren()) boxes += dynamic_cast<TARVO_MessageBox*>(child) != nullptr;
    EXPECT_EQ(boxes, 1);
    ASSERT_NE(menu->getQuitBox(), nullptr);
    EXPECT_EQ(menu->getQuitBox()->getLocalZOrder(), TARVO_MessageBox::kZOrder);

    _app->advance(1);
    // This key goes through the harness like a real one, so the open box can answer it. The calls
    // above went directly to the menu.
    _app->keyBack();
    _app->advance(1.5);
    // The menu still hands out the box after it has closed; a missing parent is what shows that it
    // is off the screen.
    EXPECT_EQ(menu->getQuitBox()->getParent(), nullptr) << "the back key answered no";
    EXPECT_FALSE(director()->isEnded());
    EXPECT_EQ(runningPage<MenuScene>(), menu);

    _app->keyBack();
    _app->advance(1);
    TARVO_MessageBox* box = menu->getQuitBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getParent(), menu);
    // Written while the box is open and not flushed by the test, so the value has to be saved on
    // the way out.
    eng::KeyValueStore::shared().setIntegerForKey("MENU_TEST_UNFLUSHED", 5);
    tapOn(box->getYesButton());
    _app->stepFrames(2);
    EXPECT_TRUE(director()->isEnded());
    // The store is pointed at the same file again before reading. The default of 0 differs from 5,
    // so a lost value fails the check.
    eng::KeyValueStore::setSharedFilePath(_folder + "/settings.xml");
    EXPECT_EQ(eng::KeyValueStore::shared().getIntegerForKey("MENU_TEST_UNFLUSHED", 0), 5);
}

// Pictures at their own size follow the window height, so two windows of one shape show one layout.
TEST_F(MenuSceneTest, GameButtonsKeepTheirLayoutOnEveryWindowOfAShapeAndNeverOverlap) {
    const char* const names[] = {"menumaindx1", "menumainsx1", "menumainsx2", "menumaindx4"};
    struct Size {
        int width;
        int height;
    };
    // Each row holds two windows with the same ratio of width to height: 4:3, 16:10, 16:9 and 2:1.
    const Size shapes[][2] = {{{1024, 768}, {2048, 1536}},
                              {{1280, 800}, {2560, 1600}},
                              {{1920, 1080}, {1280, 720}},
                              {{2160, 1080}, {1440, 720}}};
    for (const auto& pair : shapes) {
        // Empty until the first window of the pair has been measured; its boxes are then what the
        // second window is compared with.
        std::vector<eng::Rect> first;
        for (const Size& size : pair) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            useWindow(size.width, size.height);
            CountingMenu* menu = startIdle(MENU_MAIN_IN);
            std::vector<eng::Rect> boxes;
            for (const char* name : names) {
                eng::Rect box = worldBox(menu->getChildByName(name));
                // Half a pixel is allowed for rounding at the window's edges.
                EXPECT_GE(box.getMinX(), -0.5f) << name;
                EXPECT_LE(box.getMaxX(), size.width + 0.5f) << name;
                EXPECT_GE(box.getMinY(), -0.5f) << name;
                EXPECT_LE(box.getMaxY(), size.height * 0.8f) << name << " stays under the title";
                // Stored as fractions of the window, so that boxes from windows of different sizes
                // can be compared. They are also what the overlap check uses, which is sound
                // because each axis is divided by the same number for all boxes.
                boxes.push_back(eng::Rect(box.origin.x / size.width, box.origin.y / size.height,
                                          box.size.width / size.width, box.size.height / size.height));
            }
            for (size_t a = 0; a < boxes.size(); ++a) {
                for (size_t b = a + 1; b < boxes.size(); ++b) {
                    EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << names[a] << " overlaps " << names[b];
                }
            }
            if (first.empty()) {
                first = boxes;
                continue;
            }
            for (size_t i = 0; i < boxes.size(); ++i) {
                // The tolerance is a share of the window: 0.002 is about 2 pixels at a width of
                // 1024 and about 4 at 2048.
                EXPECT_NEAR(boxes[i].origin.x, first[i].origin.x, 0.002) << names[i];
                EXPECT_NEAR(boxes[i].size.height, first[i].size.height, 0.002) << names[i];
            }
        }
    }
}

// The captions read as large on the widest windows as on 16:9 ones of the same height.
TEST_F(MenuSceneTest, CaptionsKeepTheirSizeOnWideWindows) {
    const char* const names[] = {"menumaindx1", "menumainsx1", "menumainsx2", "menumaindx4"};
    // The first index is the window and the second the button, in the order of names.
    float captionHeights[2][4] = {};
    // Both windows are 1080 high, so caption heights can be compared in pixels.
    const std::pair<int, int> windows[2] = {{1920, 1080}, {2160, 1080}};
    for (int w = 0; w < 2; ++w) {
        useWindow(windows[w].first, windows[w].second);
        CountingMenu* menu = startIdle(MENU_MAIN_IN);
        for (int i = 0; i < 4; ++i) {
            eng::Node* button = menu->getChildByName(names[i]);
            ASSERT_NE(button, nullptr);
            // The caption is the one TARVO_Button among the button's direct children; the check
            // guards the index used on the next line.
            ASSERT_EQ(buttonsOf(button).size(), 1u);
            captionHeights[w][i] = worldBox(buttonsOf(button)[0]).size.height;
        }
    }
    for (int i = 0; i < 4; ++i) {
        // The allowed difference is a tenth of the 16:9 height, so a caption 100 pixels high there
        // may be 90 to 110 on the wide window.
        EXPECT_NEAR(captionHeights[1][i], captionHeights[0][i], 0.1f * captionHeights[0][i]) << names[i];
    }
}

// The title at its enlarged scale shares the top of the main page with the settings and more-games buttons.
TEST_F(MenuSceneTest, NothingOnTheMainPageOverlapsOnAnyShape) {
    const char* const names[] = {"title", "settings", "moreGames", "menumaindx1", "menumainsx1", "menumainsx2",
                                 "menumaindx4"};
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // plain braces after it take the same type.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        useWindow(width, height);
        CountingMenu* menu = startIdle(MENU_MAIN_IN);
        std::vector<eng::Rect> boxes;
        for (const char* name : names) {
            boxes.push_back(worldBox(menu->getChildByName(name)));
            EXPECT_GE(boxes.back().getMinX(), -0.5f) << name;
            EXPECT_LE(boxes.back().getMaxX(), width + 0.5f) << name;
            EXPECT_LE(boxes.back().getMaxY(), height + 0.5f) << name;
        }
        // Starting b after a compares each pair once and keeps a box from being compared with
        // itself.
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << names[a] << " overlaps " << names[b];
            }
        }
    }
}

// On each page the title at its normal scale stands between the back button and the window's edge, over the bar;
// the Memory cards, the Stickers levels and the Paint pages stay on their bar, none over another.
TEST_F(MenuSceneTest, NothingOnAPageOverlapsOnAnyShape) {
    const std::pair<enMenuPageState, const char*> pages[] = {
        {MENU_MEMORY_IN, "memoryBar"}, {MENU_STICKERS_IN, "stickersBar"}, {MENU_PAINT_IN, "paintBar"}};
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}}) {
        for (const auto& [state, barName] : pages) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + barName);
            useWindow(width, height);
            CountingMenu* menu = startIdle(state);
            eng::Node* back = nullptr;
            for (eng::Node* child : menu->getChildren()) {
                // Several children share the name, and those of the other pages wait left of the
                // window, so a positive x picks out the one on show.
                if (child->getName() == "back" && child->getPositionX() > 0) back = child;
            }
            ASSERT_NE(back, nullptr);
            const eng::Rect title = worldBox(menu->getChildByName("title"));
            eng::Node* barNode = menu->getChildByName(barName);
            const eng::Rect bar = worldBox(barNode);
            EXPECT_FALSE(title.intersectsRect(worldBox(back))) << "the title overlaps the back button";
            EXPECT_FALSE(title.intersectsRect(bar)) << "the title overlaps the bar";
            EXPECT_GE(bar.getMinX(), 0);
            EXPECT_LE(bar.getMaxX(), width);
            std::vector<eng::Rect> boxes;
            for (TARVO_Button* button : buttonsOf(barNode)) {
                const eng::Rect box = worldBox(button);
                EXPECT_GE(box.getMinX(), bar.getMinX() - 0.5f) << button->getfilename();
                EXPECT_LE(box.getMaxX(), bar.getMaxX() + 0.5f) << button->getfilename();
                EXPECT_GE(box.getMinY(), bar.getMinY() - 0.5f) << button->getfilename();
                EXPECT_LE(box.getMaxY(), bar.getMaxY() + 0.5f) << button->getfilename();
                // A box is compared only with those before it, which still covers each pair once,
                // and it joins the list after its own check.
                for (const eng::Rect& other : boxes) {
                    EXPECT_FALSE(box.intersectsRect(other)) << button->getfilename() << " overlaps another";
                }
                boxes.push_back(box);
            }
        }
    }
}

TEST_F(MenuSceneTest, BarsBackButtonsAndTitleTakeTheirShapesPlaces) {
    struct Case {
        int width;
        int height;
        float barRest;      // over the window height
        float titleNormal;  // the title's height over the window height on a page
        float titleMain;    // and on the main page
    };
    // For 1024 x 768 the bar rests at 76.8, and the title is 138.24 high on a page and about 159
    // on the main page. For 2160 x 1080 the values are 54, 151.2 and 189.
    for (const Case& c : {Case{1024, 768, 0.1f, 0.18f, 0.18f * 1.15f}, Case{2160, 1080, 0.05f, 0.14f, 0.14f * 1.25f}}) {
        SCOPED_TRACE(c.width);
        useWindow(c.width, c.height);
        // Not startIdle: the waiting places of the bar and the back buttons can be seen only
        // before the page has moved.
        CountingMenu* menu = start(MENU_MEMORY_IN);
        eng::Node* barNode = menu->getChildByName("memoryBar");
        EXPECT_GT(worldBox(barNode).getMinX(), c.width) << "the bar waits to the right";
        std::vector<eng::Node*> backs;
        for (eng::Node* child : menu->getChildren()) {
            if (child->getName() == "back") backs.push_back(child);
        }
        ASSERT_EQ(backs.size(), 3u);
        for (eng::Node* back : backs) EXPECT_LT(worldBox(back).getMaxX(), 0) << "back buttons wait to the left";

        _app->advance(2.5);
        eng::Rect bar = worldBox(barNode);
        EXPECT_NEAR(bar.getMinY(), c.height * c.barRest, 0.5);
        EXPECT_NEAR(bar.getMidX(), c.width / 2.0f, 0.5);
        eng::Node* back = nullptr;
        for (eng::Node* candidate : backs) {
            // The pointers were collected before the slide, and only the Memory page's button has
            // since moved to a positive x.
            if (candidate->getPositionX() > 0) back = candidate;
        }
        ASSERT_NE(back, nullptr);
        eng::Rect box = worldBox(back);
        EXPECT_NEAR(box.getMinX(), c.width * 0.0075f, 0.5);
        // The margin from the top is taken from the width, like the one from the left. At 1024 x
        // 768 it is 7.68, so the upper edge stands at 760.32.
        EXPECT_NEAR(box.getMaxY(), c.height - c.width * 0.0075f, 0.5);
        eng::Rect title = worldBox(menu->getChildByName("title"));
        EXPECT_NEAR(title.size.height, c.height * c.titleNormal, 1);
        EXPECT_NEAR(title.getMaxY(), c.height * 0.98f, 1);

        menu->btnBackPressed(nullptr);
        // Leaving Memory and bringing in the main page take about 1.04 + 1.5 = 2.54 s, so the
        // title has reached its larger scale by then.
        _app->advance(3);
        ASSERT_EQ(menu->getMenuState(), MENU_MAIN);
        EXPECT_NEAR(worldBox(menu->getChildByName("title")).size.height, c.height * c.titleMain, 1);
    }
}

}  // namespace
