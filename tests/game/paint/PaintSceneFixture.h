#pragma once
// The Paint scene on a headless 640 x 400 app (a 16:10 window, small to draw fast) with the built assets and the real content document: a
// platform double that records what the scene asks for, a sound log, and fingers on page pixels and swatches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/paint/TARVO_BucketPaint.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "game/GameManager.h"
#include "game/paint/PaintScene.h"
#include "tests/harness/AppHarness.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/touch/TARVO_ButtonTestScene.h"

namespace paint_test {

// Answers the photo-library and printing questions as told and records the calls the scene makes.
class PaintBridge : public TARVO_Bridge {
public:
    PaintBridge() { setSharedBridgeForTesting(this); }
    ~PaintBridge() override { setSharedBridgeForTesting(nullptr); }

    bool isPhotoLibraryPermissionStatusDetermined(bool askNow) override {
        asked.push_back(askNow);
        return determined;
    }
    bool hasPhotoLibraryPermission() override { return permitted; }
    void takeScreenshot(const std::vector<uint8_t>& pixels, int width, int height) override {
        saved.push_back({pixels, width, height});
    }
    void printPaintImage(const std::vector<uint8_t>& pixels, int width, int height) override {
        printed.push_back({pixels, width, height});
    }
    bool isPrintingAvailable() override { return printing; }
    void openSettings() override { ++settingsOpened; }
    void trackScreen(const std::string& screenName) override { screens.push_back(screenName); }
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    int value) override {
        events.push_back(category + " " + action + " " + label + " " + std::to_string(value));
    }

    struct Picture {
        std::vector<uint8_t> rgba;
        int width;
        int height;
    };

    bool determined = true;
    bool permitted = true;
    bool printing = false;
    std::vector<bool> asked;
    std::vector<Picture> saved;
    std::vector<Picture> printed;
    int settingsOpened = 0;
    std::vector<std::string> screens;
    std::vector<std::string> events;
};

class PaintSceneTest : public testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 400;

    PaintSceneTest() : app(std::make_unique<testing_support::AppHarness>(kWidth, kHeight)) {
        std::string folder = testing_support::scratchDir(std::string("paint_") +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
        useDocument(nullptr);
        _key = GameManager::sharedInstance()->getKey();
        TARVO_AudioEngine::sharedInstance()->stopAllEffects();
        sounds = std::make_unique<button_test::SoundLog>();
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    }
    ~PaintSceneTest() override {
        GameManager::sharedInstance()->setKey(_key);
        useDocument(nullptr);
    }

    // The content document: the asset's when null, else the given text.
    static void useDocument(const char* text) {
        pugi::xml_document& document = GameManager::sharedInstance()->getDocument();
        if (text != nullptr) {
            document.load_string(text);
            return;
        }
        std::vector<uint8_t> data = eng::FileUtils::getInstance()->getDataFromFile("imageData.xml");
        document.load_buffer(data.data(), data.size());
    }

    // Builds the page of the key as the scene manager does and lets the entry animation end.
    PaintScene* open(int key = 1) {
        GameManager::sharedInstance()->setKey(key);
        eng::Scene* scene = GameManager::sharedInstance()->getScene(GameManager::SCENE_PAINT, false);
        if (scene == nullptr) return nullptr;
        app->runScene(scene);
        sounds->collect();
        app->advance(1.6);
        return dynamic_cast<PaintScene*>(scene->getChildren()[0]);
    }

    // Fingers at window pixels from the top-left; the sounds each tap starts are picked up.
    void tapWindow(float x, float y) {
        app->tap(x, y);
        sounds->collect();
    }
    void tapWorld(const eng::Vec2& world) { tapWindow(world.x, kHeight - world.y); }
    // A tap on the middle of a pixel of the page (column, row from the top).
    void tapPixel(PaintScene* page, int column, int row) {
        eng::Sprite* picture = page->getPictureSprite();
        float height = picture->getContentSize().height;
        tapWorld(picture->convertToWorldSpace(eng::Vec2(column + 0.5f, height - row - 0.5f)));
    }
    // Scrolls the tray so that the swatch shows, then taps it.
    void tapSwatch(TARVO_ScrollViewLayer* tray, int position) {
        TARVO_ScrollTouchObject* swatch = tray->getImages().at(position);
        float wanted = tray->getViewSize().height / 2 - swatch->getPosition().y;
        tray->setContentOffset(eng::Vec2(0, wanted), false);
        app->stepFrames(1);
        tapWorld(swatch->convertToWorldSpace(eng::Vec2(swatch->getContentSize().width / 2,
                                                       swatch->getContentSize().height / 2)));
    }
    void tapButton(eng::Node* button) {
        tapWorld(button->convertToWorldSpace(
            eng::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
    }
    void wait(double seconds) {
        app->advance(seconds);
        sounds->collect();
    }

    // The page's pixel as the fill sees it.
    static eng::Color3B pixel(const eng::Image* image, int column, int row) {
        int bpp = image->getBytesPerPixel();
        const uint8_t* p = image->getData() + (static_cast<size_t>(row) * image->getWidth() + column) * bpp;
        return eng::Color3B(p[0], p[1], p[2]);
    }
    // One dot per area: where it is and the colour it asks for.
    struct Dot {
        int column;
        int row;
        eng::Color3B colour;
    };
    static std::vector<Dot> dotsOf(PaintScene* page) {
        eng::Image dots;
        dots.initWithImageFile(page->getFilenameDots());
        std::vector<Dot> found;
        for (const eng::Vec2& point : page->getBucketPaint()->getDotsVector()) {
            int column = static_cast<int>(point.x);
            int row = static_cast<int>(point.y);
            found.push_back({column, row, pixel(&dots, column, row)});
        }
        return found;
    }
    // The position in the guided tray of the swatch of that colour; -1 when none.
    static int guidedPosition(PaintScene* page, const eng::Color3B& colour) {
        std::vector<TARVO_ScrollTouchObject*> swatches = page->getGuidedTray()->getImages();
        for (size_t i = 0; i < swatches.size(); ++i) {
            if (swatches[i]->getColor() == colour) return static_cast<int>(i);
        }
        return -1;
    }
    // A pixel inside an area (light, far from the outline) near the page's middle.
    static Dot anAreaPixel(PaintScene* page) {
        const eng::Image* image = page->getPictureBuffer();
        for (int row = image->getHeight() / 2; row < image->getHeight(); ++row) {
            for (int column = image->getWidth() / 2; column < image->getWidth(); ++column) {
                eng::Color3B c = pixel(image, column, row);
                if (c.r > 200 && c.g > 200 && c.b > 200) return {column, row, c};
            }
        }
        return {0, 0, eng::Color3B(0, 0, 0)};
    }
    // Guided mode on, and each area tapped with its own colour chosen first.
    void completeInGuidedMode(PaintScene* page) {
        if (!page->isGuidedMode()) {
            tapButton(page->getPanelButton(PaintScene::BUTTON_GUIDED_FILL));
            wait(1);
        }
        for (const Dot& dot : dotsOf(page)) {
            int position = guidedPosition(page, dot.colour);
            ASSERT_GE(position, 0);
            if (!(page->getCurrentColor() == dot.colour)) tapSwatch(page->getGuidedTray(), position);
            tapPixel(page, dot.column, dot.row);
        }
    }

    PaintBridge bridge;
    std::unique_ptr<testing_support::AppHarness> app;
    std::unique_ptr<button_test::SoundLog> sounds;

private:
    int _key = 0;
};

using Sounds = std::vector<std::string>;

}  // namespace paint_test
