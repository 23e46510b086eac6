#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/AppDelegate.h"
#include "game/PlaceholderPage.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 320;

PlaceholderPage* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<PlaceholderPage*>(scene->getChildren()[0]);
}

// A type whose scene is written has tests of its own.
bool showsPlaceholder(int sceneType) {
    eng::Scene* built = GameManager::sharedInstance()->getScene(sceneType, false);
    return built != nullptr && dynamic_cast<PlaceholderPage*>(built->getChildren()[0]) != nullptr;
}

TEST(PlaceholderPage, TapsLeadFromTheFirstSceneToEveryTypeAndTheBackKeyLeadsHome) {
    testing_support::AppHarness app(kWidth, kHeight);
    std::string folder = testing_support::scratchDir("placeholder_page");
    eng::FileUtils::getInstance()->setSearchPaths({std::string(PEBBLETON_ASSETS_DIR), folder});
    eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
    AppDelegate delegate;
    ASSERT_TRUE(delegate.applicationDidFinishLaunching());
    app.stepFrames(1);
    ASSERT_NE(runningPage(), nullptr);
    EXPECT_EQ(runningPage()->getSceneType(), GameManager::SCENE_MENU);

    for (int type = 0; type < PlaceholderPage::kColumns; ++type) {
        if (!showsPlaceholder(type)) continue;
        SCOPED_TRACE(PlaceholderPage::sceneTypeName(static_cast<GameManager::SceneTypes>(type)));
        const float columnMiddle = (type + 0.5f) * kWidth / PlaceholderPage::kColumns;
        app.tap(columnMiddle, kHeight / 2.0f);
        app.advance(2.5);
        ASSERT_NE(runningPage(), nullptr);
        EXPECT_EQ(runningPage()->getSceneType(), type);
        EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());

        app.keyBack();
        app.advance(2.5);
        ASSERT_NE(runningPage(), nullptr);
        EXPECT_EQ(runningPage()->getSceneType(), GameManager::SCENE_MENU);
    }
}

TEST(PlaceholderPage, FillsTheWindowWithTheColourOfItsType) {
    testing_support::AppHarness app(kWidth, kHeight);
    eng::Color4B seen[PlaceholderPage::kColumns];
    bool placeholder[PlaceholderPage::kColumns];
    for (int type = 0; type < PlaceholderPage::kColumns; ++type) {
        placeholder[type] = showsPlaceholder(type);
        if (!placeholder[type]) continue;
        app.runScene(GameManager::sharedInstance()->getScene(type, false));
        seen[type] = app.pixelAt(kWidth / 2, kHeight / 2);
        for (int other = 0; other < type; ++other) {
            if (!placeholder[other]) continue;
            EXPECT_FALSE(seen[other] == seen[type]) << other << " " << type;
        }
    }
}

}  // namespace
