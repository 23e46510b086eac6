/*
 * Checks the tray of the stickers game: its items match the waiting pieces, an item shows its
 * piece's picture or its silhouette, and the tray slides away once the album is finished. Most
 * pieces are pulled out by a finger that starts on the item itself, so the tray's touch handling,
 * the page's lists and the item's texture are tested together. The tests first let the entry
 * animation end, because the finger aims at where an item stands at that moment.
 */
#include <gtest/gtest.h>

#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/render/TextureCache.h"
#include "game/stickers/StickersScene.h"
#include "tests/game/stickers/StickersSceneTestSupport.h"
#include "tests/harness/SoundLog.h"

namespace {

using stickers_test::StickersSceneTest;
using Sounds = std::vector<std::string>;

// Lets tests compare textures by pointer; this relies on the cache handing back the same texture
// for the same file.
eng::Texture2D* textureOf(const std::string& fileName) {
    return eng::TextureCache::getInstance()->addImage(fileName);
}

// The bounding box is in the parent's space, so the parent does the conversion and the node must
// have one.
eng::Vec2 worldMiddle(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace(eng::Vec2(box.getMidX(), box.getMidY()));
}

class StickersTrayTest : public StickersSceneTest {
protected:
    // A finger on the tray item that leaves it sideways and goes on to (x, y).
    void dragOut(const TARVO_ScrollTouchObject* item, float x, float y) {
        // The drag goes through the tray, whereas takeFromTray() calls takePiece() itself. Two
        // steps of 10 pixels to the left make it a sideways drag before the finger jumps to (x,
        // y).
        const eng::Vec2 from = worldMiddle(item);
        down(from.x, from.y);
        move(from.x - 10, from.y);
        move(from.x - 20, from.y);
        move(x, y);
    }

    testing_support::SoundLog sounds;
};

TEST_F(StickersTrayTest, TheTrayHoldsEveryPieceAtPriorityOneAndSlidesInWithItsItemsPulsing) {
    StickersScene* page = start(1);
    ASSERT_NE(page, nullptr);
    TARVO_ScrollViewLayer* tray = page->getTray();
    ASSERT_NE(tray, nullptr);
    const auto items = tray->getImages();
    ASSERT_EQ(items.size(), page->getWaitingPieces().size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->getIdObject(), page->getWaitingPieces()[i]->getIdObject());
        EXPECT_EQ(items[i]->getfilename(), page->getWaitingPieces()[i]->getfilename());
    }
    EXPECT_EQ(tray->getPrioScroll(), 1);
    EXPECT_TRUE(tray->getEnableSound());
    EXPECT_EQ(tray->getPosition(), page->getTrayRect().origin);
    // At 2.1 s the pulse is half way back from 1.3 times; it ends at 2.4 s.
    const float pulsing = items[0]->getScaleY();
    app->advance(0.4);
    EXPECT_NEAR(pulsing / items[0]->getScaleY(), 1.15f, 0.02f);
}

TEST_F(StickersTrayTest, ThePieceDraggedOutOfTheTrayLeavesItsSilhouetteThereUntilItGoesBack) {
    StickersScene* page = start(5, 1600, 1000);
    ASSERT_NE(page, nullptr);
    app->advance(0.5);
    // The tray shows its top end: the last piece of the level.
    eng::RefPtr<Sticker> baobab(page->getWaitingPieces().back());
    TARVO_ScrollTouchObject* item = page->trayItemOf(baobab->getfilename());
    ASSERT_NE(item, nullptr);

    sounds.collect();
    dragOut(item, 800, 700);
    sounds.collect();
    EXPECT_EQ(page->getCurrentDress(), baobab.get());
    EXPECT_EQ(baobab->getPosition(), eng::Vec2(800, 700));
    EXPECT_EQ(item->getTexture(), textureOf(baobab->getShapeName()));
    up(800, 700);
    sounds.collect();
    EXPECT_EQ(sounds.take(), (Sounds{"peel.mp3", "boing.mp3"}));
    EXPECT_EQ(item->getTexture(), textureOf(baobab->getfilename()));

    dragOut(item, 800, 700);
    // The piece snaps during this move, so the finger, still down, holds nothing afterwards.
    move(baobab->getFinalPosition().x, baobab->getFinalPosition().y);
    EXPECT_TRUE(baobab->getIsFinalPosition());
    move(700, 700);
    EXPECT_EQ(page->getCurrentDress(), nullptr) << "the snapped piece is not taken again";
    up(700, 700);
    EXPECT_EQ(item->getTexture(), textureOf(baobab->getShapeName()));
}

TEST_F(StickersTrayTest, TheFifthFreeCopyLeavesTheSilhouetteAndThrowingOneBackBringsThePictureAgain) {
    StickersScene* page = start(9);
    ASSERT_NE(page, nullptr);
    app->advance(0.5);
    const Sticker* model = page->getWaitingPieces().back().get();
    TARVO_ScrollTouchObject* item = page->trayItemOf(model->getfilename());
    ASSERT_NE(item, nullptr);
    for (int copy = 0; copy < 4; ++copy) {
        dragOut(item, 100.0f + 150 * copy, 200);
        up(100.0f + 150 * copy, 200);
        EXPECT_EQ(page->getPlacedPieces().size(), static_cast<size_t>(copy + 1));
        EXPECT_EQ(item->getTexture(), textureOf(model->getfilename())) << copy;
    }
    dragOut(item, 700, 200);
    // Four copies are placed and the fifth is still in the hand, so the limit counts the held copy
    // too.
    ASSERT_NE(page->getCurrentDress(), nullptr);
    EXPECT_EQ(item->getTexture(), textureOf(model->getShapeName())) << "the last copy allowed";
    const eng::Vec2 onTray(page->getTrayRect().getMidX(), 300);
    move(onTray.x, onTray.y);
    up(onTray.x, onTray.y);
    EXPECT_EQ(page->getPlacedPieces().size(), 4u);
    EXPECT_EQ(item->getTexture(), textureOf(model->getfilename()));
    dragOut(item, 700, 200);
    EXPECT_NE(page->getCurrentDress(), nullptr) << "another copy is allowed";
    up(700, 200);
}

TEST_F(StickersTrayTest, TheTrayLeavesWhenTheAlbumIsFinished) {
    StickersScene* page = start(5, 1600, 1000);
    ASSERT_NE(page, nullptr);
    app->advance(0.5);
    const size_t pieces = page->getWaitingPieces().size();
    // The count is read before the loop because the waiting list shrinks by one each round: with
    // five pieces, 4 remain after the first and 0 after the last.
    for (size_t placed = 0; placed < pieces; ++placed) {
        // The lower items are out of view: those pieces are taken as their drag-out would.
        const Sticker* piece = page->getWaitingPieces().back().get();
        const eng::Vec2 target = piece->getFinalPosition();
        const TARVO_ScrollTouchObject* item = page->trayItemOf(piece->getfilename());
        ASSERT_NE(item, nullptr);
        // World y runs up from the window's bottom edge, so an item whose middle is at 0 or lower
        // cannot be pressed there.
        if (worldMiddle(item).y > 0) {
            dragOut(item, target.x, target.y);
        } else {
            ASSERT_TRUE(takeFromTray(page, piece->getfilename(), target.x, target.y));
        }
        up(target.x, target.y);
        ASSERT_EQ(page->getWaitingPieces().size(), pieces - placed - 1);
    }
    EXPECT_TRUE(page->getGameover());
    app->advance(0.6);
    // 1600 is the window's width, so the tray's left edge ends at the right border, just out of
    // view.
    EXPECT_EQ(page->getTray()->getPositionX(), 1600);
}

}  // namespace
