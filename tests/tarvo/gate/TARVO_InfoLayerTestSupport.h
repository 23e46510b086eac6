#pragma once
// A page that opens the info panel in a running scene, and a bridge that records what the panel asks of it.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "engine/base/Create.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/harness/AppHarness.h"
#include "tests/tarvo/RecordingBridge.h"

namespace info_test {

class InfoBridge : public testing_support::RecordingBridge {
public:
    void openURL(const std::string& url) override { calls.push_back("url " + url); }
    void openFacebookUrlScheme(const std::string& appLink, const std::string& webLink) override {
        calls.push_back("social " + appLink + " " + webLink);
    }
    void openReviewsPage() override { calls.push_back("review"); }
    void trackScreen(const std::string& screenName) override { calls.push_back("screen " + screenName); }
    bool setFirebaseAutoTracking(bool enabled) override {
        calls.push_back(enabled ? "auto tracking on" : "auto tracking off");
        return true;
    }
    std::string getAppVersion() override { return "3.1.4"; }
    std::string getBundleIdentifier() override { return "com.corvelapp.pebbleton"; }

    std::vector<std::string> calls;
};

class Page : public TARVO_PageLayer {
public:
    void resetMap(eng::Ref*) { ++resets; }
    int resets = 0;
};

// The maker's links of the app's settings file. The file is read once a process, from the asset folder of
// that first use, which another test may have pointed elsewhere; the environment is read at each lookup.
inline constexpr std::pair<const char*, const char*> kLinkSettings[] = {
    {"PEBBLETON_INSTAGRAM_URL", "https://instagram.corvelapp.example/"},
    {"PEBBLETON_SOCIAL_APP_LINK", "fb://page/corvelapp"},
    {"PEBBLETON_SOCIAL_WEB_LINK", "https://social.corvelapp.example/"},
    {"PEBBLETON_PRIVACY_URL", "https://www.corvelapp.example/privacy"},
    {"PEBBLETON_SITE_URL", "https://www.corvelapp.example/"},
};

// Puts the links into the environment for its lifetime. It comes before the harness: setenv while the
// threads the harness starts read the environment is a race.
struct LinkEnvironment {
    LinkEnvironment() {
        for (const auto& [variable, value] : kLinkSettings) ::setenv(variable, value, 1);
    }
    ~LinkEnvironment() {
        for (const auto& [variable, value] : kLinkSettings) ::unsetenv(variable);
    }
};

// A page of the window size in a running scene, the built assets, clean settings and a recording bridge.
class InfoFixture {
public:
    explicit InfoFixture(int windowWidth = 1024, int windowHeight = 768)
        : width(windowWidth), height(windowHeight), harness(windowWidth, windowHeight) {
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore& settings = eng::KeyValueStore::shared();
        for (const char* key : {MUSIC_DISABLED, SFX_DISABLED, INFORESET_ENABLED, ISVOTED, DEBUG_MODE}) {
            settings.setBoolForKey(key, false);
        }
        settings.setBoolForKey(UDEF_USER_ENABLE_TRACK, true);
        settings.setIntegerForKey(MINUTES_NEXT_POPUP_VOTE, 0);
        bridge.connectionStatus = 1;
        eng::Scene* scene = eng::Scene::create();
        page = eng::initAndAutorelease(new Page());
        page->setEnablePageLayerAnimationOnEnter(false);
        scene->addChild(page);
        harness.runScene(scene);
    }
    ~InfoFixture() {
        TARVO_InfoLayer::setDebugModeSource(nullptr);
    }

    // Opens the panel as the menu does and lets it spring in.
    TARVO_InfoLayer* open() {
        page->showInfoLayer();
        harness.advance(1.5);
        return dynamic_cast<TARVO_InfoLayer*>(page->getChildByTag(TARVO_InfoLayer::kTag));
    }
    // A tap on the centre of a node.
    void tapOn(const eng::Node* node) {
        eng::Vec2 point = node->convertToWorldSpaceAR(eng::Vec2());
        harness.tap(point.x, static_cast<float>(height) - point.y);
    }

    LinkEnvironment links;
    InfoBridge bridge;  // outlives the scene, whose panel reports as it leaves
    int width;
    int height;
    testing_support::AppHarness harness;
    Page* page = nullptr;
};

}  // namespace info_test
