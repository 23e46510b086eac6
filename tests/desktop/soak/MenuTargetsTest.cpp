// The monkey's menu targets against the real menu: each lands on its own button on every screen shape.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TARVO/touch/TARVO_Button.h"
#include "engine/base/Create.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/menu/MenuScene.h"
#include "tests/desktop/E2eScreens.h"
#include "tests/desktop/soak/detail/MenuTargets.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::kShapes;
namespace soak = testing_support::soak;

// One set of targets on a menu page; both functions take n from 1 to count. Two cases may share a
// page and bar, as the memory cards and memory players do.
struct PageCase {
    const char* name;
    enMenuPageState state;
    const char* bar;
    int count;
    std::function<std::string(int)> image;  // the picture of target n's button
    // Takes n and the screen's width and height; the point it gives has y running down from the
    // top, which lands() turns over.
    std::function<soak::Point(int, int, int)> target;
};

// The sticker pictures count from zero, column first, four to a row: n = 6 gives 5 % 4 = 1 and 5 /
// 4 = 1, so ls_1_1.png, and n = 12 gives ls_3_2.png.
const PageCase kPages[] = {
    {"memory cards", MENU_MEMORY_IN, "memoryBar", 4, [](int n) { return "card" + std::to_string(n) + "menu.png"; },
     soak::memoryCardLevel},
    {"memory players", MENU_MEMORY_IN, "memoryBar", 2,
     [](int n) { return n == 1 ? "singleplayer_on.png" : "multiplayer_off.png"; }, soak::memoryPlayers},
    {"stickers levels", MENU_STICKERS_IN, "stickersBar", 12,
     [](int n) { return "ls_" + std::to_string((n - 1) % 4) + "_" + std::to_string((n - 1) / 4) + ".png"; },
     soak::stickersLevel},
    {"paint pages", MENU_PAINT_IN, "paintBar", 20, [](int n) { return "minpaint" + std::to_string(n) + ".png"; },
     soak::paintPage},
};

// Looks through the bar's direct children only and returns the first button whose picture file
// matches, or null when none does.
TARVO_Button* buttonOf(eng::Node* bar, const std::string& image) {
    for (eng::Node* child : bar->getChildren()) {
        auto* button = dynamic_cast<TARVO_Button*>(child);
        if (button != nullptr && button->getfilename() == image) return button;
    }
    return nullptr;
}

// The button's box, inset by a tenth on each side so a target on its very edge does not pass.
bool lands(eng::Node* button, soak::Point at, float windowHeight) {
    const eng::Rect box = button->getBoundingBox();
    // Both corners go through the parent's transform, so the scale and place of the bar count in
    // the box that is compared.
    const eng::Vec2 origin = button->getParent()->convertToWorldSpace(box.origin);
    const eng::Vec2 corner = button->getParent()->convertToWorldSpace(
        eng::Vec2(box.origin.x + box.size.width, box.origin.y + box.size.height));
    // For a button from x = 100 to x = 200 the inset is 10, so only points strictly between 110
    // and 190 pass.
    const float insetX = (corner.x - origin.x) / 10;
    const float insetY = (corner.y - origin.y) / 10;
    // Targets count y from the top and world space from the bottom: at.y = 100 in a window 768
    // high is world y 668.
    const float y = windowHeight - at.y;
    return at.x > origin.x + insetX && at.x < corner.x - insetX && y > origin.y + insetY && y < corner.y - insetY;
}

TEST(MonkeyMenuTargets, LandOnTheirButtonsOnEveryShape) {
    const std::string folder = testing_support::scratchDir("monkey_menu_targets");
    eng::FileUtils::getInstance()->setSearchPaths({std::string(PEBBLETON_ASSETS_DIR), folder});
    eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
    for (const auto& shape : kShapes) {
        for (const PageCase& page : kPages) {
            SCOPED_TRACE(shape.name() + " " + page.name);
            // Each page gets a fresh harness of the shape's size, so nothing on screen carries
            // over from the page before.
            auto app = std::make_unique<testing_support::AppHarness>(shape.width, shape.height);
            eng::Director::getInstance()->setDrawMode(eng::Director::DrawMode::kWhenAsked);
            // Chosen before the menu is created and run, since this state is what tells the cases'
            // pages apart.
            GameManager::sharedInstance()->setMenuState(page.state);
            auto* menu = eng::initAndAutorelease(new MenuScene());
            eng::Scene* scene = eng::Scene::create();
            scene->addChild(menu);
            menu->setEnablePageLayerAnimationOnEnter(false);
            app->runScene(scene);
            app->advance(2.5);  // the page settled
            eng::Node* bar = menu->getChildByName(page.bar);
            ASSERT_NE(bar, nullptr);
            for (int n = 1; n <= page.count; ++n) {
                TARVO_Button* button = buttonOf(bar, page.image(n));
                ASSERT_NE(button, nullptr) << page.image(n);
                const soak::Point at = page.target(n, shape.width, shape.height);
                EXPECT_TRUE(lands(button, at, static_cast<float>(shape.height)))
                    << page.image(n) << " missed at " << at.x << "," << at.y;
            }
        }
    }
    // The director is shared by the whole process, so the draw mode set in the loop would
    // otherwise outlast this test.
    eng::Director::getInstance()->setDrawMode(eng::Director::DrawMode::kEveryFrame);
}

}  // namespace
