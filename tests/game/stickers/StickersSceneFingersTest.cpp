#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "game/stickers/StickersScene.h"
#include "tests/game/stickers/StickersSceneTestSupport.h"

namespace {

using stickers_test::StickersSceneTest;

constexpr float kH = 768;

TEST_F(StickersSceneTest, APanFollowsOnlyTheFingerThatBeganIt) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    page->setNewPositionCartina(eng::Vec2(-300, kH));
    down(500, 400, 0);
    move(490, 400, 0);
    down(200, 400, 1);
    move(205, 400, 1);
    EXPECT_NEAR(page->getCartina()->getPositionX(), -310, 0.01) << "a second finger does not pan";
    move(480, 400, 0);
    EXPECT_NEAR(page->getCartina()->getPositionX(), -320, 0.01) << "the first finger moves by its own points";
    up(205, 400, 1);
    move(470, 400, 0);
    EXPECT_NEAR(page->getCartina()->getPositionX(), -330, 0.01) << "the second finger lifting leaves the pan on";
    up(470, 400, 0);
}

// A finger that began on the landscape (a pan) and one that pulls a piece out of the tray: the piece follows
// its own finger alone and is dropped only when that finger lifts.
TEST_F(StickersSceneTest, APieceFollowsItsOwnFingerAndOnlyItsLiftingDropsIt) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    page->setNewPositionCartina(eng::Vec2(-300, kH));
    const eng::Rect& tray = page->getTrayRect();
    down(tray.getMidX(), 400, 0);
    down(300, 200, 1);
    move(tray.getMidX(), 400, 0);  // the tray's finger moves on, and its drag-out takes the piece
    const std::string name = page->getWaitingPieces().front()->getfilename();
    ASSERT_TRUE(page->takePiece(name));
    move(tray.getMidX() - 100, 400, 0);
    Sticker* piece = page->getCurrentDress();
    ASSERT_NE(piece, nullptr);
    const eng::Vec2 dragged = piece->getPosition();
    EXPECT_NEAR(dragged.x, tray.getMidX() - 100, 0.01);

    move(310, 200, 1);
    EXPECT_EQ(piece->getPosition(), dragged) << "the other finger does not move the piece";
    EXPECT_NEAR(page->getCartina()->getPositionX(), -300, 0.01) << "nor the landscape while a piece is dragged";
    up(310, 200, 1);
    EXPECT_EQ(page->getCurrentDress(), piece) << "the other finger lifting does not drop it";
    move(tray.getMidX() - 110, 390, 0);
    EXPECT_EQ(piece->getPosition(), dragged + eng::Vec2(-10, -10));
    up(tray.getMidX() - 110, 390, 0);
    EXPECT_EQ(page->getCurrentDress(), nullptr);
}

// Within half a second of a pan's end the landscape springs back out of its margin; a piece brought onto its
// silhouette then is placed on it, not beside it by the overshoot.
TEST_F(StickersSceneTest, APieceSnappedWhileTheLandscapeSpringsBackCoversItsSilhouette) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    down(500, 400);
    move(520, 400);
    up(520, 400);
    app->advance(0.2);
    ASSERT_NE(page->getOvershoot().x, 0) << "still springing back";
    const Sticker* piece = page->getWaitingPieces().front().get();
    const eng::Sprite* silhouette = page->getSilhouettes().front().get();
    ASSERT_EQ(silhouette->getTag(), piece->getTag());
    const eng::Vec2 onScreen = page->getCartina()->convertToWorldSpace(silhouette->getPosition());
    ASSERT_TRUE(takeFromTray(page, piece->getfilename(), onScreen.x, onScreen.y));
    EXPECT_TRUE(piece->getIsFinalPosition());
    EXPECT_NEAR(piece->getPosition().x, silhouette->getPosition().x, 0.01);
    EXPECT_NEAR(piece->getPosition().y, silhouette->getPosition().y, 0.01);
    up(onScreen.x, onScreen.y);
}

}  // namespace
