/*
 * Turns touches on a sprite into clicks and a held look. Both kinds of factory rely on
 * initPictures for the normal picture, the press sound and the optional pressed picture. An
 * accepted press plays its sound, then takes one of three paths: a plain button looks pressed
 * until release or cancel, a lone switch flips its state, and a grouped switch takes over the
 * selection. Looks pass through showPressed and showReleased, which swap pictures if there is a
 * pressed one and otherwise start an animation under one shared tag. Scale effects work from the
 * rest scale captured in onEnter.
 */
#include "TARVO/touch/TARVO_Button.h"

#include <algorithm>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/base/Create.h"
#include "engine/time/Director.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/TintBy.h"
#include "engine/time/easing/EaseElasticOut.h"

namespace {

constexpr float kPressFactor = 0.95f;
constexpr float kLargePressFactor = 0.985f;
// A button wider than this share of the window (at rest) counts as large.
constexpr float kLargeButtonWindowShare = 0.25f;
constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.1f;
constexpr float kElasticSeconds = 0.1f;
constexpr float kElasticPeriod = 0.3f;
// Taken from each colour channel on press and given back on release; the two amounts must match or
// a tap would leave a tint behind.
constexpr int kTintDelta = 100;
constexpr float kCaptionWidthShare = 0.94f;
const eng::Color4B kCaptionShadow(0, 0, 0, 100);
const eng::Size kCaptionShadowOffset(-2, -2);

eng::Sprite* pictureSprite(bool fromFrames, const char* name) {
    return fromFrames ? eng::Sprite::createWithSpriteFrameName(name) : eng::Sprite::create(name);
}

}  // namespace

TARVO_Button* TARVO_Button::create(const char* normalImage) { return create(normalImage, nullptr, nullptr); }

TARVO_Button* TARVO_Button::create(const char* normalImage, const char* pressedImage, const char* soundTap) {
    return eng::initAndAutorelease(new TARVO_Button(), normalImage, pressedImage, soundTap);
}

TARVO_Button* TARVO_Button::createWithSpriteFrameName(const char* normalFrame) {
    return createWithSpriteFrameName(normalFrame, nullptr, nullptr);
}

TARVO_Button* TARVO_Button::createWithSpriteFrameName(const char* normalFrame, const char* pressedFrame,
                                                      const char* soundTap) {
    auto* button = new TARVO_Button();
    return eng::autoreleaseIfInitialised(button, button->initWithSpritesFrameName(normalFrame, pressedFrame, soundTap));
}

bool TARVO_Button::init(const char* normalImage, const char* pressedImage, const char* soundTap) {
    return initPictures(false, normalImage, pressedImage, soundTap);
}

bool TARVO_Button::initWithSpritesFrameName(const char* normalFrame, const char* pressedFrame, const char* soundTap) {
    return initPictures(true, normalFrame, pressedFrame, soundTap);
}

// Only the normal picture is required: without it this fails before any sound or child is set. If
// the pressed picture yields no sprite, _pressedImage stays null and the button falls back to its
// press animation.
bool TARVO_Button::initPictures(bool fromFrames, const char* normalImage, const char* pressedImage,
                                const char* soundTap) {
    if (normalImage == nullptr) return false;
    if (!(fromFrames ? initWithSpriteFrameName(normalImage) : initWithFile(normalImage))) return false;
    setfilename(normalImage);
    // A std::string must not be assigned a null pointer, so "no sound" is stored as empty.
    _soundTap = soundTap != nullptr ? soundTap : "";
    if (pressedImage != nullptr) _pressedImage = pictureSprite(fromFrames, pressedImage);
    if (_pressedImage != nullptr) {
        _pressedImage->setAnchorPoint(eng::Vec2(0, 0));
        _pressedImage->setPosition(0, 0);
        _pressedImage->setVisible(false);
        addChild(_pressedImage);
    }
    return true;
}

void TARVO_Button::onEnter() {
    _baseScaleX = getScaleX();
    _baseScaleY = getScaleY();
    TARVO_TouchObject::onEnter();
}

// Compares the longer side at rest scale with a quarter of the window width. In a window 1000 wide
// the limit is 250: a 300 x 100 picture at scale 1 gives 300 and the factor 0.985, at scale 0.5 it
// gives 150 and 0.95.
float TARVO_Button::pressFactor() const {
    const eng::Size& content = getContentSize();
    float size = std::max(content.width, content.height);
    float scale = std::max(_baseScaleX, _baseScaleY);
    float windowWidth = eng::Director::getInstance()->getWinSize().width;
    return size * scale > kLargeButtonWindowShare * windowWidth ? kLargePressFactor : kPressFactor;
}

void TARVO_Button::animPressed() {
    stopActionByTag(kPressAnimationTag);
    eng::Action* animation = nullptr;
    if (_effect == EFFECT_TINT) {
        animation = eng::TintBy::create(kPressSeconds, -kTintDelta, -kTintDelta, -kTintDelta);
    } else if (_effect == EFFECT_SCALE || _effect == EFFECT_ELASTIC_SCALE) {
        _percScale = pressFactor();
        float scaleX = _baseScaleX * _percScale;
        float scaleY = _baseScaleY * _percScale;
        // The cast makes eng::Action* the common type of both arms of the conditional.
        animation = _effect == EFFECT_SCALE
                        ? static_cast<eng::Action*>(eng::ScaleTo::create(kPressSeconds, scaleX, scaleY))
                        : eng::EaseElasticOut::create(eng::ScaleTo::create(kElasticSeconds, scaleX, scaleY),
                                                      kElasticPeriod);
    }
    if (animation == nullptr) return;
    animation->setTag(kPressAnimationTag);
    runAction(animation);
}

// The scale effects aim at the stored rest scale rather than stepping back from the present size,
// so a press cut short by a quick tap still ends at rest size. The tint has no such target and
// adds back what the press took.
void TARVO_Button::animReleased() {
    stopActionByTag(kPressAnimationTag);
    eng::Action* animation = nullptr;
    if (_effect == EFFECT_TINT) {
        animation = eng::TintBy::create(kPressSeconds, kTintDelta, kTintDelta, kTintDelta);
    } else if (_effect == EFFECT_SCALE) {
        animation = eng::ScaleTo::create(kReleaseSeconds, _baseScaleX, _baseScaleY);
    } else if (_effect == EFFECT_ELASTIC_SCALE) {
        animation =
            eng::EaseElasticOut::create(eng::ScaleTo::create(kReleaseSeconds, _baseScaleX, _baseScaleY), kElasticPeriod);
    }
    if (animation == nullptr) return;
    animation->setTag(kPressAnimationTag);
    runAction(animation);
}

void TARVO_Button::showPressed() {
    if (_pressedImage == nullptr) {
        animPressed();
        return;
    }
    _pressedImage->setVisible(true);
    // Hides the button's own picture only; the pressed picture is its child, so this counts on
    // opacity not being passed down to children.
    setOpacity(0);
}

void TARVO_Button::showReleased() {
    if (_pressedImage == nullptr) {
        animReleased();
        return;
    }
    _pressedImage->setVisible(false);
    setOpacity(255);
}

void TARVO_Button::playSound(const std::string& sound) const {
    if (!_noSound) TARVO_AudioEngine::sharedInstance()->playEffect(sound);
}

void TARVO_Button::eventPressedInternal(eng::Touch*) {
    // A press during the spring-back of the last one neither clicks nor moves.
    if (getActionByTag(kPressAnimationTag) != nullptr) return;
    playSound(_soundTap.empty() ? kDefaultPressSound : _soundTap);
    if (!_switchModality) {
        showPressed();
    } else if (_radioButtons.empty()) {
        setSwitchState(!_switchState);
    } else {
        pressInRadioGroup();
    }
}

// Off means selected, so pressing the selected button changes nothing. With A off and B and C on,
// pressing B turns B off and A on, while C stays as it is. The test against this button allows the
// list to contain it.
void TARVO_Button::pressInRadioGroup() {
    if (!_switchState) return;
    setSwitchState(false);
    for (TARVO_Button* other : _radioButtons) {
        if (other != this && !other->getSwitchState()) other->setSwitchState(true);
    }
}

// An unchanged state returns early, so the look is not replayed; a repeated tint would otherwise
// darken the button twice.
void TARVO_Button::setSwitchState(bool on) {
    if (on == _switchState) return;
    _switchState = on;
    if (!_switchModality) return;
    if (on) {
        showPressed();
    } else {
        showReleased();
    }
}

// A custom sound is heard on the press alone; only the default pair has a second click. A switch
// keeps its look here, since the press already settled it.
void TARVO_Button::eventReleasedInternal(eng::Touch*) {
    if (_soundTap.empty()) playSound(kDefaultReleaseSound);
    if (!_switchModality) showReleased();
}

void TARVO_Button::eventCancelledInternal(eng::Touch*) {
    if (!_switchModality) showReleased();
}

// The colour is kept for captions made later as well as applied to the present one. The cast
// relies on kLabelTag being given only to a TARVO_LabelTTF child.
void TARVO_Button::setLabelColor(const eng::Color3B& color) {
    _labelColor = color;
    if (auto* label = static_cast<TARVO_LabelTTF*>(getChildByTag(kLabelTag))) {
        label->setTextColor(eng::Color4B(color, 255));
    }
}

void TARVO_Button::setText(const std::string& text, const _csFont& font, float size, HAlignment alignment,
                           bool upper) {
    eng::Size dimensions(getContentSize().width * kCaptionWidthShare, 0);
    TARVO_LabelTTF* label = TARVO_LabelTTF::create(text, font, size, true, dimensions, alignment);
    // Returning here leaves the old caption in place, whereas passing a null label to the overload
    // below removes it.
    if (label == nullptr) return;
    label->setTextColor(eng::Color4B(_labelColor, 255));
    setText(label, alignment, upper);
}

void TARVO_Button::setText(const std::string& text, const _csFont& font, float size, bool upper) {
    setText(text, font, size, HAlignment::kCenter, upper);
}

void TARVO_Button::setText(TARVO_LabelTTF* label, HAlignment alignment, bool upper) {
    removeChildByTag(kLabelTag);
    if (label == nullptr) return;
    const eng::Size& content = getContentSize();
    float x = content.width * 0.5f;
    // The side alignments shift the label only slightly from the middle: on a button 198 wide,
    // left gives x = 110, centre 99 and right 90.
    if (alignment == HAlignment::kLeft) x = content.width / 1.8f;
    if (alignment == HAlignment::kRight) x = content.width / 2.2f;
    label->setPosition(x, content.height * 0.5f + label->getVerticalOffset());
    label->setTag(kLabelTag);
    if (upper) label->toUpper();
    label->enableShadow(kCaptionShadow, kCaptionShadowOffset, 0);
    addChild(label, 1);
}

void TARVO_Button::setText(TARVO_LabelTTF* label, bool upper) { setText(label, HAlignment::kCenter, upper); }
