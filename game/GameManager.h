#pragma once
// Builds the scene of each scene type and keeps the game state that travels between scenes: the
// menu's page state and choices, the Stickers bubbles and the content document "imageData.xml".
#include <cstdint>

#include <pugixml.hpp>

#include "TARVO/frame/TARVO_GameManager.h"
#include "engine/math/Vec2.h"
#include "game/menu/enMenuPageState.h"

class TARVO_PageLayer;

class GameManager : public TARVO_GameManager {
public:
    enum SceneTypes : int32_t {
        SCENE_MENU = 0,
        SCENE_MENU_MEMORY = 1,
        SCENE_MENU_PAINT = 2,
        SCENE_MENU_STICKERS = 3,
        SCENE_MEMORY = 4,
        SCENE_PAINT = 5,
        SCENE_STICKERS = 6,
        SCENE_MUSIC = 7,
    };
    enum GameTypes : int32_t {
        GAME_MEMORY = 0,
        GAME_STICKERS = 1,
        GAME_PAINT = 2,
        GAME_MUSIC = 3,
    };

    // The game state, created on first use and kept until the process ends.
    static GameManager* sharedInstance();
    // The scene type of the main menu, where the generic back action leads.
    static SceneTypes getMainScene() { return SCENE_MENU; }

    // A new autoreleased scene holding the type's new page (a SceneTypes value), which opens the curtain
    // when animateOnEnter is set; null, with no field changed, for a value outside the scene types.
    eng::Scene* getScene(int sceneType, bool animateOnEnter) override;
    int getHomeSceneType() const override { return getMainScene(); }
    // What each page says it reads: every menu scene type builds the one menu page.
    std::vector<eng::PictureRequest> getPicturesOfScene(int sceneType) const override;

    // The content document; empty when "imageData.xml" was missing or malformed.
    pugi::xml_document& getDocument() { return _document; }

    virtual GameTypes getCurrentGame() const { return _currentGame; }
    virtual void setCurrentGame(GameTypes game) { _currentGame = game; }
    virtual enMenuPageState getMenuState() const { return _menuState; }
    virtual void setMenuState(enMenuPageState state) { _menuState = state; }
    // Memory card level, 1 to 4.
    virtual int getMemory_difficulty() const { return _memoryDifficulty; }
    virtual void setMemory_difficulty(int difficulty) { _memoryDifficulty = difficulty; }
    // Number of Memory players, 1 or 2.
    virtual int getMemory_nop() const { return _memoryNop; }
    virtual void setMemory_nop(int players) { _memoryNop = players; }
    virtual bool getCanCreateBubble() const { return _canCreateBubble; }
    virtual void setCanCreateBubble(bool canCreate) { _canCreateBubble = canCreate; }
    // Live bubbles of the Stickers game.
    virtual int getBubbleNumber() const { return _bubbleNumber; }
    virtual void setBubbleNumber(int count) { _bubbleNumber = count; }
    virtual eng::Vec2 getBubbleLastPos() const { return _bubbleLastPos; }
    virtual void setBubbleLastPos(const eng::Vec2& position) { _bubbleLastPos = position; }
    // The colouring page (Paint) or sticker level (Stickers) picked in the menu.
    virtual int getKey() const { return _key; }
    virtual void setKey(int key) { _key = key; }

private:
    GameManager() = default;
    // The page of the type, initialised and autoreleased; null when it cannot be built.
    TARVO_PageLayer* createPage(SceneTypes sceneType);

    pugi::xml_document _document;
    GameTypes _currentGame = GAME_MEMORY;
    enMenuPageState _menuState = MENU_MAIN_IN;
    int _memoryDifficulty = 0;
    int _memoryNop = 1;
    bool _canCreateBubble = false;
    int _bubbleNumber = 0;
    eng::Vec2 _bubbleLastPos;
    int _key = 0;
};
