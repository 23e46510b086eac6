/*
 * Slides a subclass's panel node between two positions over a veil and holds back the page's input
 * meanwhile. The subclass sets the panel before onEnter, which puts it outside and starts the
 * spring. Closing ends with the layer's removal, and that brings on onExit, where sound, back key
 * and close selector are dealt with.
 */
#include "TARVO/frame/TARVO_PanelLayer.h"

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/frame/detail/ModalLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/easing/EaseSineInOut.h"

namespace {

constexpr float kVeilFadeSeconds = 0.25f;
constexpr float kDuckedMusicVolume = 0.1f;
constexpr float kDuckedEffectsVolume = 0.0001f;

// Sets the volumes unless the user switched that kind of sound off.
void setVolumes(float music, float effects) {
    eng::KeyValueStore& settings = eng::KeyValueStore::shared();
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    if (!settings.getBoolForKey(MUSIC_DISABLED, false)) audio->setBackgroundMusicVolume(music);
    if (!settings.getBoolForKey(SFX_DISABLED, false)) audio->setEffectsVolume(effects);
}

}  // namespace

TARVO_PanelLayer::TARVO_PanelLayer() = default;

bool TARVO_PanelLayer::init() {
    if (!TARVO_Layer::init()) return false;
    enableSingleTouch(DISPATCH_SCENE_GRAPH);
    setContentSize(getScreenSize());
    _turnDownVolume = false;
    _enablePanelAnimationOnEnter = true;
    _manageKeyBack = true;

    _bckGray = tarvo_detail::addVeil(this);
    // Only the enter animation raises the opacity, so the veil stays invisible when _enableBckGray
    // is off.
    if (_bckGray != nullptr) _bckGray->setOpacity(0);
    _positionPanelIn = getscreenMiddle();
    // In a window 800 high this is y -800, which hides a centre-anchored panel up to 1600 high.
    _positionPanelOut = eng::Vec2(getscreenMiddle().x, -getScreenSize().height);
    return true;
}

void TARVO_PanelLayer::onEnter() {
    TARVO_Layer::onEnter();
    // Done even when the enter animation is off; the panel then stays outside until something
    // calls runAnimationOnEnter.
    if (_panel != nullptr) _panel->setPosition(_positionPanelOut);
    if (_enablePanelAnimationOnEnter) runAnimationOnEnter();
    if (_turnDownVolume) setVolumes(kDuckedMusicVolume, kDuckedEffectsVolume);
    tarvo_detail::takeOverFromParent(this);
}

void TARVO_PanelLayer::onExit() {
    if (_turnDownVolume) {
        setVolumes(TARVO_AudioEngine::kDefaultBackgroundMusicVolume, TARVO_AudioEngine::kDefaultEffectsVolume);
    }
    if (_enabledManageKeyBackOnExit) tarvo_detail::handBackToParent(this);
    // Runs on every exit, also when the whole page leaves, so a handler cannot assume that the
    // user closed the panel.
    _closeSelector(this);
    TARVO_Layer::onExit();
}

bool TARVO_PanelLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void TARVO_PanelLayer::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::kBack && _manageKeyBack && !isPanelMoving()) onBtnCloseClick(nullptr);
}

void TARVO_PanelLayer::runAnimationOnEnter() {
    tarvo_detail::playPanelSound();
    if (_enableBckGray && _bckGray != nullptr) {
        _bckGray->runAction(eng::EaseSineInOut::create(eng::FadeTo::create(kVeilFadeSeconds, 255)));
    }
    if (_panel != nullptr) {
        _panel->runAction(
            tarvo_detail::springTo(_positionPanelIn, tarvo_detail::kSpringInSeconds, _elasticForceIn));
    }
}

void TARVO_PanelLayer::runCloseAnimationAndRemove() {
    // The flag is never reset, so a second close during the drop cannot start another removal.
    if (_closing) return;
    _closing = true;
    getEventDispatcher()->pauseEventListenersForTarget(this, true);
    tarvo_detail::playPanelSound();
    if (_enableBckGray && _bckGray != nullptr) {
        _bckGray->runAction(eng::EaseSineInOut::create(eng::FadeTo::create(kVeilFadeSeconds, 0)));
    }
    if (_panel == nullptr) {
        removeFromParentAndCleanup(true);
        return;
    }
    tarvo_detail::dropAndRemove(_panel, _positionPanelOut, this);
}

void TARVO_PanelLayer::onBtnCloseClick(eng::Ref*) { runCloseAnimationAndRemove(); }

void TARVO_PanelLayer::setClosePanelSelector(eng::Ref* target, eng::SelectorFunction function) {
    _closeSelector = eng::Selector(target, function);
}

// Any action on the panel node counts, so an endless one run by a subclass would keep the back key
// from closing it.
bool TARVO_PanelLayer::isPanelMoving() const { return _panel != nullptr && _panel->getNumberOfRunningActions() > 0; }
