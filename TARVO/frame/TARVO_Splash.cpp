/*
 * Runs the splash as a chain of delayed calls and callbacks, each stage starting the next. init
 * lays the ground and queues two actions: one loads the logo and the picture, the other, half a
 * second later, calls runSplash. The end of the logo animation starts runPictureSequence, or
 * runSplash starts it directly when there is no animation to wait for. That sequence switches the
 * music, fades the picture in, holds it and ends in startGame, which replaces the scene. A missing
 * image skips only its own visual, so the chain still reaches the menu or the failure exit.
 */
#include "TARVO/frame/TARVO_Splash.h"

#include <algorithm>
#include <new>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_GameManager.h"
#include "TARVO/frame/TARVO_Layer.h"
#include "TARVO/frame/TARVO_PageLayer.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_SkeletonNode.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/base/Create.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/transitions/TransitionFade.h"

namespace {

// The logo was drawn for a shorter window side of this many pixels.
constexpr float kLogoReferenceSide = 532;
constexpr float kLogoFactor = 0.4f;
constexpr float kLogoFactorSquare = 0.3f;
constexpr char kLogoAnimation[] = "animation";

// Stretches each axis on its own, so proportions may change: a 1000 x 500 picture in a 2000 x 1500
// window gets scales 2 and 3. A picture with an empty size keeps its scale, which avoids a
// division by zero. The result is null when the sprite cannot be created, and callers check for
// that.
eng::Sprite* windowFillingSprite(const std::string& name, const eng::Size& window) {
    eng::Sprite* sprite = eng::Sprite::create(name, window);
    if (sprite == nullptr) return nullptr;
    const eng::Size& size = sprite->getContentSize();
    if (size.width > 0 && size.height > 0) sprite->setScale(window.width / size.width, window.height / size.height);
    sprite->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    return sprite;
}

}  // namespace

eng::Scene* TARVO_Splash::scene() {
    eng::Scene* scene = eng::Scene::create();
    TARVO_Splash* splash = create();
    if (scene == nullptr || splash == nullptr) return nullptr;
    splash->setName("splash");
    scene->addChild(splash);
    return scene;
}

TARVO_Splash* TARVO_Splash::create() { return eng::initAndAutorelease(new (std::nothrow) TARVO_Splash()); }

TARVO_Splash::~TARVO_Splash() {
    // The name stays empty until addLogoAndPicture has run, so a splash destroyed earlier has no
    // texture to drop.
    if (!_pictureName.empty()) eng::TextureCache::getInstance()->removeTextureForKey(_pictureName);
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool TARVO_Splash::init() {
    if (!eng::Layer::init()) return false;
    eng::NotificationCenter::getInstance()->addObserver(this, eng::selector(&TARVO_Splash::onEnterForeground),
                                                        NOTIFY_EnterForeground);
    // Kept in a member because addLogoAndPicture runs later and lays out against the same size as
    // the ground.
    _screenSize = eng::Director::getInstance()->getWinSize();
    const eng::Size& window = _screenSize;

    _ground = windowFillingSprite("bg_white.png", window);
    if (_ground != nullptr) addChild(_ground, 0);
    // The first frame shows the white ground alone; the logo and the picture, hidden then anyway, are read
    // after it.
    runAction(eng::CallFunc::create([this] { addLogoAndPicture(); }));
    // runSplash reads _logo and runPictureSequence reads _picture, so this delay must end after
    // addLogoAndPicture has set them; otherwise both would count as missing.
    runAction(eng::Sequence::create(eng::DelayTime::create(kStartDelay),
                                    eng::CallFunc::create([this] { runSplash(); })));
    return true;
}

void TARVO_Splash::addLogoAndPicture() {
    const eng::Size& window = _screenSize;
    // Without its logo the splash still shows its picture and reaches the menu.
    _logo = TARVO_SkeletonNode::create("LogoSpine.json", "LogoSpine.atlas");
    if (_logo != nullptr) {
        const bool square = TARVO_Layer::getAspectRatio(window) == TARVO_Layer::ASPECT_4_3;
        const float shorter = std::min(window.width, window.height);
        // With a shorter side of 1080 the scale is 1080 / 532 * 0.4, about 0.81, or about 0.61
        // with the 4:3 factor.
        _logo->setScale(shorter / kLogoReferenceSide * (square ? kLogoFactorSquare : kLogoFactor));
        _logo->setPosition(eng::Vec2(window.width * 0.5f, window.height * 0.4f));
        _logo->setVisible(false);
        addChild(_logo, 1);
    }

    _pictureName = TARVO_Layer::getAspectRatioFileName("splash", "jpg");
    _picture = windowFillingSprite(_pictureName, window);
    if (_picture != nullptr) {
        _picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Transparent rather than invisible, because the later FadeTo changes only the opacity.
        _picture->setOpacity(0);
        addChild(_picture, 2);
    }
}

void TARVO_Splash::runSplash() {
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    // The jingle plays whether or not music is switched off.
    audio->playBackgroundMusic("logoSoundTrack.mp3", false);
    audio->setBackgroundMusicVolume(TARVO_AudioEngine::kDefaultBackgroundMusicVolume);

    eng::TrackEntry* entry = nullptr;
    if (_logo != nullptr) {
        _logo->setVisible(true);
        // Not looped, so the animation completes once; a loop would start another picture sequence
        // on every round.
        entry = _logo->getSkeleton()->setAnimation(0, kLogoAnimation, false);
    }
    // Covers both a missing logo and an animation that gave no track entry. No completion would
    // ever be reported then, and the splash would never move on.
    if (entry == nullptr) {
        runPictureSequence();
        return;
    }
    _logo->getSkeleton()->setTrackCompleteListener(entry, [this](eng::TrackEntry*) { runPictureSequence(); });
}

void TARVO_Splash::runPictureSequence() {
    // The menu's pictures are read on a worker while the picture shows.
    if (TARVO_GameManager* gameManager = TARVO_GameManager::sharedGameManager()) {
        TARVO_PageLayer::readPicturesAhead(gameManager->getHomeSceneType());
    }
    // The picture carries the sequence; without it the layer does, and the menu still comes.
    eng::Node* carrier = _picture != nullptr ? static_cast<eng::Node*>(_picture) : this;
    // The delay standing in for the fade has the same length, so the menu comes at the same time
    // with or without a picture.
    eng::FiniteTimeAction* fade = _picture != nullptr ? static_cast<eng::FiniteTimeAction*>(eng::FadeTo::create(
                                                            kPictureFadeSeconds, 255))
                                                      : eng::DelayTime::create(kPictureFadeSeconds);
    // Counted from the end of the logo, the theme starts at 1.0 s, the picture is opaque at 1.3 s
    // and startGame runs at 5.8 s.
    carrier->runAction(eng::Sequence::create(eng::DelayTime::create(kPictureDelay),
                                             eng::CallFunc::create([this] { startBackgroundMusic(); }), fade,
                                             eng::DelayTime::create(kPictureHoldSeconds),
                                             eng::CallFunc::create([this] { startGame(); })));
}

void TARVO_Splash::startBackgroundMusic() {
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    // A key that was never stored reads as false, so music plays on a fresh install.
    if (eng::KeyValueStore::shared().getBoolForKey(MUSIC_DISABLED, false)) {
        audio->stopBackgroundMusic();
        return;
    }
    // The theme replaces the jingle if it still plays.
    audio->playBackgroundMusic("maintheme.mp3", true);
    audio->setBackgroundMusicVolume(TARVO_AudioEngine::kDefaultBackgroundMusicVolume);
}

void TARVO_Splash::startGame() {
    TARVO_GameManager* gameManager = TARVO_GameManager::sharedGameManager();
    // Passing false keeps the menu from opening a curtain, as the splash never closed one.
    eng::Scene* menu =
        gameManager != nullptr ? TARVO_PageLayer::buildScene(gameManager->getHomeSceneType(), false) : nullptr;
    if (menu == nullptr) {
        // Without its menu the app cannot be played; staying on the splash would look like a hang.
        const std::string& missing = eng::TextureCache::getInstance()->getLastUnloadable();
        eng::Director::getInstance()->endWithFailure(
            "the main menu cannot be built" +
            (missing.empty() ? std::string() : " (the picture " + missing + " is missing or unreadable)"));
        return;
    }
    eng::Scene* shown = menu;
    // Level 22 switches at once, while level 23 wraps the menu in a half-second fade through
    // white.
    if (TARVO_Bridge::sharedBridge()->getAndroidVersion() > kLastApiLevelWithoutFade) {
        shown = eng::TransitionFade::create(kMenuFadeSeconds, menu, eng::Color3B(255, 255, 255));
    }
    if (shown != nullptr) eng::Director::getInstance()->replaceScene(shown);
}

void TARVO_Splash::onEnterForeground(eng::Ref*) {}
