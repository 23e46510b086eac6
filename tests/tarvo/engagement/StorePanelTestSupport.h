#pragma once
// A page in a running scene for the store tests, store documents written as fixtures and a bridge that
// records what the store opens.
#include <fstream>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/base/Create.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "tests/harness/AppHarness.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/TestScratch.h"

namespace store_test {

class StoreBridge : public testing_support::RecordingBridge {
public:
    void openURL(const std::string& url) override { calls.push_back("url " + url); }
    void openStore(const std::string& id) override { calls.push_back("store " + id); }
    bool isAppInstalled(const std::string& id) override { return id == installed; }

    std::vector<std::string> calls;
    std::string installed;
};

class Page : public TARVO_PageLayer {};

struct Item {
    std::string name;
    std::string img;
    std::string title;
    std::string link = "";  // a web link the item opens instead of its store page
};

inline std::string itemXml(const char* kind, const char* titleName, const Item& item) {
    return std::string("<") + kind + "><id>1</id><name>" + item.name + "</name><img>" + item.img +
           "</img><link_Android>" + (item.link.empty() ? item.name : item.link) + "</link_Android><isLink>" +
           (item.link.empty() ? "0" : "1") + "</isLink><" + titleName + ">" +
           item.title + "</" + titleName + "></" + kind + ">";
}

// A store document of the banners and of one section with the icons.
inline std::string storeXml(const std::vector<Item>& banners, const std::vector<Item>& icons) {
    std::string xml = "<listStoreDataRoot><check>5</check><arrayBanners>";
    for (const Item& banner : banners) xml += itemXml("bannerItem", "bannerTitle", banner);
    xml +=
        "</arrayBanners><arraySections><sectionItem><id>1</id><sectionTitle>Games</"
        "sectionTitle><section_Icons>";
    for (const Item& icon : icons) xml += itemXml("iconItem", "iconTitle", icon);
    return xml + "</section_Icons></sectionItem></arraySections></listStoreDataRoot>";
}

// The n banners of the default store's pictures, named com.test.b0, com.test.b1 ...
inline std::vector<Item> banners(int n) {
    const char* pictures[] = {"store_banner_oceanfriends.png", "store_banner_dinopuzzles.png",
                              "store_banner_forestband.png"};
    std::vector<Item> items;
    for (int i = 0; i < n; ++i)
        items.push_back({"com.test.b" + std::to_string(i), pictures[i % 3], "Banner"});
    return items;
}

// A page of the window size in a running scene, the built assets, writable and cache folders of the test.
class StoreFixture {
public:
    explicit StoreFixture(int windowWidth = 1024, int windowHeight = 768)
        : width(windowWidth), height(windowHeight), harness(windowWidth, windowHeight) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths({PEBBLETON_ASSETS_DIR});
        files->setWritablePath(writable);
        files->setCachePath(cache);
        bridge.connectionStatus = 1;
        eng::Scene* scene = eng::Scene::create();
        page = eng::initAndAutorelease(new Page());
        page->setEnablePageLayerAnimationOnEnter(false);
        scene->addChild(page);
        harness.runScene(scene);
    }
    ~StoreFixture() {
        eng::FileUtils::getInstance()->setWritablePath("");
        eng::FileUtils::getInstance()->setCachePath("");
    }

    std::string write(const std::string& name, const std::string& text) const {
        std::string path = writable + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A tap on the centre of a node.
    void tapOn(const eng::Node* node) {
        eng::Vec2 point = node->convertToWorldSpaceAR(eng::Vec2());
        harness.tap(point.x, static_cast<float>(height) - point.y);
    }

    StoreBridge bridge;  // outlives the scene
    std::string writable = testing_support::testScratchDir("writable");
    std::string cache = testing_support::testScratchDir("cache");
    int width;
    int height;
    testing_support::AppHarness harness;
    Page* page = nullptr;
};

}  // namespace store_test
