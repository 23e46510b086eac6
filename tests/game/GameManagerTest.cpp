/*
 * Checks the shared game state and the scenes it builds from a scene type. Each built scene should
 * hold a single page, which the tests unwrap and compare with the menu state or the current game
 * that the manager then reports. The harness supplies the renderer the pictures need, and the pool
 * is drained after each test while that renderer still exists. The last test also runs two scenes
 * through the director, to see that the player's choices outlast a scene change.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/menu/MenuScene.h"
#include "tests/harness/AppHarness.h"

namespace {

GameManager* game() { return GameManager::sharedInstance(); }

// Each test starts from a fresh game state (FreshGameState.cpp puts it back after every test).
class GameManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The menu is built from the app's pictures.
        eng::FileUtils::getInstance()->setSearchPaths({std::string(PEBBLETON_ASSETS_DIR)});
    }
    void TearDown() override { eng::AutoreleasePool::shared().drain(); }

    // Gives null for a missing scene, for one that does not hold exactly one child, and for a
    // child that is no page, so a single null check in the test covers all three.
    static TARVO_PageLayer* pageOf(eng::Scene* scene) {
        if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<TARVO_PageLayer*>(scene->getChildren()[0]);
    }

    // Pictures need a renderer to become textures.
    testing_support::AppHarness _app{320, 240};
};

TEST_F(GameManagerTest, FreshProcessStartsWithTheInitialChoices) {
    EXPECT_EQ(game()->getMemory_nop(), 1);
    EXPECT_EQ(game()->getMemory_difficulty(), 0);
    EXPECT_EQ(game()->getKey(), 0);
    EXPECT_EQ(game()->getBubbleNumber(), 0);
    EXPECT_FALSE(game()->getCanCreateBubble());
    EXPECT_EQ(game()->getBubbleLastPos(), eng::Vec2(0, 0));
    EXPECT_EQ(game()->getMenuState(), MENU_MAIN_IN);
    EXPECT_EQ(GameManager::getMainScene(), GameManager::SCENE_MENU);
    // The accessor of the base class must return this very object, so that both names reach one
    // state.
    EXPECT_EQ(TARVO_GameManager::sharedGameManager(), game());
}

TEST_F(GameManagerTest, EverySceneTypeBuildsItsPageAndSetsItsState) {
    struct Case {
        GameManager::SceneTypes type;
        enMenuPageState menuState;   // expected when a menu is built
        GameManager::GameTypes game;  // expected when a game is built
        bool isMenu;
    };
    const Case cases[] = {
        {GameManager::SCENE_MENU, MENU_MAIN_IN, GameManager::GAME_MEMORY, true},
        {GameManager::SCENE_MENU_MEMORY, MENU_MEMORY_IN, GameManager::GAME_MEMORY, true},
        {GameManager::SCENE_MENU_PAINT, MENU_PAINT_IN, GameManager::GAME_MEMORY, true},
        {GameManager::SCENE_MENU_STICKERS, MENU_STICKERS_IN, GameManager::GAME_MEMORY, true},
        {GameManager::SCENE_MEMORY, MENU_MAIN, GameManager::GAME_MEMORY, false},
        {GameManager::SCENE_MUSIC, MENU_MAIN, GameManager::GAME_MUSIC, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene type " + std::to_string(c.type));
        // Both values are set anew for each case, so nothing carries over from the one before.
        // MENU_MAIN is not the expected state of any menu row, so a menu that leaves the state
        // alone is noticed.
        game()->setMenuState(MENU_MAIN);
        game()->setCurrentGame(GameManager::GAME_MUSIC);
        // The second build starts with the state that the first one left, and must give the same
        // page with just the animation flag changed.
        for (bool animate : {false, true}) {
            TARVO_PageLayer* page = pageOf(game()->getScene(c.type, animate));
            ASSERT_NE(page, nullptr);
            if (c.isMenu) {
                auto* menu = dynamic_cast<MenuScene*>(page);
                ASSERT_NE(menu, nullptr);
                // The menu's own state is compared as well as the manager's, since a menu built
                // too early would hold the old one.
                EXPECT_EQ(menu->getMenuState(), c.menuState) << "the state is set before the menu is built";
            }
            EXPECT_EQ(page->getEnablePageLayerAnimationOnEnter(), animate);
        }
        if (c.isMenu) {
            EXPECT_EQ(game()->getMenuState(), c.menuState);
            // Building a menu leaves the current game alone, just as building a game, below,
            // leaves the menu state alone.
            EXPECT_EQ(game()->getCurrentGame(), GameManager::GAME_MUSIC);
        } else {
            EXPECT_EQ(game()->getMenuState(), MENU_MAIN);
            EXPECT_EQ(game()->getCurrentGame(), c.game);
        }
    }
}

TEST_F(GameManagerTest, ValuesOutsideTheSceneTypesBuildNothingAndChangeNothing) {
    // Neither value is one that a fresh state or the table above would produce, so a stray change
    // would show.
    game()->setMenuState(MENU_PAINT);
    game()->setCurrentGame(GameManager::GAME_STICKERS);
    // Values below and above the scene types must give null instead of some default page.
    for (int type : {8, -1, 100}) {
        EXPECT_EQ(game()->getScene(type, true), nullptr) << type;
    }
    EXPECT_EQ(game()->getMenuState(), MENU_PAINT);
    EXPECT_EQ(game()->getCurrentGame(), GameManager::GAME_STICKERS);
}

TEST_F(GameManagerTest, ChoicesSurviveSceneChanges) {
    game()->setMemory_nop(2);
    game()->setMemory_difficulty(3);
    game()->setKey(7);
    eng::Director* director = eng::Director::getInstance();
    // Each scene change is followed by a pass of the main loop, so that the scene really runs
    // before the next step.
    director->runWithScene(game()->getScene(GameManager::SCENE_MENU_MEMORY, false));
    director->mainLoop(1.0f / 60);
    director->replaceScene(game()->getScene(GameManager::SCENE_MEMORY, false));
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(game()->getMemory_nop(), 2);
    EXPECT_EQ(game()->getMemory_difficulty(), 3);
    EXPECT_EQ(game()->getKey(), 7);
    // The director is shared with the other tests, so it is ended, given one more frame, and its
    // event dispatcher is enabled again.
    director->end();
    director->mainLoop(1.0f / 60);
    director->getEventDispatcher()->setEnabled(true);
}

}  // namespace
