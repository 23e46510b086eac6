/*
 * Plays levels of the stickers game with simulated fingers on a headless app and checks what
 * becomes of a piece: snapping onto its target, returning to the tray, being copied in the free
 * level and replaying its reward. The fixture starts a level or solves an album one; the tests
 * then send touches, step the simulated clock and read the page's lists, nodes and sounds. Touches
 * take effect at once, while animations and timers need frames, so the waits between steps matter.
 * Bubble settings live in the GameManager singleton and outlast a page, so tests set them by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TARVO/frame/TARVO_PauseBox.h"
#include "engine/render/Sprite.h"
#include "game/menu/MenuScene.h"
#include "game/stickers/BubbleObject.h"
#include "game/stickers/StickersScene.h"
#include "tests/game/stickers/StickersSceneTestSupport.h"
#include "tests/tarvo/touch/TARVO_ButtonTestScene.h"

namespace {

using stickers_test::StickersSceneTest;
using Sounds = std::vector<std::string>;

// Level 5 in a window of its landscape's own size (1600 x 1000): scale 1 at x 0, so 9 % of H is 90 pixels.
constexpr float kAlbumW = 1600;
constexpr float kAlbumH = 1000;
const eng::Vec2 kBaobab(352, 480);

// Reads the counter kept by GameManager, not the bubble nodes on the page, so a test can put it at
// the cap without making 80 bubbles.
int bubbles() { return GameManager::sharedInstance()->getBubbleNumber(); }

// Looks only at the page's direct children and tells the panel by its type.
bool showsPausePanel(const StickersScene* page) {
    const auto& children = page->getChildren();
    return std::any_of(children.begin(), children.end(),
                       [](eng::Node* child) { return dynamic_cast<TARVO_PauseBox*>(child) != nullptr; });
}

class StickersPiecesTest : public StickersSceneTest {
protected:
    StickersScene* startAlbum() { return start(5, static_cast<int>(kAlbumW), static_cast<int>(kAlbumH)); }
    // Takes each waiting piece of an album level and lets it go on its target.
    void finishAlbum(StickersScene* page) {
        // The loop ends because a piece released on its target leaves the waiting list and brings
        // the next one to the front. If a take is refused, ASSERT_TRUE returns from this helper
        // only, so the calling test still goes on.
        while (!page->getWaitingPieces().empty()) {
            const Sticker* piece = page->getWaitingPieces().front().get();
            // Copied before the take, since the snap removes the piece from the waiting list while
            // the finger is still down.
            const eng::Vec2 target = piece->getFinalPosition();
            ASSERT_TRUE(takeFromTray(page, piece->getfilename(), target.x, target.y));
            up(target.x, target.y);
        }
    }

    // Made with the fixture, before the level starts; tests that care only about later sounds open
    // a log of their own.
    button_test::SoundLog sounds;
};

TEST_F(StickersPiecesTest, APieceSnapsBelowNinePercentOfHWhileMovingAndGoesBackWithABoingOtherwise) {
    StickersScene* page = startAlbum();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getWaitingPieces().front()->getfilename(), "stk_baobab.png");
    // The counted reference keeps the piece alive while it moves between the tray, the page and
    // the landscape.
    eng::RefPtr<Sticker> baobab(page->getWaitingPieces().front());

    // The limit is strict: an offset of exactly 90 pixels along either axis already misses. After
    // each miss the piece must be waiting again, or the next round could not take it.
    for (eng::Vec2 away : {eng::Vec2(90, 0), eng::Vec2(100, 0), eng::Vec2(0, -90)}) {
        SCOPED_TRACE(away.x + away.y);
        sounds.collect();
        ASSERT_TRUE(takeFromTray(page, "stk_baobab.png", kBaobab.x + away.x, kBaobab.y + away.y));
        // Collecting after each event keeps the log in the order of events: the peel comes with
        // the take, the boing with the release.
        sounds.collect();
        EXPECT_EQ(page->getCurrentDress(), baobab.get());
        EXPECT_EQ(baobab->getParent(), page);
        EXPECT_TRUE(baobab->isShadowShown());
        up(kBaobab.x + away.x, kBaobab.y + away.y);
        sounds.collect();
        EXPECT_EQ(sounds.take(), (Sounds{"peel.mp3", "boing.mp3"}));
        EXPECT_EQ(page->getCurrentDress(), nullptr);
        EXPECT_EQ(baobab->getParent(), nullptr) << "back in the tray";
        EXPECT_FALSE(baobab->isShadowShown());
        EXPECT_EQ(page->getWaitingPieces().size(), 5u);
    }

    // 80 is below 90, so the move inside takeFromTray() already snaps the piece, and the checks
    // before up() run with the finger still down.
    ASSERT_TRUE(takeFromTray(page, "stk_baobab.png", kBaobab.x + 80, kBaobab.y));
    sounds.collect();
    EXPECT_EQ(page->getCurrentDress(), nullptr) << "snapped before the finger lifts";
    EXPECT_EQ(baobab->getParent(), page->getCartina());
    EXPECT_TRUE(baobab->getIsFinalPosition());
    EXPECT_FALSE(baobab->isShadowShown());
    EXPECT_EQ(baobab->getLocalZOrder(), 60);
    // The piece now has landscape coordinates, so they are turned back into world pixels. They
    // must give the target itself, not the finger's point 80 pixels to the right.
    EXPECT_EQ(page->getCartina()->convertToWorldSpace(baobab->getPosition()), kBaobab);
    EXPECT_FALSE(page->getSilhouettes()[0]->isVisible());
    EXPECT_TRUE(page->getSilhouettes()[1]->isVisible());
    EXPECT_EQ(page->getWaitingPieces().size(), 4u);
    EXPECT_EQ(page->getPlacedPieces().size(), 1u);
    up(kBaobab.x + 80, kBaobab.y);
    sounds.collect();
    EXPECT_EQ(sounds.take(), (Sounds{"peel.mp3", "stk_baobab.mp3", "goccia.mp3"}));
    EXPECT_FALSE(page->getGameover());
    EXPECT_FALSE(page->takePiece("stk_baobab.png")) << "each piece once in album mode";
}

TEST_F(StickersPiecesTest, TheSnapFollowsThePannedLandscape) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    page->setNewPositionCartina(eng::Vec2(-300, 768));
    const Sticker* piece = page->getWaitingPieces().front().get();
    // The final position does not follow the pan, so the test shifts it: a target at x 500 shows
    // at x 200. With H 768 the limit is about 69 pixels, so a snap measured from the unshifted
    // target, 300 pixels away, would fail.
    const eng::Vec2 shown = piece->getFinalPosition() - eng::Vec2(300, 0);
    ASSERT_TRUE(takeFromTray(page, piece->getfilename(), shown.x, shown.y));
    EXPECT_EQ(page->getCurrentDress(), nullptr);
    EXPECT_TRUE(piece->getIsFinalPosition());
    EXPECT_NEAR(page->getCartina()->convertToWorldSpace(piece->getPosition()).x, shown.x, 0.01);
    up(shown.x, shown.y);
}

TEST_F(StickersPiecesTest, EveryRewardAnimationEndsWhereItBeganAndLetsThePieceAnimateAgain) {
    StickersScene* page = start(5, 400, 300);  // a stretched landscape: placed pieces scale unevenly
    ASSERT_NE(page, nullptr);
    const eng::Vec2 target = page->getWaitingPieces().front()->getFinalPosition();
    ASSERT_TRUE(takeFromTray(page, page->getWaitingPieces().front()->getfilename(), target.x, target.y));
    up(target.x, target.y);
    ASSERT_EQ(page->getPlacedPieces().size(), 1u);
    Sticker* piece = page->getPlacedPieces().front().get();
    // Placing the piece starts a reward too. It must end before the resting position and scales
    // are read, or the comparisons below would use values from mid-motion.
    app->advance(1.7);
    ASSERT_FALSE(piece->getAnimating());
    const eng::Vec2 position = piece->getPosition();
    const float scaleX = piece->getScaleX();
    const float scaleY = piece->getScaleY();
    ASSERT_NE(scaleX, scaleY);
    // The resting values are read once, before the loop, so a drift would add up over the twenty
    // rounds. Each round runs 0.1 + 1.55 = 1.65 s, within which a reward has to finish.
    for (int reward = 0; reward < 20; ++reward) {
        SCOPED_TRACE(reward);
        page->animateStickerWithSound(piece);
        EXPECT_TRUE(piece->getAnimating());
        app->advance(0.1);
        // A reward may shift, turn or scale the piece, so a change in one of these is enough.
        const bool moved = piece->getPosition() != position || piece->getRotation() != 0 || piece->getScaleX() != scaleX;
        EXPECT_TRUE(moved);
        page->animateStickerWithSound(piece);  // ignored while one runs
        app->advance(1.55);
        EXPECT_FALSE(piece->getAnimating());
        EXPECT_NEAR(piece->getPositionX(), position.x, 0.01);
        EXPECT_NEAR(piece->getPositionY(), position.y, 0.01);
        EXPECT_FLOAT_EQ(piece->getScaleX(), scaleX);
        EXPECT_FLOAT_EQ(piece->getScaleY(), scaleY);
        EXPECT_FLOAT_EQ(piece->getRotation(), 0);
    }
}

TEST_F(StickersPiecesTest, TheLastPieceEndsTheLevelWithOneCelebration) {
    StickersScene* page = start(5, 400, 250);
    ASSERT_NE(page, nullptr);
    finishAlbum(page);
    sounds.collect();
    EXPECT_TRUE(page->getGameover());
    EXPECT_EQ(page->getPlacedPieces().size(), 5u);
    Sounds played = sounds.take();
    EXPECT_NE(std::find(played.begin(), played.end(), "applausi.mp3"), played.end());
    const auto ends = [this] {
        auto events = bridge.events();
        return std::count(events.begin(), events.end(),
                          testing_support::RecordingBridge::Event{"End", "Stickers", "5", 0});
    };
    EXPECT_EQ(ends(), 1);
    // Searches by z-order 81 on each call, because a pointer kept from before would be stale once
    // the page has removed the node.
    const auto rays = [page]() -> eng::Node* {
        for (eng::Node* child : page->getChildren()) {
            if (child->getLocalZOrder() == 81) return child;
        }
        return nullptr;
    };
    ASSERT_NE(rays(), nullptr);
    app->advance(0.5);
    EXPECT_EQ(rays()->getOpacity(), 255);
    app->advance(5.6);
    EXPECT_EQ(rays(), nullptr) << "faded and gone after 6 s";

    page->showWinPanel();
    EXPECT_EQ(ends(), 1) << "the end is reported once";
}

TEST_F(StickersPiecesTest, AfterTheEndATapReplaysAPiecesRewardAndMakesABubbleOnlyElsewhere) {
    StickersScene* page = start(5, 400, 250);
    ASSERT_NE(page, nullptr);
    finishAlbum(page);
    // Lets the rewards end: a piece that is still animating ignores a new one, and the tap below
    // would prove nothing.
    app->advance(2);
    Sticker* owl = nullptr;
    for (const auto& piece : page->getPlacedPieces()) {
        if (piece->getfilename() == "stk_owl.png") owl = piece.get();
    }
    ASSERT_NE(owl, nullptr);
    const eng::Vec2 onOwl = owl->getFinalPosition();
    ASSERT_FALSE(owl->getAnimating());

    button_test::SoundLog tapSounds;  // the applause may still play
    down(onOwl.x, onOwl.y);
    up(onOwl.x, onOwl.y);
    down(200, 20);
    up(200, 20);
    tapSounds.collect();
    EXPECT_TRUE(owl->getAnimating());
    EXPECT_EQ(bubbles(), 0) << "the bubble switch is off";
    EXPECT_EQ(tapSounds.take(), Sounds{"stk_owl.mp3"});

    GameManager::sharedInstance()->setCanCreateBubble(true);
    app->advance(2);
    down(onOwl.x, onOwl.y);
    up(onOwl.x, onOwl.y);
    EXPECT_EQ(bubbles(), 0) << "a tap on a piece makes no bubble";
    down(200, 20);
    tapSounds.collect();
    EXPECT_EQ(bubbles(), 1);
    // H is 250, so a tenth is 25. From the bubble at y 20, y 40 is 20 away and makes none. y 50 is
    // 30 away and makes one, though it is only 10 from the previous move, because the distance
    // counts from the last bubble.
    move(200, 40);
    EXPECT_EQ(bubbles(), 1) << "within a tenth of H of the last bubble";
    move(200, 50);
    EXPECT_EQ(bubbles(), 2);
    up(200, 50);
    tapSounds.collect();
    EXPECT_EQ(tapSounds.take(), (Sounds{"stk_owl.mp3", "bubble.mp3", "bubble.mp3"}));

    GameManager::sharedInstance()->setBubbleNumber(BubbleObject::kMaxBubbles);
    down(100, 20);
    up(100, 20);
    EXPECT_EQ(bubbles(), BubbleObject::kMaxBubbles) << "never more than 80";
}

TEST_F(StickersPiecesTest, BubblesRiseOnTheirTimerOnlyWhenSwitchedOnAndNeverPast80) {
    StickersScene* page = start(9, 320, 240);
    ASSERT_NE(page, nullptr);
    app->advance(5);
    EXPECT_EQ(bubbles(), 0) << "switched off, as the app starts";

    // Set before the second start(): the singleton carries the switch over to the new harness,
    // while the new page begins its timer afresh.
    GameManager::sharedInstance()->setCanCreateBubble(true);
    page = start(9, 320, 240);
    ASSERT_NE(page, nullptr);
    // start() has run 2.1 s, past the first bubble but not the second; 0.2 s more makes 2.3 s.
    EXPECT_EQ(bubbles(), 1) << "one at 1.5 s";
    app->advance(0.2);
    EXPECT_EQ(bubbles(), 2) << "another at 2.2 s";
    GameManager::sharedInstance()->setBubbleNumber(BubbleObject::kMaxBubbles);
    app->advance(3);
    EXPECT_EQ(bubbles(), BubbleObject::kMaxBubbles);
    app->runScene(eng::Scene::create());
    EXPECT_EQ(bubbles(), 0) << "forgotten with the scene";
}

// Level 9 (free) in a 1024 x 768 window.
TEST_F(StickersPiecesTest, FreeModeAllowsFiveCopiesAndACopyThrownBackOntoTheTrayAllowsAnother) {
    StickersScene* page = start(9);
    ASSERT_NE(page, nullptr);
    for (int copy = 0; copy < 5; ++copy) {
        // The copies land at x 100, 220, 340, 460 and 580, so the first can be lifted later by its
        // own spot.
        const eng::Vec2 at(100 + 120 * copy, 300);
        ASSERT_TRUE(takeFromTray(page, "stk_lion.png", at.x, at.y)) << copy;
        up(at.x, at.y);
    }
    EXPECT_EQ(page->getPlacedPieces().size(), 5u);
    EXPECT_EQ(page->getWaitingPieces().size(), 6u) << "the level's pieces stay as templates";
    EXPECT_FALSE(takeFromTray(page, "stk_lion.png", 500, 500)) << "the sixth is refused";
    EXPECT_EQ(page->getCurrentDress(), nullptr);
    EXPECT_TRUE(takeFromTray(page, "stk_zebra.png", 800, 500)) << "other pictures have their own five";
    up(800, 500);

    app->advance(2);  // the rewards end; an animating copy is not lifted
    // Held by a counted reference, because its parent is read after the page has thrown the copy
    // away.
    eng::RefPtr<Sticker> first(page->getPlacedPieces().front());
    const float landscapeX = page->getCartina()->getPositionX();
    sounds.collect();
    down(100, 300);
    EXPECT_EQ(page->getCurrentDress(), first.get());
    EXPECT_EQ(first->getParent(), page);
    move(950, 300);
    up(950, 300);
    // Gives a pan ten frames to show before the landscape's x is compared.
    app->stepFrames(10);
    EXPECT_EQ(page->getCartina()->getPositionX(), landscapeX) << "lifting a copy is no pan";
    sounds.collect();
    EXPECT_EQ(sounds.take(), Sounds{"peel.mp3"}) << "thrown away silently";
    EXPECT_EQ(first->getParent(), nullptr);
    // Five lions and a zebra made six; one lion is gone, which frees a place under the limit of
    // five.
    EXPECT_EQ(page->getPlacedPieces().size(), 5u) << "four lions and the zebra";
    EXPECT_TRUE(takeFromTray(page, "stk_lion.png", 500, 500));
    up(500, 500);
}

TEST_F(StickersPiecesTest, AFreeCopyLooksSmallerHigherUpAndLandsOnTheLandscape) {
    StickersScene* page = start(9);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(takeFromTray(page, "stk_giraffe.png", 400, 0));
    Sticker* copy = page->getCurrentDress();
    ASSERT_NE(copy, nullptr);
    const float oldScale = copy->getOldScale();
    // The expected scale is 1.1 * oldScale / (y / H + 1), with H 768: y 0 gives 1.1, y 384 gives
    // 1.1 / 1.5 = 0.73 and y 768 gives 1.1 / 2 = 0.55 times the old scale.
    EXPECT_FLOAT_EQ(copy->getScale(), 1.1f * oldScale);
    move(400, 768);
    EXPECT_FLOAT_EQ(copy->getScale(), 0.55f * oldScale);
    move(400, 384);
    EXPECT_FLOAT_EQ(copy->getScale(), oldScale / 1.5f * 1.1f);

    move(400, -40);
    up(400, -40);
    ASSERT_EQ(copy->getParent(), page->getCartina());
    EXPECT_NEAR(copy->getBoundingBox().getMidY(), 0, 0.01) << "moved up onto the bottom edge";
    // The copy's scale times the landscape's gives its size on screen. That size keeps to the
    // release height, -40 / 768 + 1 = 0.948 and so about 1.16 times the old scale, although the
    // copy now lies at y 0, where the rule would give 1.1.
    EXPECT_NEAR(copy->getScaleX() * page->getCartina()->getScaleX(), 1.1f * oldScale / (-40.0f / 768 + 1), 0.001);
    EXPECT_EQ(copy->getPriorityTouch(), 2) << "the copy placed last is lifted first";
    EXPECT_FALSE(copy->isShadowShown());
}

TEST_F(StickersPiecesTest, BackAndPauseWaitWhileAPieceIsDragged) {
    StickersScene* page = start(9);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(takeFromTray(page, "stk_giraffe.png", 400, 300));
    // The page's two handlers and the back key are tried with the piece in hand; the frames after
    // them give a change of scene time to show.
    page->btnBackPressed(nullptr);
    page->pauseBtnBackClick(nullptr);
    app->keyBack();
    app->advance(1.5);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), page->getParent());
    EXPECT_FALSE(showsPausePanel(page));
    up(400, 300);
    app->keyBack();
    EXPECT_TRUE(showsPausePanel(page));

    button_test::SoundLog backSounds;
    page->btnBackPressed(nullptr);
    backSounds.collect();
    EXPECT_EQ(backSounds.take().front(), "space_click.mp3");
    // The scene changes over several frames, so the running scene is read only after the wait. The
    // page must not be used from here on, as its scene has been replaced.
    app->advance(2.5);
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    auto* picker = dynamic_cast<MenuScene*>(running->getChildren()[0]);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->getMenuState() == MENU_STICKERS_IN || picker->getMenuState() == MENU_STICKERS)
        << "the level picker";
}

}  // namespace
