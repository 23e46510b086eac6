#pragma once
// Shared pieces of the Stickers game tests: the game of a level over the built assets and the real content
// document, fingers in world pixels (y up), and the piece taken from the tray as its drag-out would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/stickers/StickersScene.h"
#include "tests/harness/AppHarness.h"
#include "tests/tarvo/RecordingBridge.h"

namespace stickers_test {

class StickersSceneTest : public testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        GameManager* game = GameManager::sharedInstance();
        ASSERT_TRUE(game->getDocument().load_file((std::string(PEBBLETON_ASSETS_DIR) + "/imageData.xml").c_str()));
        game->setCanCreateBubble(false);
        game->setBubbleNumber(0);
    }
    void TearDown() override {
        app.reset();
        GameManager::sharedInstance()->setCanCreateBubble(false);
    }

    // The game of the level in a window of the size, after its opening pan.
    StickersScene* start(int level, int width = 1024, int height = 768) {
        app.reset();  // one harness at a time: the old one's end would take the new one's renderer
        app = std::make_unique<testing_support::AppHarness>(width, height);
        _height = static_cast<float>(height);
        GameManager::sharedInstance()->setKey(level);
        StickersScene* page = StickersScene::create();
        if (page == nullptr) return nullptr;
        page->setEnablePageLayerAnimationOnEnter(false);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(page);
        app->runScene(scene);
        app->advance(2.1);
        return page;
    }

    void down(float x, float y, int id = 0) { app->touchDown(id, x, _height - y); }
    void move(float x, float y, int id = 0) { app->touchMove(id, x, _height - y); }
    void up(float x, float y, int id = 0) { app->touchUp(id, x, _height - y); }
    // A finger that begins on the tray pulls the piece of the picture out at (x, y).
    bool takeFromTray(StickersScene* page, const std::string& fileName, float x, float y) {
        const eng::Rect& tray = page->getTrayRect();
        const eng::Vec2 inTray(tray.getMidX(), y);
        down(inTray.x, inTray.y);
        if (!page->takePiece(fileName)) {
            up(inTray.x, inTray.y);
            return false;
        }
        move(x, y);
        return true;
    }

    std::unique_ptr<testing_support::AppHarness> app;
    testing_support::RecordingBridge bridge;

private:
    float _height = 0;
};

}  // namespace stickers_test
