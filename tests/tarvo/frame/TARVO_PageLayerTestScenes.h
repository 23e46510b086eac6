#pragma once
// A stand-in game for the page-base tests: scene types 0 to 2 build probe pages that count what reaches
// them; curtain pictures are written as small fixtures.
#include <cstdint>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_GameManager.h"
#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/base/Create.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"

namespace page_layer_test {

constexpr int kHomeType = 0;
constexpr int kSceneTypes = 3;
constexpr int kCurtainPictureHeight = 100;
// Pages of this type show a picture of their own, when the folder has it.
constexpr int kPictureType = 2;
constexpr const char* kPagePicture = "page_picture.png";

class ProbePage : public TARVO_PageLayer {
public:
    explicit ProbePage(int sceneType) : _sceneType(sceneType) {}
    bool init() override {
        if (!TARVO_PageLayer::init()) return false;
        setnotPassThrough(false);
        enableSingleTouch(DISPATCH_SCENE_GRAPH);
        if (_sceneType == kPictureType) {
            if (eng::Sprite* picture = eng::Sprite::create(kPagePicture)) addChild(picture);
        }
        return true;
    }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        ++touches;
        return true;
    }
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override {
        ++keys;
        TARVO_PageLayer::onKeyReleased(keyCode, event);
    }
    void onAllEnterTransitionFinished() override { ++inputReturns; }
    void onEnterForeground(eng::Ref*) override { ++foregrounds; }

    int sceneType() const { return _sceneType; }

    int touches = 0;
    int keys = 0;
    int inputReturns = 0;
    int foregrounds = 0;

private:
    int _sceneType;
};

class ProbeGame : public TARVO_GameManager {
public:
    eng::Scene* getScene(int sceneType, bool animateOnEnter) override {
        if (sceneType < 0 || sceneType >= kSceneTypes) return nullptr;
        auto* page = eng::initAndAutorelease(new ProbePage(sceneType));
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(page);
        page->setEnablePageLayerAnimationOnEnter(animateOnEnter);
        return scene;
    }
    int getHomeSceneType() const override { return kHomeType; }
    std::vector<eng::PictureRequest> getPicturesOfScene(int sceneType) const override {
        if (sceneType == kPictureType) return {{kPagePicture}};
        return {};
    }
};

// Writes TransazioneA (JPEG) and TransazioneB (PNG) for every screen shape, kCurtainPictureHeight tall and
// as wide as each covers a little more than half of the screen.
inline void writeCurtainPictures(const std::string& folder) {
    struct Shape {
        const char* suffix;
        float referenceWidth;
        float referenceHeight;
    };
    const Shape shapes[] = {{"_4_3", 1024, 768}, {"_16_10", 960, 640}, {"_16_9", 1136, 640}, {"_18_9", 2048, 976}};
    for (const Shape& shape : shapes) {
        // The cast drops the fraction: for 4:3, 0.56 * 1024 * 100 / 768 is 74.67, giving a picture
        // 74 wide.
        int width = static_cast<int>(0.56f * shape.referenceWidth * kCurtainPictureHeight / shape.referenceHeight);
        for (bool alpha : {false, true}) {
            // Four bytes a pixel with alpha, three without, so the 74 wide JPEG needs 22200 bytes.
            // The fill of 200 also covers the alpha byte, which leaves the PNG partly transparent.
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * kCurtainPictureHeight * (alpha ? 4 : 3), 200);
            eng::Image image;
            image.initWithRawData(pixels.data(), pixels.size(), width, kCurtainPictureHeight, alpha);
            std::string name = alpha ? std::string("TransazioneB") + shape.suffix + ".png"
                                     : std::string("TransazioneA") + shape.suffix + ".jpg";
            image.saveToFile(folder + "/" + name);
        }
    }
}

}  // namespace page_layer_test
