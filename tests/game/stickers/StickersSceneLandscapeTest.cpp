/*
 * Checks how the landscape of a Stickers level is laid out, panned, sprung back and brought to
 * rest. A test calls the fixture's start(), which builds a fresh window and page and runs past the
 * opening pan, then moves the landscape either directly through setNewPositionCartina() or with
 * simulated fingers. The first way tests the limits and the overshoot alone; the second also needs
 * frames from the harness, since gliding and springing back happen over time. Positions are in
 * world pixels with the landscape anchored at its top left, so x runs from 0 at the left end down
 * to negative values.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "game/stickers/StickersScene.h"
#include "tests/game/stickers/StickersSceneTestSupport.h"

namespace {

using stickers_test::StickersSceneTest;

// These must equal the default window size of start(), because the expected scale, margins and
// right end below are worked out from them.
constexpr float kW = 1024;
constexpr float kH = 768;
// Level 1's landscape is 2160 x 900: shown 768 high it is 1843.2 wide, with margins of 50 x its scale.
constexpr float kScale = kH / 900;
constexpr float kShownWidth = 2160 * kScale;
// 50 x 768 / 900 is about 42.67 pixels on screen.
constexpr float kMargin = 50 * kScale;

// Each pass of the loop starts another level, which destroys the previous harness, so no pointer
// taken from a page may outlive its pass. The layout checks come before the pan near the end,
// because they compare screen positions with the landscape still at x = 0.
TEST_F(StickersSceneTest, EachLevelLaysOutItsLandscapeForegroundPiecesAndSilhouettes) {
    const struct {
        int level;
        bool panoramic;
        float foregroundRestX;  // as a part of the window width (level 2: of its own width)
        float parallax;
    } cases[] = {
        {1, true, 0, 1.18f},    {2, true, 0, 1.2f},  {3, true, -0.4f, 1.2f},
        {5, false, 0, 0},       {9, true, 0, 1.18f}, {12, true, -0.4f, 1.2f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE("level " + std::to_string(test.level));
        StickersScene* page = start(test.level);
        ASSERT_NE(page, nullptr);
        eng::Sprite* landscape = page->getCartina();
        EXPECT_EQ(landscape->getPosition(), eng::Vec2(0, kH)) << "the opening pan ends at the left end";
        EXPECT_EQ(landscape->getAnchorPoint(), eng::Vec2(0, 1));
        const eng::Size shown = landscape->getBoundingBox().size;
        float restX = 0;
        EXPECT_NEAR(shown.height, kH, 0.01);
        if (test.panoramic) {
            EXPECT_FLOAT_EQ(landscape->getScaleX(), landscape->getScaleY());
            ASSERT_NE(page->getQuinte(), nullptr);
            EXPECT_FLOAT_EQ(page->getQuinte()->getScale(), landscape->getScaleX());
            // Level 3, for example, rests at -0.4 x 1024 = -409.6, while level 2 depends on the
            // foreground's own width and can only be worked out once the page exists.
            restX = test.level == 2 ? 0.4f * page->getQuinte()->getBoundingBox().size.width : test.foregroundRestX * kW;
            EXPECT_NEAR(page->getQuinte()->getPositionX(), restX, 0.01);
        } else {
            EXPECT_NEAR(shown.width, kW, 0.01);
            EXPECT_EQ(page->getQuinte(), nullptr);
        }
        // A fixed landscape is fitted to the window on both axes, so its two scales may differ;
        // pieces take the smaller one for both axes and keep their proportions.
        const float pieceScale = std::min(landscape->getScaleX(), landscape->getScaleY());
        ASSERT_FALSE(page->getWaitingPieces().empty());
        for (const auto& piece : page->getWaitingPieces()) {
            EXPECT_FLOAT_EQ(piece->getScale(), pieceScale);
            EXPECT_FLOAT_EQ(piece->getOldScale(), pieceScale);
            EXPECT_GT(piece->getFinalPosition().x, 1.0f) << "a point on the landscape, no longer a fraction";
            EXPECT_LT(piece->getFinalPosition().x, shown.width);
            EXPECT_EQ(piece->getParent(), nullptr) << "waiting off screen";
        }
        const bool album = page->getMode() == STICKER_MODE_ALBUM;
        EXPECT_EQ(album, test.level <= 8);
        // Only album levels have silhouettes, one for each waiting piece and in the same order,
        // which lets the loop below pair them by index.
        ASSERT_EQ(page->getSilhouettes().size(), album ? page->getWaitingPieces().size() : 0u);
        for (size_t number = 0; number < page->getSilhouettes().size(); ++number) {
            eng::Sprite* silhouette = page->getSilhouettes()[number].get();
            const Sticker* piece = page->getWaitingPieces()[number].get();
            EXPECT_EQ(silhouette->getTag(), piece->getTag());
            EXPECT_EQ(silhouette->getParent(), landscape);
            const eng::Vec2 onScreen = landscape->convertToWorldSpace(silhouette->getPosition());
            EXPECT_NEAR(onScreen.x, piece->getFinalPosition().x, 0.01);
            EXPECT_NEAR(onScreen.y, piece->getFinalPosition().y, 0.01);
            // A silhouette is a child of the landscape and inherits its scale, so its own scale
            // has to cancel that: the width on screen must come out as if only pieceScale applied.
            EXPECT_NEAR(silhouette->getBoundingBox().size.width * landscape->getScaleX(),
                        silhouette->getContentSize().width * pieceScale, 0.01);
        }
        if (test.panoramic) {
            page->setNewPositionCartina(eng::Vec2(-200, kH));
            // The foreground moves by the landscape's shift times its parallax: on level 1 a pan
            // to -200 puts it at 0 - 200 x 1.18 = -236.
            EXPECT_NEAR(page->getQuinte()->getPositionX(), restX - 200 * test.parallax, 0.01);
        }
        EXPECT_EQ(bridge.events().back(),
                  (testing_support::RecordingBridge::Event{"Start", "Stickers", std::to_string(test.level), 0}));
    }
}

TEST_F(StickersSceneTest, ALevelTheDocumentLacksIsNotBuilt) {
    for (int key : {0, 13}) {
        // Assigning the new harness alone would construct it while the old one still existed.
        app.reset();
        app = std::make_unique<testing_support::AppHarness>(320, 200);
        GameManager::sharedInstance()->setKey(key);
        EXPECT_EQ(StickersScene::create(), nullptr) << key;
    }
}

TEST_F(StickersSceneTest, APanoramicLandscapeHidesItsMarginsAndNeverShowsBeyondItsEdges) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    // 1024 - 1843.2 = -819.2, the x at which the picture's right edge meets the window's.
    const float rightEnd = kW - kShownWidth;
    // The overshoot is the distance still to travel to the edge of the margin, so x plus overshoot
    // is the resting place: -20 - 22.67 = -42.67 on the left, -799.2 + 22.67 = -776.53 on the
    // right. In the middle it is 0.
    const struct {
        float wantedX;
        float wantedY;
        float x;
        float overshoot;
    } cases[] = {
        {10, kH, 0, -kMargin},                   // left end pulled right: held at its edge
        {-20, kH, -20, -(kMargin - 20)},         // within the left margin: kept, springing back
        {-100, kH, -100, 0},                     // the middle
        {-100, kH + 50, -100, 0},                // vertically it stays at the top
        {-100, kH - 50, -100, 0},
        {rightEnd + 20, kH, rightEnd + 20, kMargin - 20},
        {rightEnd - 30, kH, rightEnd, kMargin},  // right end pulled left: held at its edge
        {-5000, kH, rightEnd, kMargin},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.wantedX);
        page->setNewPositionCartina(eng::Vec2(test.wantedX, test.wantedY));
        EXPECT_NEAR(page->getCartina()->getPositionX(), test.x, 0.01);
        EXPECT_FLOAT_EQ(page->getCartina()->getPositionY(), kH);
        EXPECT_NEAR(page->getOvershoot().x, test.overshoot, 0.01);
        EXPECT_EQ(page->getOvershoot().y, 0);
    }
}

// The picture is exactly as wide as the window, so there is no room to move and no margin to
// spring back from, whether the position is set directly or dragged.
TEST_F(StickersSceneTest, AFixedLandscapeDoesNotPan) {
    for (int level : {5, 6, 7, 8}) {
        SCOPED_TRACE(level);
        StickersScene* page = start(level);
        ASSERT_NE(page, nullptr);
        for (float wanted : {-300.0f, -1.0f, 0.5f, 200.0f}) {
            page->setNewPositionCartina(eng::Vec2(wanted, kH));
            EXPECT_NEAR(page->getCartina()->getPositionX(), 0, 0.01);
            EXPECT_EQ(page->getOvershoot(), eng::Vec2(0, 0));
        }
        down(500, 400);
        move(300, 400);
        app->stepFrames(1);
        up(300, 400);
        // Half a second, in which a glide left by the released finger would show.
        app->stepFrames(30);
        EXPECT_NEAR(page->getCartina()->getPositionX(), 0, 0.01);
    }
}

TEST_F(StickersSceneTest, TheLandscapeFollowsTheFingerButNotOverTheTray) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    // Starting well inside both margins keeps the limits out of the sums: -300 + (450 - 500) =
    // -350.
    page->setNewPositionCartina(eng::Vec2(-300, kH));
    down(500, 400);
    move(450, 380);
    EXPECT_NEAR(page->getCartina()->getPositionX(), -350, 0.01);
    EXPECT_FLOAT_EQ(page->getCartina()->getPositionY(), kH);
    move(page->getTrayRect().getMidX(), 380);
    EXPECT_NEAR(page->getCartina()->getPositionX(), -350, 0.01) << "a finger over the tray does not pan";

    down(page->getTrayRect().getMidX(), 300, 1);
    move(page->getTrayRect().getMidX() - 300, 300, 1);
    EXPECT_NEAR(page->getCartina()->getPositionX(), -350, 0.01) << "a touch that began on the tray does not pan";
}

TEST_F(StickersSceneTest, AReleasedPanGlidesAtMostAt1500AndSlowsByATenthEachFrame) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    // Leaves room for the whole run: the finger drags about 133 pixels and the five frames of
    // glide add about 102, ending near -435, short of the right margin.
    page->setNewPositionCartina(eng::Vec2(-200, kH));
    float x = 600;
    down(x, 400);
    for (int frame = 0; frame < 4; ++frame) {
        x -= 2000.0f / 60;  // 2000 pixels a second
        move(x, 400);
        app->stepFrames(1);
    }
    up(x, 400);
    float expectedX = page->getCartina()->getPositionX();
    float speed = 1500;
    for (int frame = 0; frame < 5; ++frame) {
        app->stepFrames(1);
        // The frame moves at the current speed before slowing it, so the steps are 25, 22.5, 20.25
        // and so on; swapping these two lines would expect 22.5 first.
        expectedX -= speed / 60;
        speed *= 0.9f;
        EXPECT_NEAR(page->getCartina()->getPositionX(), expectedX, 0.01) << "frame " << frame;
    }
}

TEST_F(StickersSceneTest, AGlideIntoTheMarginSpringsBackToRest) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    // The page opens at x = 0, so this pull to the right is held at the edge and leaves a full
    // margin of overshoot.
    down(500, 400);
    move(510, 400);
    up(510, 400);
    app->advance(3);
    EXPECT_NEAR(page->getCartina()->getPositionX(), -kMargin, 0.5) << "a margin's width of picture hidden";
}

// A window draws only what changes: once the opening pan, or a glide and its spring back, has come to rest,
// the level costs no frames, and the next pan still glides.
TEST_F(StickersSceneTest, ALandscapeAtRestDrawsNothingUntilTheNextPan) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    app->advance(1);  // the tray's pieces end their pulse
    EXPECT_EQ(app->framesDrawnIn(2), 0);
    down(500, 400);
    move(450, 400);
    app->stepFrames(1);
    move(400, 400);
    app->stepFrames(1);
    up(400, 400);
    // Taken after the lift but before the next frame, so that further movement can only come from
    // the glide.
    const float released = page->getCartina()->getPositionX();
    app->stepFrames(1);
    EXPECT_LT(page->getCartina()->getPositionX(), released) << "it glides";
    app->advance(3);
    const float rest = page->getCartina()->getPositionX();
    EXPECT_EQ(app->framesDrawnIn(2), 0);
    // Compared exactly, since even a tiny remaining drift would mean the landscape had not come to
    // rest.
    EXPECT_EQ(page->getCartina()->getPositionX(), rest);
}

}  // namespace
