/*
 * Runs a page of sounding pieces, with pads hung near the top and note bars standing along the
 * bottom. The init method builds both groups and joins them in _objects, the list that the touch
 * handlers search. _touchMap holds the piece last played for each touch id, so several fingers
 * play independently and a finger resting on a piece does not repeat it. The menu music stops on
 * entry and starts again in leaveToMenu, unless it was disabled when the page was built.
 */
#include "game/music/MusicScene.h"

#include <algorithm>
#include <string>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/Spawn.h"
#include "engine/time/easing/EaseInOut.h"
#include "game/GameManager.h"
#include "game/music/SoundObject.h"

namespace {

constexpr float kEaseRate = 2.0f;
constexpr float kSpinSeconds = 1.5f;
const char* const kBackgroundMusic = "maintheme.mp3";

struct Pad {
    float heightShare;  // of the window height
    float x;            // of the window width
};
// In a window of 1000 by 600 the first pad is 0.32 * 600 = 192 high, centred at x = 280, with its
// top at 0.94 * 600 = 564.
constexpr Pad kPads[MusicScene::kPadCount] = {{0.32f, 0.28f}, {0.36f, 0.545f}, {0.4f, 0.84f}};
constexpr float kPadTop = 0.94f;

// The letter and solfege names of the bars, which every language shows.
struct Note {
    const char* letter;
    const char* solfege;
};
constexpr Note kNotes[MusicScene::kBarCount] = {{"C", "Do"}, {"D", "Re"}, {"E", "Mi"}, {"F", "Fa"},
                                                {"G", "Sol"}, {"A", "La"}, {"B", "Si"}};
// Odd and even count from 1, as in the picture names: index 0 is bar_1 and takes the odd ink.
const eng::Color3B kOddBarInk(120, 70, 0);
const eng::Color3B kEvenBarInk(100, 60, 0);

}  // namespace

// These names must stay in step with the ones init, layoutPads and layoutBars build; the pieces'
// numbers start at 1 there too.
std::vector<eng::PictureRequest> MusicScene::picturesOfPage() {
    std::vector<eng::PictureRequest> pictures{{"Sfondo_Music_Game.jpg"}, {"btnBack.png"}};
    for (int i = 0; i < kPadCount; ++i) pictures.push_back({"percussion_" + std::to_string(i + 1) + ".png"});
    for (int i = 0; i < kBarCount; ++i) pictures.push_back({"bar_" + std::to_string(i + 1) + ".png"});
    return pictures;
}

bool MusicScene::init() {
    if (!TARVO_PageLayer::init()) return false;
    const eng::Size screen = getScreenSize();
    eng::Sprite* background = eng::Sprite::create("Sfondo_Music_Game.jpg");
    if (background == nullptr) return false;
    background->setPosition(getscreenMiddle());
    // Each axis has its own scale, so the picture fills the window exactly, even if that stretches
    // it.
    background->setScale(screen.width / background->getContentSize().width,
                         screen.height / background->getContentSize().height);
    addChild(background);

    const float margin = 0.0075f * screen.width;
    _backButton = TARVO_ButtonDoubleConfirm::create("btnBack.png");
    if (_backButton == nullptr) return false;
    _backButton->setAnchorPoint(eng::Vec2(0, 1));
    _backButton->setScale(0.175f * screen.height / _backButton->getContentSize().height);
    _backButtonRest = eng::Vec2(margin, screen.height - margin);
    _backButton->setPosition(_backButtonRest);
    _backButton->setSelectorDoubleConfirm(this, eng::selector(&MusicScene::btnBackPressed));
    addChild(_backButton, kZBackButton);

    // Both layouts only create and place the pieces; they become children below, after every one
    // has been made. The bars need the background's vertical scale, so the background must be
    // scaled first.
    if (!layoutPads(screen) || !layoutBars(screen, background->getScaleY())) return false;
    // Pads come before bars, so where two pieces overlap a new touch plays the pad.
    _objects = _pads;
    _objects.insert(_objects.end(), _bars.begin(), _bars.end());
    for (SoundObject* object : _objects) {
        // The scene's own listener must see every touch, so no piece swallows one.
        object->setNotPassThrough(false);
        addChild(object);
    }

    // The setting is read once and kept, so leaveToMenu restarts the music exactly when it was
    // stopped here.
    _musicOff = eng::KeyValueStore::shared().getBoolForKey(MUSIC_DISABLED, false);
    if (!_musicOff) TARVO_AudioEngine::sharedInstance()->stopBackgroundMusic();
    // The full turn of 360 degrees leaves the button upright again.
    _backButton->runAction(
        eng::Spawn::create(eng::EaseInOut::create(eng::MoveTo::create(kSpinSeconds, _backButtonRest), kEaseRate),
                           eng::EaseInOut::create(eng::RotateBy::create(kSpinSeconds, 360), kEaseRate)));

    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    bridge->trackEvent("Start", "Music", "", 0);
    bridge->trackScreen("Music");
    enableSingleTouch(DISPATCH_SCENE_GRAPH);
    return true;
}

bool MusicScene::layoutPads(const eng::Size& screen) {
    for (int i = 0; i < kPadCount; ++i) {
        std::string name = "percussion_" + std::to_string(i + 1);
        SoundObject* pad = SoundObject::create((name + ".png").c_str(), name + ".wav");
        if (pad == nullptr) return false;
        pad->setAnchorPoint(eng::Vec2(0.5f, 1));
        // One scale taken from the height serves both axes, so a pad keeps its proportions
        // whatever the window's shape.
        pad->setScale(kPads[i].heightShare * screen.height / pad->getContentSize().height);
        pad->setPosition(kPads[i].x * screen.width, kPadTop * screen.height);
        _pads.push_back(pad);
    }
    return true;
}

bool MusicScene::layoutBars(const eng::Size& screen, float backgroundScaleY) {
    // With seven bars and a window 1050 wide a slot is 150: each bar is 142.5 wide, and the third
    // is centred at 2 * 150 + 75 = 375.
    const float slot = screen.width / kBarCount;
    for (int i = 0; i < kBarCount; ++i) {
        std::string name = "bar_" + std::to_string(i + 1);
        SoundObject* bar = SoundObject::create((name + ".png").c_str(), name + ".wav");
        if (bar == nullptr) return false;
        bar->setAnchorPoint(eng::Vec2(0.5f, 0));
        // The bars grow with the background, but on narrow windows no taller than their width allows.
        const float scaleX = 0.95f * slot / bar->getContentSize().width;
        // With a background scale of 1.2 and a width scale of 0.8 the bar gets 0.8 both ways; with
        // 0.6 and 0.8 it is only flattened to 0.6.
        bar->setScale(scaleX, std::min(backgroundScaleY, scaleX));
        bar->setPosition(slot * i + slot / 2, 0);
        if (!labelBar(bar, i)) return false;
        _bars.push_back(bar);
    }
    return true;
}

// The labels are children of the bar, so they are placed in the picture's unscaled size and take
// on the bar's scale, flattening included.
bool MusicScene::labelBar(SoundObject* bar, int index) {
    const eng::Size& picture = bar->getContentSize();
    const eng::Color3B& ink = index % 2 == 0 ? kOddBarInk : kEvenBarInk;
    TARVO_LabelTTF* letter = TARVO_LabelTTF::create(kNotes[index].letter, kFontOrvanic, 70.0f, false);
    TARVO_LabelTTF* solfege = TARVO_LabelTTF::create(kNotes[index].solfege, kFontOrvanic, 40.0f, false);
    if (letter == nullptr || solfege == nullptr) return false;
    letter->setPosition(0.5f * picture.width, 0.75f * picture.height);
    solfege->setPosition(0.5f * picture.width, 0.3f * picture.height);
    for (TARVO_LabelTTF* label : {letter, solfege}) {
        label->setColor(ink);
        bar->addChild(label);
    }
    return true;
}

bool MusicScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // A reference into the map, so assigning to it updates the entry. It is emptied first, as
    // touch ids can come round again.
    SoundObject*& played = _touchMap[touch->getId()];
    played = nullptr;
    for (SoundObject* object : _objects) {
        if (!object->containsTouchLocation(touch->getLocation())) continue;
        object->playSound();
        played = object;
        break;
    }
    // Claimed even between the pieces, so that its slide onto one is seen.
    return true;
}

// Plays a piece when the finger comes onto it from elsewhere. A gap does not clear the entry, so
// sliding off a bar and back onto it stays silent until another piece has been played in between.
void MusicScene::onTouchMoved(eng::Touch* touch, eng::Event*) {
    SoundObject*& played = _touchMap[touch->getId()];
    for (SoundObject* object : _objects) {
        if (object == played || !object->containsTouchLocation(touch->getLocation())) continue;
        object->playSound();
        played = object;
    }
}

// The entry stays in the map but is emptied, so the finger's last piece is not carried over.
void MusicScene::onTouchEnded(eng::Touch* touch, eng::Event*) { _touchMap[touch->getId()] = nullptr; }

void MusicScene::onTouchCancelled(eng::Touch* touch, eng::Event*) { _touchMap[touch->getId()] = nullptr; }

// The back key opens the pause panel, while the button on the page leaves at once.
void MusicScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::kBack) showPausePanel();
}

void MusicScene::btnBackPressed(eng::Ref*) { leaveToMenu(); }

void MusicScene::pauseBtnBackClick(eng::Ref*) { leaveToMenu(); }

// Both ways out, the page's own button and the one of the pause panel, come through here, so the
// music is restored on either.
void MusicScene::leaveToMenu() {
    if (!_musicOff) TARVO_AudioEngine::sharedInstance()->playBackgroundMusic(kBackgroundMusic, true);
    runScene(GameManager::getMainScene(), true, TRANSITION_CURTAIN);
}

// Silences the background music again when the app returns to the front, so that it does not play
// over the pieces.
void MusicScene::onEnterForeground(eng::Ref*) { TARVO_AudioEngine::sharedInstance()->stopBackgroundMusic(); }
