// The dealt grid on every screen shape: inside the window, and clear of the two players' score bar.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/memory/Card.h"
#include "game/memory/MemoryScene.h"
#include "tests/harness/AppHarness.h"

namespace {

// A window size given to the harness.
struct Shape {
    int width;
    int height;
};

// Null when nothing runs, when the scene does not hold exactly one child, or when its page is no
// memory game.
MemoryScene* runningMemory() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running != nullptr && running->getChildrenCount() == 1
               ? dynamic_cast<MemoryScene*>(running->getChildren()[0])
               : nullptr;
}

TEST(MemoryLayout, TheDealtCardsStayInsideTheWindowAndClearOfTheScoreBar) {
    eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
    GameManager* game = GameManager::sharedInstance();
    // The game state is shared by the whole process, so both choices are saved here and put back
    // at the end.
    const int savedDifficulty = game->getMemory_difficulty();
    const int savedPlayers = game->getMemory_nop();
    // The width is 1.33, 1.6, 1.78 and 2 times the height, from nearly square to very wide; with
    // four levels each, that makes 16 deals.
    for (const Shape& shape : {Shape{1024, 768}, Shape{1280, 800}, Shape{1920, 1080}, Shape{2160, 1080}}) {
        for (int difficulty = 1; difficulty <= 4; ++difficulty) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + ", level " +
                         std::to_string(difficulty));
            // Each pass gets its own window, created before the scene because the scene's pictures
            // need the renderer.
            testing_support::AppHarness app(shape.width, shape.height);
            game->setMemory_difficulty(difficulty);
            // The score bar belongs to the game for two players, so one player would leave nothing
            // to keep clear of.
            game->setMemory_nop(2);
            app.runScene(game->getScene(GameManager::SCENE_MEMORY, false));
            app.advance(3.0);  // the deal and the score bar's slide are over
            MemoryScene* memory = runningMemory();
            ASSERT_NE(memory, nullptr);
            ASSERT_NE(memory->getScoreToolbar(), nullptr);
            // The bar stands at the left, so its right edge is the limit for the cards. A card
            // that just touches it or the window's edge still passes.
            const float barRight = memory->getScoreToolbar()->getBoundingBox().getMaxX();
            for (const Card* card : memory->getCards()) {
                eng::Rect box = card->getBoundingBox();
                EXPECT_GE(box.getMinX(), barRight) << "card " << card->getTag();
                EXPECT_LE(box.getMaxX(), shape.width);
                EXPECT_GE(box.getMinY(), 0);
                EXPECT_LE(box.getMaxY(), shape.height);
            }
        }
    }
    game->setMemory_difficulty(savedDifficulty);
    game->setMemory_nop(savedPlayers);
}

}  // namespace
