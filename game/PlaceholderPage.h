#pragma once
// The page of a scene type whose scene is not written yet: a window filled with the type's colour and
// showing the type's name; a tap in the n-th of eight columns opens scene type n, so every flow can run.
#include "TARVO/frame/TARVO_PageLayer.h"
#include "game/GameManager.h"

class PlaceholderPage : public TARVO_PageLayer {
public:
    static constexpr int kColumns = 8;

    // The name of a scene type as written in code ("SCENE_MENU_PAINT").
    static const char* sceneTypeName(GameManager::SceneTypes sceneType);

    // The menu's pages count no popup action, as the menu itself will not.
    explicit PlaceholderPage(GameManager::SceneTypes sceneType) : _sceneType(sceneType) {
        setCountsPopupAction(sceneType > GameManager::SCENE_MENU_STICKERS);
    }
    // The page layer, the type's colour over the window and the touch listener.
    bool init() override;

    GameManager::SceneTypes getSceneType() const { return _sceneType; }

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    GameManager::SceneTypes _sceneType;
};
