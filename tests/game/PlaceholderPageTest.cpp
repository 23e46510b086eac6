#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/PlaceholderPage.h"
#include "game/menu/MenuScene.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 320;

// The game types still shown by placeholders; the menu types have their real scene.
constexpr int kFirstPlaceholderType = GameManager::SCENE_MEMORY;

template <typename Page>
Page* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<Page*>(scene->getChildren()[0]);
}

TEST(PlaceholderPage, TapsLeadToEveryPlaceholderTypeAndTheBackKeyLeadsToTheMenu) {
    testing_support::AppHarness app(kWidth, kHeight);
    std::string folder = testing_support::scratchDir("placeholder_page");
    eng::FileUtils::getInstance()->setSearchPaths({std::string(PEBBLETON_ASSETS_DIR), folder});
    eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
    for (int type = kFirstPlaceholderType; type < PlaceholderPage::kColumns; ++type) {
        if (type == GameManager::SCENE_PAINT) continue;  // a real scene, with tests of its own
        SCOPED_TRACE(PlaceholderPage::sceneTypeName(static_cast<GameManager::SceneTypes>(type)));
        app.runScene(GameManager::sharedInstance()->getScene(kFirstPlaceholderType, false));
        const float columnMiddle = (type + 0.5f) * kWidth / PlaceholderPage::kColumns;
        app.tap(columnMiddle, kHeight / 2.0f);
        app.advance(2.5);
        ASSERT_NE(runningPage<PlaceholderPage>(), nullptr);
        EXPECT_EQ(runningPage<PlaceholderPage>()->getSceneType(), type);
        EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());

        app.keyBack();
        app.advance(2.5);
        EXPECT_NE(runningPage<MenuScene>(), nullptr);
    }
}

TEST(PlaceholderPage, FillsTheWindowWithTheColourOfItsType) {
    testing_support::AppHarness app(kWidth, kHeight);
    eng::Color4B seen[PlaceholderPage::kColumns];
    for (int type = kFirstPlaceholderType; type < PlaceholderPage::kColumns; ++type) {
        if (type == GameManager::SCENE_PAINT) continue;  // a real scene, with tests of its own
        app.runScene(GameManager::sharedInstance()->getScene(type, false));
        seen[type] = app.pixelAt(kWidth / 2, kHeight / 2);
        for (int other = kFirstPlaceholderType; other < type; ++other) EXPECT_FALSE(seen[other] == seen[type]) << other << " " << type;
    }
}

}  // namespace
