#pragma once
// A page-like layer that records what panels and boxes call on it, in a running scene of the harness.
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Layer.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/base/NotificationCenter.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/harness/AppHarness.h"

namespace panel_test {

class HostLayer : public TARVO_Layer {
public:
    static HostLayer* create() {
        auto* layer = new HostLayer();
        layer->init();
        layer->enableSingleTouch(DISPATCH_SCENE_GRAPH);
        layer->autorelease();
        return layer;
    }

    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++touches;
        return true;
    }
    void onKeyReleased(eng::KeyCode, eng::Event*) override { ++backKeys; }
    void pauseBtnPlayClick(eng::Ref*) override { calls.push_back("play"); }
    void pauseBtnBackClick(eng::Ref*) override { calls.push_back("back"); }
    void pauseBtnReplayClick(eng::Ref*) override { calls.push_back("replay"); }
    void eventCloseMessageBox(eng::Ref* sender) override {
        calls.push_back("close");
        TARVO_Layer::eventCloseMessageBox(sender);
    }
    void eventTimeoutMessageBox(eng::Ref*) override { calls.push_back("timeout"); }
    // Any selector of a test.
    void record(eng::Ref*) { calls.push_back("selector"); }

    int touches = 0;
    int backKeys = 0;
    std::vector<std::string> calls;
};

// Counts the notifications of one name.
class NotificationCounter : public eng::Ref {
public:
    explicit NotificationCounter(const std::string& name) {
        eng::NotificationCenter::getInstance()->addObserver(this, eng::selector(&NotificationCounter::count), name);
    }
    ~NotificationCounter() override { eng::NotificationCenter::getInstance()->removeAllObservers(this); }
    void count(eng::Ref*) { ++received; }
    int received = 0;
};

// A harness whose scene holds one host layer, with the built assets and clean sound settings.
class PanelFixture {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    PanelFixture() {
        eng::FileUtils::getInstance()->setSearchPaths({PEBBLETON_ASSETS_DIR});
        eng::KeyValueStore::shared().setBoolForKey(MUSIC_DISABLED, false);
        eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, false);
        TARVO_AudioEngine::sharedInstance()->setBackgroundMusicVolume(0.2f);
        TARVO_AudioEngine::sharedInstance()->setEffectsVolume(1.0f);
        eng::Scene* scene = eng::Scene::create();
        host = HostLayer::create();
        scene->addChild(host);
        harness.runScene(scene);
    }

    // A tap on a world point (y up).
    void tapAt(const eng::Vec2& point) { harness.tap(point.x, kHeight - point.y); }
    // A tap on the centre of a node.
    void tapOn(const eng::Node* node) { tapAt(node->convertToWorldSpaceAR(eng::Vec2())); }

    testing_support::AppHarness harness{kWidth, kHeight};
    HostLayer* host = nullptr;
};

}  // namespace panel_test
