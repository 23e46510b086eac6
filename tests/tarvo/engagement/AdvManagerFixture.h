#pragma once
// A house-ads manager talking to a real loopback stand-in of the maker's server, in fresh folders, with a
// recording bridge and frames run until the requests and workers have settled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "engine/network/HttpClient.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/harness/AppHarness.h"
#include "tests/tarvo/RecordingBridge.h"
#include "tests/tarvo/TestScratch.h"
#include "tests/tarvo/engagement/DataServerStandIn.h"

namespace adv_test {

// The app's own identity during a test; documents use it as an item name to check how the manager
// treats ads for the running app itself.
inline constexpr char kOwnPackage[] = "com.corvelapp.pebbleton";
// A configuration whose configRange is this same code switches banners on; one with another value,
// such as 1, leaves them disabled.
inline constexpr char kBannerCode[] = "7391";
// The frozen time, in minutes. Install dates are written as kNow minus an age, so day counts come
// out the same on each run.
inline constexpr int32_t kNow = 29000000;

// A missing file gives the same empty text as an empty one; use fileExists to tell them apart.
inline std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline bool fileExists(const std::string& path) {
    return std::ifstream(path).is_open();
}

// PNG bytes of a picture of that size.
inline std::string pngBytes(int width, int height, const std::string& folder) {
    // Four bytes for each pixel, so 8 by 6 needs 192 bytes; the content is uniform because the
    // tests recognise pictures by their size alone.
    std::vector<uint8_t> pixels(static_cast<size_t>(4 * width * height), 200);
    eng::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, true);
    // The engine writes PNG to a path, so the bytes take a detour through a file named after the
    // size, such as made8x6.png, which stays in the folder.
    const std::string path = folder + "/made" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    image.saveToFile(path);
    return fileText(path);
}

struct AdItem {
    std::string name;
    std::string img;
    std::string link = "https://play.example/ad";
};

// Ids count up from 1 in list order. Values go in without escaping, so names and links must not
// contain characters that are special in XML. The check is the document's version: the manager
// takes a document whose check is greater than the stored one.
inline std::string advDocument(int check, const std::vector<AdItem>& items) {
    std::string xml = "<listAdvRoot><check>" + std::to_string(check) + "</check><arrayAdv>";
    int id = 1;
    for (const AdItem& item : items) {
        xml += "<advItem><id>" + std::to_string(id++) + "</id><name>" + item.name + "</name><img>" +
               item.img + "</img><link_Android>" + item.link + "</link_Android><link_iOS>null</link_iOS>" +
               "<link_Amazon>null</link_Amazon><displayTime>5</displayTime></advItem>";
    }
    return xml + "</arrayAdv></listAdvRoot>";
}

struct BannerItem {
    std::string name;
    std::string img;
    std::string link = "https://play.example/banner";
    // These three are written as numbers, with 0 and 1 standing for no and yes in exclusive and
    // discount.
    int repeatTime = 0;
    int exclusive = 0;
    int discount = 0;
};

// The same picture serves landscape and portrait, so a test's result does not depend on the
// window's orientation. As with the ads, nothing is escaped.
inline std::string bannerDocument(int check, const std::vector<BannerItem>& items) {
    std::string xml = "<listBannerRoot><check>" + std::to_string(check) + "</check><arrayBanner>";
    for (const BannerItem& item : items) {
        xml += "<bannerItem><id>1</id><name>" + item.name + "</name><imgLandscape>" + item.img +
               "</imgLandscape><imgPortrait>" + item.img + "</imgPortrait><link_Android>" + item.link +
               "</link_Android><repeatTime>" + std::to_string(item.repeatTime) + "</repeatTime><exclusive>" +
               std::to_string(item.exclusive) + "</exclusive><discount>" + std::to_string(item.discount) +
               "</discount></bannerItem>";
    }
    return xml + "</arrayBanner></listBannerRoot>";
}

// A store document with one banner per banner link and one section holding one icon per icon link.
inline std::string storeDocument(int check, const std::vector<std::string>& bannerLinks,
                                 const std::vector<std::string>& iconLinks) {
    // Either list may be empty: its enclosing elements are still written, which gives a
    // well-formed document without icons for the rejection test.
    std::string xml = "<listStoreDataRoot><check>" + std::to_string(check) + "</check><arrayBanners>";
    for (const std::string& link : bannerLinks) {
        xml +=
            "<bannerItem><id>1</id><name>com.other.app</name><img>" + link +
            "</img><link_Android>com.other.app</link_Android><isLink>0</isLink><bannerTitle>B</bannerTitle>"
            "</bannerItem>";
    }
    xml +=
        "</arrayBanners><arraySections><sectionItem><id>1</id><sectionTitle>S</sectionTitle><section_Icons>";
    for (const std::string& link : iconLinks) {
        xml += "<iconItem><id>2</id><name>com.other.app</name><img>" + link +
               "</img><link_Android>com.other.app</link_Android><isLink>0</isLink><iconTitle>I</iconTitle></"
               "iconItem>";
    }
    return xml + "</section_Icons></sectionItem></arraySections></listStoreDataRoot>";
}

// Base of the house-ads tests. Derived fixtures add loaders for further documents and inherit the
// rule that a load is followed by settle().
class AdvManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _app.runScene(eng::Scene::create());
        _assets = testing_support::testScratchDir("assets");
        // The data and cache paths end with a slash because tests append file names directly; the
        // assets path has none and gets its slash at each use.
        _data = testing_support::testScratchDir("data") + "/";
        _cache = testing_support::testScratchDir("cache") + "/";
        std::ofstream(_assets + "/Localized_en")
            << "\"codicelingua\" = \"en\";\n\"noconnessione\" = \"Offline\";\n";
        // The placeholder is 3 wide and the served picture 8 wide, so a sprite's width tells which
        // of the two was shown.
        std::ofstream(_assets + "/advplaceholder.png", std::ios::binary) << pngBytes(3, 2, _assets);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths({_assets});
        files->setWritablePath(_data);
        files->setCachePath(_cache);
        // The store moves to a file in the new data folder, so versions, flags and positions saved
        // by an earlier test are not read here.
        eng::KeyValueStore::setSharedFilePath(_data + "UserDefault.xml");
        clearLocalizedString();
        setenv("PEBBLETON_BUNDLE_IDENTIFIER", kOwnPackage, 1);
        setenv("PEBBLETON_BANNER_ENABLE_CODE", kBannerCode, 1);
        TARVO_UserDefault::setSharedUserDefaultForTesting(&_secure);
        TARVO_Clock::setNowInMinutesForTesting(kNow);
        _bridge.connectionStatus = 1;
        // Created after the folders are set, because the constructor already works on the cache
        // folder: it clears out part files left by ended runs.
        _manager = new TARVO_AdvManager();
        // The server has chosen its port by now, since it binds in its own constructor, before
        // SetUp runs.
        _manager->setServerAddress(_server.address());
        TARVO_AdvManager::setSharedInstanceForTesting(_manager);
        _picture = pngBytes(8, 6, _assets);
    }
    void TearDown() override {
        // Must come first: outstanding requests and workers belong to the manager that is released
        // below.
        settle();
        TARVO_AdvManager::setSharedInstanceForTesting(nullptr);
        _manager->release();
        // The client is shared by the whole process and one test lowers its timeout to a second,
        // which would otherwise carry over to the tests after it.
        eng::HttpClient::shared().setTransferTimeout(std::chrono::seconds(60));
        TARVO_UserDefault::setSharedUserDefaultForTesting(nullptr);
        TARVO_Clock::setNowInMinutesForTesting(std::nullopt);
        unsetenv("PEBBLETON_BUNDLE_IDENTIFIER");
        unsetenv("PEBBLETON_BANNER_ENABLE_CODE");
        clearLocalizedString();
        eng::KeyValueStore::setSharedFilePath("");
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

    // Frames until done() holds or fifteen seconds have passed.
    bool runUntil(const std::function<bool()>& done) {
        // The limit uses the steady clock, which neither the frozen test clock nor a change of
        // system time affects.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame runs before the condition is asked, so results waiting for the main thread
            // get at least one chance to be delivered.
            _app.stepFrames(1);
            if (done())
                return true;
            // Gives the network and worker threads time to get on instead of spinning through
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Every request answered, every worker handed back.
    bool settle() {
        // Both counts must be zero at the same moment, as an answer can lead to more work: ads
        // bring picture downloads, and a configuration asks for the store and the banners.
        return runUntil([this] {
            return eng::HttpClient::shared().getPendingCount() == 0 && _manager->getRunningWorkerCount() == 0;
        });
    }
    std::vector<std::string> adNames() const {
        std::vector<std::string> names;
        for (const auto& adv : _manager->getListAdv())
            names.push_back(adv->getName());
        return names;
    }
    // Serves the ads document and loads it to the end, pictures included.
    void loadAds(const std::string& document) {
        _server.setDocument("getAdv_xml.php", document);
        _manager->loadTARVO_Adv();
        // A fatal assertion leaves just this helper, so the calling test goes on after a timeout,
        // with the failure already recorded.
        ASSERT_TRUE(settle());
    }
    void servePictures(const std::vector<std::string>& names) {
        // Each name gets the same 8 by 6 picture; a name left out answers 404, which is how tests
        // make a download fail.
        for (const std::string& name : names)
            _server.setPicture(name, _picture);
    }

    // Declared first and so destroyed last, after the server, the bridge and the secure store
    // below it.
    testing_support::AppHarness _app{1280, 800};
    testing_support::DataServerStandIn _server;
    testing_support::RecordingBridge _bridge;
    TARVO_UserDefault _secure;
    // Reference-counted; the fixture holds the reference from new and gives it up with release()
    // in TearDown.
    TARVO_AdvManager* _manager = nullptr;
    std::string _assets;
    std::string _data;
    std::string _cache;
    std::string _picture;
};

}  // namespace adv_test
