/*
 * The factories share one path: the unchecked picture initialises the box itself, the checked one
 * becomes a child over it, and the outcome decides what the autorelease helper does with the box.
 * Later a touch reaches toggle from the press or from the release, chosen by _togglesOnRelease.
 * State changes go through setChecked, which keeps the flag and the child's visibility in step.
 */
#include "TARVO/touch/TARVO_CheckBox.h"

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

eng::SpriteFrame* cachedFrame(const char* name) {
    return name != nullptr ? eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) : nullptr;
}

}  // namespace

TARVO_CheckBox* TARVO_CheckBox::create(const char* uncheckedImage, const char* checkedImage, bool checked) {
    auto* box = new TARVO_CheckBox();
    // The null test comes first, so initWithFile never sees a null name.
    bool initialised = uncheckedImage != nullptr && box->initWithFile(uncheckedImage);
    if (initialised) box->addCheckImage(checkedImage != nullptr ? eng::Sprite::create(checkedImage) : nullptr, checked);
    return eng::autoreleaseIfInitialised(box, initialised);
}

TARVO_CheckBox* TARVO_CheckBox::createWithSpriteFrame(eng::SpriteFrame* unchecked, eng::SpriteFrame* checked,
                                                      bool isChecked) {
    auto* box = new TARVO_CheckBox();
    bool initialised = box->initWithSpriteFrame(unchecked);
    if (initialised) {
        box->addCheckImage(checked != nullptr ? eng::Sprite::createWithSpriteFrame(checked) : nullptr, isChecked);
    }
    return eng::autoreleaseIfInitialised(box, initialised);
}

TARVO_CheckBox* TARVO_CheckBox::createWithSpriteFrameName(const char* uncheckedFrame, const char* checkedFrame,
                                                          bool checked) {
    // A null name travels on as a null frame; for the checked picture that simply means no
    // overlay.
    return createWithSpriteFrame(cachedFrame(uncheckedFrame), cachedFrame(checkedFrame), checked);
}

void TARVO_CheckBox::addCheckImage(eng::Sprite* imageCheck, bool checked) {
    // Without its check picture the box still works; it just shows no difference.
    _imageCheck = imageCheck;
    if (_imageCheck != nullptr) {
        // Anchor and position both at the lower left corner make the two pictures start at the
        // same point.
        _imageCheck->setAnchorPoint(eng::Vec2(0, 0));
        _imageCheck->setPosition(0, 0);
        addChild(_imageCheck);
    }
    // Needed even for an unchecked start, to hide the overlay just added.
    setChecked(checked);
}

void TARVO_CheckBox::setChecked(bool checked) {
    _checked = checked;
    if (_imageCheck != nullptr) _imageCheck->setVisible(checked);
}

void TARVO_CheckBox::eventPressedInternal(eng::Touch*) {
    if (!_togglesOnRelease) toggle();
}

void TARVO_CheckBox::eventReleasedInternal(eng::Touch* touch) {
    // A lift outside the box counts only when the inside check is disabled.
    if (_togglesOnRelease && (containsTouchLocation(touch->getLocation()) || getDisableCheckTouchInside())) toggle();
}

void TARVO_CheckBox::toggle() {
    TARVO_AudioEngine::sharedInstance()->playEffect(kSwitchSound);
    setChecked(!_checked);
}
