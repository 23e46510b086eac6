#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color4B.h"
#include "engine/resources/FileUtils.h"
#include "tests/desktop/E2eScreens.h"

namespace {

using testing_support::differIn;
using testing_support::key;
using testing_support::kShapes;
using testing_support::pixel;
using testing_support::runE2e;
using testing_support::Shape;

// A point of the info panel or the gate, given in a 1280x800 window, as window fractions on the shape: both
// panels keep their proportions and are sized by the window's height around its middle.
struct PanelPoint {
    float fx, fy;
};
PanelPoint panelPoint(const Shape& shape, float x, float y) {
    float scale = shape.height / 800.0f;
    return {(shape.width / 2.0f + (x - 640) * scale) / shape.width, y / 800};
}

eng::Color4B panelPixel(const std::string& folder, const std::string& screenshot, const Shape& shape, float x,
                        float y) {
    PanelPoint point = panelPoint(shape, x, y);
    return pixel(folder, screenshot, point.fx, point.fy);
}

// The cream of the info panel's cards.
bool isCard(const eng::Color4B& c) {
    return c.r == 255 && c.g == 250 && c.b == 240;
}

// The track of a switch that is on; off, its white knob sits there.
bool isSwitchOn(const eng::Color4B& c) {
    return c.g > c.r && c.g > c.b;
}

TEST(PanelsEndToEnd, TheGateOpensTheInfoPanelWhoseSwitchesAndNewsletterFormWork) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        // One script per shape: the panel does not stretch with the window as the script's positions would.
        std::string folder = runE2e("info_panel_" + shape.name(), shape);
        PanelPoint middle = panelPoint(shape, 640, 400);
        EXPECT_NE(key(pixel(folder, "gate", middle.fx, middle.fy)),
                  key(pixel(folder, "main", middle.fx, middle.fy)))
            << "the settings button asks the gate";
        EXPECT_TRUE(isCard(panelPixel(folder, "info", shape, 900, 330)))
            << "the right answer opened the panel";
        EXPECT_FALSE(isCard(panelPixel(folder, "gate", shape, 900, 330)));

        for (float row : {432.0f, 511.0f}) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(isSwitchOn(panelPixel(folder, "settings", shape, 960, row)));
            EXPECT_FALSE(isSwitchOn(panelPixel(folder, "switched", shape, 960, row)));
        }
        std::string stored =
            eng::FileUtils::getInstance()->getStringFromFile(folder + "/data/UserDefault.xml");
        EXPECT_NE(stored.find("key=\"SFX_DISABLED\" value=\"true\""), std::string::npos) << stored;
        EXPECT_NE(stored.find("key=\"MUSIC_DISABLED\" value=\"true\""), std::string::npos) << stored;

        PanelPoint fieldFrom = panelPoint(shape, 430, 255);
        PanelPoint fieldTo = panelPoint(shape, 750, 290);
        EXPECT_TRUE(differIn(folder, "typed", "form", fieldFrom.fx, fieldFrom.fy, fieldTo.fx, fieldTo.fy))
            << "the address shows in the field";
        EXPECT_FALSE(differIn(folder, "typed", "form", 0.01f, 0.9f, 0.99f, 0.99f))
            << "typing changed only the field";
    }
}

TEST(PanelsEndToEnd, TheStoreMovesItsBannersScrollsItsGridAndAsksTheGateForAWayOut) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        std::string folder = runE2e("store", shape);
        EXPECT_TRUE(differIn(folder, "store_later", "store", 0.3f, 0.2f, 0.7f, 0.4f))
            << "the banners moved on";
        EXPECT_FALSE(differIn(folder, "store_later", "store", 0.05f, 0.7f, 0.95f, 0.85f))
            << "the grid stayed put";
        EXPECT_TRUE(differIn(folder, "store_scrolled", "store_later", 0.05f, 0.3f, 0.95f, 0.9f));
        EXPECT_TRUE(differIn(folder, "store_end", "store_scrolled", 0.05f, 0.3f, 0.95f, 0.9f));
        // The header with its close button stays above the scrolling grid.
        for (const char* screenshot : {"store_scrolled", "store_end"}) {
            EXPECT_FALSE(differIn(folder, screenshot, "store", 0.01f, 0.01f, 0.99f, 0.05f)) << screenshot;
        }
        PanelPoint middle = panelPoint(shape, 640, 400);
        EXPECT_NE(key(pixel(folder, "store_gate", middle.fx, middle.fy)),
                  key(pixel(folder, "store_end", middle.fx, middle.fy)))
            << "a game asks the gate before it leaves the app";
        EXPECT_TRUE(differIn(folder, "store_gate", "store_end", 0.01f, 0.3f, 0.05f, 0.9f)) << "the veil";
    }
}

}  // namespace
