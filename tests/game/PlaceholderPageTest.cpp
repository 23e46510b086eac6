/*
 * Finds out which scene types are still shown by a placeholder page, then checks how those pages
 * respond to taps and the back key and what colour they fill the window with. The list is made by
 * building each candidate scene and looking at its page, so a type drops out of these tests once
 * it has a scene of its own. The number of a scene type also serves as its column on the page and
 * as its index in the colour table.
 */
#include <gtest/gtest.h>

#include <vector>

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

// Whether the type is still shown by a placeholder; the menu types and the written games have their scenes.
bool showsPlaceholder(int sceneType) {
    eng::Scene* built = GameManager::sharedInstance()->getScene(sceneType, false);
    // The first child is read without a count, so a built scene must hold at least one.
    return built != nullptr && dynamic_cast<PlaceholderPage*>(built->getChildren()[0]) != nullptr;
}

std::vector<int> placeholderTypes() {
    std::vector<int> types;
    // Starts at the first game type and stops before kColumns, which keeps each collected type a
    // valid column and array index.
    for (int type = GameManager::SCENE_MEMORY; type < PlaceholderPage::kColumns; ++type) {
        if (showsPlaceholder(type)) types.push_back(type);
    }
    return types;
}

// Null when nothing runs, when the scene does not hold exactly one child, or when its page is of
// another type; the tests use it to ask which page is showing.
template <typename Page>
Page* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<Page*>(scene->getChildren()[0]);
}

TEST(PlaceholderPage, TapsLeadToEveryPlaceholderTypeAndTheBackKeyLeadsToTheMenu) {
    testing_support::AppHarness app(kWidth, kHeight);
    std::string folder = testing_support::scratchDir("placeholder_page");
    // The menu takes its pictures from the assets folder, while the scratch folder keeps the
    // settings file apart from other tests.
    eng::FileUtils::getInstance()->setSearchPaths({std::string(PEBBLETON_ASSETS_DIR), folder});
    eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
    const std::vector<int> types = placeholderTypes();
    for (int type : types) {
        SCOPED_TRACE(PlaceholderPage::sceneTypeName(static_cast<GameManager::SceneTypes>(type)));
        // Each pass starts again from the first placeholder type, so a failed change does not
        // affect the next type. For that first type the tap falls on its own column.
        app.runScene(GameManager::sharedInstance()->getScene(types.front(), false));
        // The half aims at the middle of the column: type 5 is tapped 5.5 column widths from the
        // left edge.
        const float columnMiddle = (type + 0.5f) * kWidth / PlaceholderPage::kColumns;
        app.tap(columnMiddle, kHeight / 2.0f);
        app.advance(2.5);
        ASSERT_NE(runningPage<PlaceholderPage>(), nullptr);
        EXPECT_EQ(runningPage<PlaceholderPage>()->getSceneType(), type);
        // Touches must be accepted again once the scene change is over.
        EXPECT_TRUE(eng::Director::getInstance()->getEventDispatcher()->isEnabled());

        app.keyBack();
        app.advance(2.5);
        EXPECT_NE(runningPage<MenuScene>(), nullptr);
    }
}

TEST(PlaceholderPage, FillsTheWindowWithTheColourOfItsType) {
    testing_support::AppHarness app(kWidth, kHeight);
    // Indexed by scene type; only the entries of types in the list are filled and read.
    eng::Color4B seen[PlaceholderPage::kColumns];
    const std::vector<int> types = placeholderTypes();
    for (size_t i = 0; i < types.size(); ++i) {
        app.runScene(GameManager::sharedInstance()->getScene(types[i], false));
        seen[types[i]] = app.pixelAt(kWidth / 2, kHeight / 2);
        // Compares with all the earlier types, so each pair is checked once: three types give
        // three comparisons.
        for (size_t other = 0; other < i; ++other) {
            EXPECT_FALSE(seen[types[other]] == seen[types[i]]) << types[other] << " " << types[i];
        }
    }
}

}  // namespace
