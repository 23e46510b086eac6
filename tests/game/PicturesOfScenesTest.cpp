// What each page says it reads, against what building it reads: a picture a page reads that its list lacks
// would be decoded on the main thread at every first trip there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TARVO/engagement/TARVO_Store_Panel.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePreloader.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/menu/MenuScene.h"
#include "tests/harness/AppHarness.h"

namespace {

GameManager* game() { return GameManager::sharedInstance(); }
eng::TextureCache* cache() { return eng::TextureCache::getInstance(); }

std::string describe(const eng::PictureRequest& picture) {
    const std::string& path = picture.fileName;
    return path.substr(path.rfind('/') + 1) + (picture.pixels ? " (pixels)" : "") + " at " +
           std::to_string(picture.drawnSize.width) + "x" + std::to_string(picture.drawnSize.height);
}

// A scene type with the game state that picks its pictures.
struct Trip {
    std::string name;
    GameManager::SceneTypes type;
    std::function<void()> choose = [] {};
};

std::vector<Trip> everyTrip() {
    std::vector<Trip> trips{{"menu", GameManager::SCENE_MENU},
                            {"menu on its Memory page", GameManager::SCENE_MENU_MEMORY},
                            {"menu on its Paint page", GameManager::SCENE_MENU_PAINT},
                            {"menu on its Stickers page", GameManager::SCENE_MENU_STICKERS},
                            {"music", GameManager::SCENE_MUSIC}};
    for (int level = 1; level <= 4; ++level) {
        for (int players = 1; players <= 2; ++players) {
            trips.push_back({"memory level " + std::to_string(level) + ", " + std::to_string(players) + " players",
                             GameManager::SCENE_MEMORY, [level, players] {
                                 game()->setMemory_difficulty(level);
                                 game()->setMemory_nop(players);
                             }});
        }
    }
    // Pages differ only by their number; the first and the last stand for all.
    for (int page : {1, 20}) {
        trips.push_back({"paint page " + std::to_string(page), GameManager::SCENE_PAINT,
                         [page] { game()->setKey(page); }});
    }
    // Levels 1 to 4 pan with a foreground, 5 to 8 do not; free and album levels alike.
    for (int level = 1; level <= 12; ++level) {
        trips.push_back({"stickers level " + std::to_string(level), GameManager::SCENE_STICKERS,
                         [level] { game()->setKey(level); }});
    }
    return trips;
}

class PicturesOfScenesTest : public testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance()->setSearchPaths({std::string(PEBBLETON_ASSETS_DIR)});
        ASSERT_TRUE(game()->getDocument().load_file((std::string(PEBBLETON_ASSETS_DIR) + "/imageData.xml").c_str()));
    }
    void TearDown() override {
        eng::AutoreleasePool::shared().drain();
        cache()->removeAllTextures();
    }

    // The declared pictures, each by its full path.
    static std::vector<eng::PictureRequest> declared(GameManager::SceneTypes type) {
        std::vector<eng::PictureRequest> pictures = game()->getPicturesOfScene(type);
        for (eng::PictureRequest& picture : pictures) {
            picture.fileName = eng::FileUtils::getInstance()->fullPathForFilename(picture.fileName);
        }
        return pictures;
    }

    // Builds the scene from a cache holding nothing, noting every picture it reads; every one must be declared,
    // at the size it is read, and every one declared must be there to read.
    static void expectEveryPictureDeclared(const Trip& trip) {
        SCOPED_TRACE(trip.name);
        trip.choose();
        const std::vector<eng::PictureRequest> list = declared(trip.type);
        for (const eng::PictureRequest& picture : list) EXPECT_FALSE(picture.fileName.empty()) << "a missing picture";
        cache()->removeAllTextures();
        cache()->startRecording();
        eng::Scene* scene = game()->getScene(trip.type, false);
        const std::vector<eng::PictureRequest> read = cache()->stopRecording();
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(read.empty());
        for (const eng::PictureRequest& picture : read) {
            EXPECT_NE(std::find(list.begin(), list.end(), picture), list.end())
                << describe(picture) << " is read but not declared";
        }
        eng::AutoreleasePool::shared().drain();
    }
};

TEST_F(PicturesOfScenesTest, EveryPageDeclaresEveryPictureItReadsWhenBuilt) {
    testing_support::AppHarness app(1280, 800);
    for (const Trip& trip : everyTrip()) expectEveryPictureDeclared(trip);
}

TEST_F(PicturesOfScenesTest, ThePagesOfOtherScreenShapesDeclareTheirOwnPictures) {
    const std::vector<Trip> trips = everyTrip();
    for (auto [width, height] : {std::pair{1024, 768}, {1920, 1080}, {2160, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing_support::AppHarness app(width, height);
        for (const char* name : {"menu", "music", "memory level 4, 2 players", "paint page 1", "stickers level 1"}) {
            auto trip = std::find_if(trips.begin(), trips.end(), [&](const Trip& t) { return t.name == name; });
            expectEveryPictureDeclared(*trip);
        }
    }
}

// The settings panel reads its pictures while its gate asks, the store its own while the more-games button
// is held; the apps' pictures in the store come with the store document, which the panel reads as it opens.
TEST_F(PicturesOfScenesTest, ThePanelsOverTheMenuDeclareTheirOwnPictures) {
    for (auto [width, height] : {std::pair{1280, 800}, {1024, 768}, {2160, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        testing_support::AppHarness app(width, height);
        struct Panel {
            const char* name;
            std::function<std::vector<eng::PictureRequest>()> declared;
            std::function<eng::Node*()> build;
        };
        const Panel panels[] = {
            {"settings", TARVO_InfoLayer::picturesOfPanel, [] { return TARVO_InfoLayer::create(); }},
            {"store", TARVO_Store_Panel::picturesOfPanel, [] { return TARVO_Store_Panel::create(); }}};
        for (const Panel& panel : panels) {
            SCOPED_TRACE(panel.name);
            std::vector<eng::PictureRequest> list = panel.declared();
            for (eng::PictureRequest& picture : list) {
                picture.fileName = eng::FileUtils::getInstance()->fullPathForFilename(picture.fileName);
                EXPECT_FALSE(picture.fileName.empty()) << "a missing picture";
            }
            cache()->removeAllTextures();
            cache()->startRecording();
            ASSERT_NE(panel.build(), nullptr);
            for (const eng::PictureRequest& picture : cache()->stopRecording()) {
                const std::string name = picture.fileName.substr(picture.fileName.rfind('/') + 1);
                if (name.rfind("store_icon_", 0) == 0 || name.rfind("store_banner_", 0) == 0) continue;
                EXPECT_NE(std::find(list.begin(), list.end(), picture), list.end())
                    << describe(picture) << " is read but not declared";
            }
            eng::AutoreleasePool::shared().drain();
        }
    }
}

// A menu whose main page shows no popup over its buttons, whatever earlier tests counted.
class MenuWithoutPopups : public MenuScene {
protected:
    void requestPopup() override {}
};

TEST_F(PicturesOfScenesTest, TheMoreGamesButtonGoingDownAndTheSettingsGateOpeningReadTheirPanelsAhead) {
    testing_support::AppHarness app(1280, 800);
    eng::TexturePreloader& preloader = eng::TexturePreloader::shared();
    game()->setMenuState(MENU_MAIN_IN);
    auto* menu = eng::initAndAutorelease(new MenuWithoutPopups());
    ASSERT_NE(menu, nullptr);
    menu->setEnablePageLayerAnimationOnEnter(false);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(menu);
    app.runScene(scene);
    app.advance(3);
    // Window pixels from the top-left of the middle of the menu's button.
    auto middleOf = [menu](const char* name) {
        eng::Node* button = menu->getChildByName(name);
        const eng::Rect box = button->getBoundingBox();
        return eng::Vec2(box.getMidX(), 800 - box.getMidY());
    };
    struct Case {
        const char* button;
        std::vector<eng::PictureRequest> panel;
        bool released;  // the gate opens on the release
    };
    const Case cases[] = {{"moreGames", TARVO_Store_Panel::picturesOfPanel(), false},
                          {"settings", TARVO_InfoLayer::picturesOfPanel(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        preloader.forget();
        cache()->removeUnusedTextures();
        auto missing = [&c] {
            size_t count = 0;
            for (const eng::PictureRequest& picture : c.panel) count += !cache()->getTextureForKey(picture.fileName);
            return count;
        };
        const size_t before = missing();
        ASSERT_GT(before, 0u);
        const eng::Vec2 at = middleOf(c.button);
        app.touchDown(0, at.x, at.y);
        if (c.released) app.touchUp(0, at.x, at.y);
        // Each is on its way, or was read on the spot by the gate opening meanwhile (its veil).
        EXPECT_EQ(preloader.getPendingCount(), missing()) << "the panel's pictures are on their way";
        EXPECT_GE(preloader.getPendingCount() + 1, before);
        if (!c.released) app.touchUp(0, 0, 0);
        app.advance(1);
    }
}

// From the menu, the first trip into each game: its pictures go to the worker as the curtain starts to close
// and are in the cache before the page is built.
TEST_F(PicturesOfScenesTest, AFirstTripIntoEachGameHasItsPicturesReadOnTheWorkerBeforeThePageIsBuilt) {
    testing_support::AppHarness app(1280, 800);
    eng::TexturePreloader& preloader = eng::TexturePreloader::shared();
    const Trip trips[] = {{"music", GameManager::SCENE_MUSIC},
                          {"memory", GameManager::SCENE_MEMORY, [] { game()->setMemory_difficulty(2); }},
                          {"paint", GameManager::SCENE_PAINT, [] { game()->setKey(3); }},
                          {"stickers", GameManager::SCENE_STICKERS, [] { game()->setKey(5); }}};
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.name);
        app.runScene(game()->getScene(GameManager::SCENE_MENU, false));
        auto* menu = dynamic_cast<MenuScene*>(eng::Director::getInstance()->getRunningScene()->getChildren()[0]);
        ASSERT_NE(menu, nullptr);
        preloader.forget();
        cache()->removeUnusedTextures();
        trip.choose();
        menu->runScene(trip.type, true, TARVO_PageLayer::TRANSITION_CURTAIN);
        EXPECT_GT(preloader.getPendingCount(), 0u) << "nothing to read ahead on a first trip";
        // The main thread's part, with no frame going by: the curtain has not moved meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (preloader.getPendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            preloader.update(std::chrono::steady_clock::duration::zero());
            std::this_thread::yield();
        }
        for (const eng::PictureRequest& picture : declared(trip.type)) {
            if (picture.pixels) continue;
            EXPECT_NE(cache()->getTextureForKey(picture.fileName), nullptr) << describe(picture);
        }
        app.stepFrames(70);
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(dynamic_cast<MenuScene*>(running->getChildren()[0]), nullptr) << "the game came in";
    }
}

}  // namespace
