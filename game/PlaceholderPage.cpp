/*
 * Stands in for a scene with a plain coloured page that also serves as a switchboard. init names
 * the page after its scene type and paints it, and a lifted finger is turned into a column number
 * that is used directly as the next scene type.
 */
#include "game/PlaceholderPage.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"

namespace {

// One colour per scene type, far enough apart to tell the pages apart in a screenshot.
const eng::Color4B kSceneColours[PlaceholderPage::kColumns] = {
    {230, 90, 60, 255},  {240, 170, 40, 255}, {120, 190, 70, 255}, {60, 170, 200, 255},
    {80, 100, 210, 255}, {170, 90, 200, 255}, {220, 90, 160, 255}, {120, 120, 120, 255},
};

}  // namespace

const char* PlaceholderPage::sceneTypeName(GameManager::SceneTypes sceneType) {
    switch (sceneType) {
        case GameManager::SCENE_MENU: return "SCENE_MENU";
        case GameManager::SCENE_MENU_MEMORY: return "SCENE_MENU_MEMORY";
        case GameManager::SCENE_MENU_PAINT: return "SCENE_MENU_PAINT";
        case GameManager::SCENE_MENU_STICKERS: return "SCENE_MENU_STICKERS";
        case GameManager::SCENE_MEMORY: return "SCENE_MEMORY";
        case GameManager::SCENE_PAINT: return "SCENE_PAINT";
        case GameManager::SCENE_STICKERS: return "SCENE_STICKERS";
        case GameManager::SCENE_MUSIC: return "SCENE_MUSIC";
    }
    return "";
}

bool PlaceholderPage::init() {
    if (!TARVO_PageLayer::init()) return false;
    setName(sceneTypeName(_sceneType));
    // The scene type is the index into the colour table, so the table must keep the order and
    // number of the enum values.
    eng::LayerColor* background = eng::LayerColor::create(kSceneColours[_sceneType]);
    if (background == nullptr) return false;
    addChild(background, -1);
    enableSingleTouch(DISPATCH_SCENE_GRAPH);
    return true;
}

void PlaceholderPage::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const float width = getScreenSize().width;
    // Guards the division below.
    if (width <= 0) return;
    // In a window 800 wide a tap at x 250 gives 2.5, cut to 2, which is SCENE_MENU_PAINT. A tap at
    // x 800 gives 8, which the clamp brings back to 7.
    int column = static_cast<int>(touch->getLocation().x * kColumns / width);
    runScene(std::clamp(column, 0, kColumns - 1), true, TRANSITION_CURTAIN);
}
