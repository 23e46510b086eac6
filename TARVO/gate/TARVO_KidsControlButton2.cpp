/*
 * Puts a parental gate between a button's release and its action. The setters store the action in
 * one guarded slot and, in direct mode, hand it to the plain button as well. A tap outside direct
 * mode runs the pre-open selector, finds the nearest layer above the button and opens a
 * TARVO_KidsControlPopUp there. The popup calls back into eventUnlocked on a right answer and
 * eventClosePopup when it goes, and these pass the call on to the stored selectors.
 */
#include "TARVO/gate/TARVO_KidsControlButton2.h"

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "engine/base/Create.h"

TARVO_KidsControlButton2* TARVO_KidsControlButton2::create(const char* normalImage) {
    return create(normalImage, nullptr, nullptr);
}

TARVO_KidsControlButton2* TARVO_KidsControlButton2::create(const char* normalImage, const char* selectedImage,
                                                           const char*) {
    auto* button = new TARVO_KidsControlButton2();
    return eng::autoreleaseIfInitialised(button, button->init(normalImage, selectedImage, nullptr));
}

TARVO_KidsControlButton2* TARVO_KidsControlButton2::createWithSpriteFrameName(const char* normalFrame) {
    return createWithSpriteFrameName(normalFrame, nullptr, nullptr);
}

TARVO_KidsControlButton2* TARVO_KidsControlButton2::createWithSpriteFrameName(const char* normalFrame,
                                                                              const char* selectedFrame,
                                                                              const char*) {
    auto* button = new TARVO_KidsControlButton2();
    return eng::autoreleaseIfInitialised(button,
                                         button->initWithSpritesFrameName(normalFrame, selectedFrame, nullptr));
}

// Leaves the mode alone: in direct mode a release opens no gate, so this action waits until the
// mode is off.
void TARVO_KidsControlButton2::setSelectorKids(eng::Ref* target, eng::SelectorFunction function) {
    _guardedSelector = eng::Selector(target, function);
}

void TARVO_KidsControlButton2::setSelectorPressed(eng::Ref* target, eng::SelectorFunction function) {
    _directMode = false;
    _guardedSelector = eng::Selector(target, function);
}

void TARVO_KidsControlButton2::setSelectorPressed(eng::Ref* target, eng::SelectorFunction function, bool direct) {
    // Press and release setters share this mode and the guarded slot, so the latest call decides
    // both.
    _directMode = direct;
    if (direct) TARVO_Button::setSelectorPressed(target, function);
    _guardedSelector = eng::Selector(target, function);
}

void TARVO_KidsControlButton2::setSelectorRelease(eng::Ref* target, eng::SelectorFunction function) {
    setSelectorRelease(target, function, false);
}

void TARVO_KidsControlButton2::setSelectorRelease(eng::Ref* target, eng::SelectorFunction function, bool direct) {
    // Cleared first, so that a release action set earlier in direct mode cannot run ungated once
    // direct is false.
    TARVO_Button::setSelectorRelease(nullptr, nullptr);
    _directMode = direct;
    if (direct) TARVO_Button::setSelectorRelease(target, function);
    _guardedSelector = eng::Selector(target, function);
}

void TARVO_KidsControlButton2::setSelectorClosePopup(eng::Ref* target, eng::SelectorFunction function) {
    _closePopupSelector = eng::Selector(target, function);
}

void TARVO_KidsControlButton2::setSelectorPreOpenKids(eng::Ref* target, eng::SelectorFunction function) {
    _preOpenSelector = eng::Selector(target, function);
}

void TARVO_KidsControlButton2::eventReleasedInternal(eng::Touch* touch) {
    TARVO_Button::eventReleasedInternal(touch);
    // Read after the base class has handled the release, so a tap is judged by the state that
    // handling leaves. An action set through setSelectorPressed also waits for this moment when it
    // is gated.
    bool tapped = getIsPressed() || getDisableCheckTouchInside();
    if (tapped && !_directMode) openGate();
}

void TARVO_KidsControlButton2::openGate() {
    // Runs before the search for a layer, hence also when no gate opens in the end.
    _preOpenSelector(this);
    TARVO_Layer* layer = nullptr;
    for (eng::Node* node = getParent(); node != nullptr && layer == nullptr; node = node->getParent()) {
        layer = dynamic_cast<TARVO_Layer*>(node);
    }
    // A gate that cannot open is reported, so that a guarded action nobody can reach shows in the analytics.
    const eng::SelectorFunction unlocked = eng::selector(&TARVO_KidsControlButton2::eventUnlocked);
    TARVO_KidsControlPopUp* popup =
        layer != nullptr ? TARVO_KidsControlPopUp::openOver(layer, _enableSemplifiedKidsControl, this, unlocked)
                         : nullptr;
    // No layer and a popup that could not be built end alike: the guarded action does not run.
    if (popup == nullptr) {
        TARVO_Bridge::sharedBridge()->trackEvent("Error", "KidsControl", "eventReleasedInternal", 0);
        return;
    }
    // The popup holds a reference to the button, whose handlers it calls even if the page drops
    // the button meanwhile.
    popup->setOpener(this);
    popup->setEnabledManageKeyBackOnExit(_enabledManageKeyBackOnExit);
    popup->setClosePanelSelector(this, eng::selector(&TARVO_KidsControlButton2::eventClosePopup));
}

void TARVO_KidsControlButton2::eventUnlocked(eng::Ref*) { _guardedSelector(this); }

void TARVO_KidsControlButton2::eventClosePopup(eng::Ref* sender) { _closePopupSelector(sender); }
