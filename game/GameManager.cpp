/*
 * Turns scene type numbers into scenes: getScene records the menu state or current game that the
 * type stands for, has createPage build the matching page and puts it into a new scene.
 * getPicturesOfScene takes the same numbers but only lists pictures and changes no field. One
 * shared instance holds the state, so what a page reads from it has to be set before that page is
 * constructed.
 */
#include "game/GameManager.h"

#include <new>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/base/Create.h"
#include "engine/scene/Scene.h"
#include "game/memory/MemoryScene.h"
#include "game/menu/MenuScene.h"
#include "game/music/MusicScene.h"
#include "game/paint/PaintScene.h"
#include "game/stickers/StickersScene.h"

GameManager* GameManager::sharedInstance() {
    // A local static is initialised once even when threads race to the first call; the object is
    // not deleted, so no destructor runs at exit.
    static GameManager* instance = new GameManager();
    return instance;
}

// A list can depend on the state held here: Memory's follows the stored level and player count, so
// these must be set before the call.
std::vector<eng::PictureRequest> GameManager::getPicturesOfScene(int sceneType) const {
    switch (sceneType) {
        case SCENE_MENU:
        case SCENE_MENU_MEMORY:
        case SCENE_MENU_PAINT:
        case SCENE_MENU_STICKERS: return MenuScene::picturesOfPage();
        case SCENE_MEMORY: return MemoryScene::picturesOfPage();
        case SCENE_PAINT: return PaintScene::picturesOfPage();
        case SCENE_STICKERS: return StickersScene::picturesOfPage();
        case SCENE_MUSIC: return MusicScene::picturesOfPage();
        default: return {};
    }
}

eng::Scene* GameManager::getScene(int sceneType, bool animateOnEnter) {
    // The menu reads its state in init, so the state is set before its page is built.
    switch (sceneType) {
        case SCENE_MENU: _menuState = MENU_MAIN_IN; break;
        case SCENE_MENU_MEMORY: _menuState = MENU_MEMORY_IN; break;
        case SCENE_MENU_PAINT: _menuState = MENU_PAINT_IN; break;
        case SCENE_MENU_STICKERS: _menuState = MENU_STICKERS_IN; break;
        case SCENE_MEMORY: _currentGame = GAME_MEMORY; break;
        case SCENE_PAINT: _currentGame = GAME_PAINT; break;
        case SCENE_STICKERS: _currentGame = GAME_STICKERS; break;
        case SCENE_MUSIC: _currentGame = GAME_MUSIC; break;
        default: return nullptr;
    }
    // Other values have returned by now, so the cast gives a listed type. The state set above
    // stays even when the page cannot be built.
    TARVO_PageLayer* page = createPage(static_cast<SceneTypes>(sceneType));
    eng::Scene* scene = page != nullptr ? eng::Scene::create() : nullptr;
    if (scene == nullptr) return nullptr;
    scene->addChild(page);
    page->setEnablePageLayerAnimationOnEnter(animateOnEnter);
    return scene;
}

namespace {

// Each page is named for its scene, which scripts check before their screenshots.
TARVO_PageLayer* named(TARVO_PageLayer* page, const char* name) {
    if (page != nullptr) page->setName(name);
    return page;
}

}  // namespace

TARVO_PageLayer* GameManager::createPage(SceneTypes sceneType) {
    switch (sceneType) {
        case SCENE_MENU:
        case SCENE_MENU_MEMORY:
        case SCENE_MENU_PAINT:
        case SCENE_MENU_STICKERS:
            return named(eng::initAndAutorelease(new (std::nothrow) MenuScene()), "menu");
        case SCENE_MEMORY: return named(eng::initAndAutorelease(new (std::nothrow) MemoryScene()), "memory");
        case SCENE_MUSIC: return named(eng::initAndAutorelease(new (std::nothrow) MusicScene()), "music");
        case SCENE_PAINT: return named(eng::initAndAutorelease(new (std::nothrow) PaintScene()), "paint");
        case SCENE_STICKERS: return named(StickersScene::create(), "stickers");
    }
    // Reached only by a value outside the enumerators, as each listed type returns above.
    return nullptr;
}
