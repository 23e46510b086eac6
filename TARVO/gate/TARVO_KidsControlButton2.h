#pragma once
// A button whose action is meant for grown-ups: releasing it opens the parental gate in the nearest layer,
// and only a right answer runs the action; in direct mode it is a plain button.
#include "TARVO/touch/TARVO_Button.h"

class TARVO_KidsControlButton2 : public TARVO_Button {
public:
    // Null when the normal picture cannot be had; the selected picture shows while pressed, the disabled
    // one is not used.
    static TARVO_KidsControlButton2* create(const char* normalImage);
    static TARVO_KidsControlButton2* create(const char* normalImage, const char* selectedImage,
                                            const char* disabledImage);
    static TARVO_KidsControlButton2* createWithSpriteFrameName(const char* normalFrame);
    static TARVO_KidsControlButton2* createWithSpriteFrameName(const char* normalFrame, const char* selectedFrame,
                                                               const char* disabledFrame);

    // The guarded action only.
    void setSelectorKids(eng::Ref* target, eng::SelectorFunction function);
    // The guarded action behind the gate (direct mode off).
    void setSelectorPressed(eng::Ref* target, eng::SelectorFunction function) override;
    // The guarded action; in direct mode it is also the button's own press action, with no gate.
    void setSelectorPressed(eng::Ref* target, eng::SelectorFunction function, bool direct);
    // The guarded action behind the gate (direct mode off, no release action of its own).
    void setSelectorRelease(eng::Ref* target, eng::SelectorFunction function) override;
    // The guarded action; in direct mode it is also the button's own release action, with no gate.
    void setSelectorRelease(eng::Ref* target, eng::SelectorFunction function, bool direct);
    // Called when the gate has gone, and just before it opens.
    void setSelectorClosePopup(eng::Ref* target, eng::SelectorFunction function);
    void setSelectorPreOpenKids(eng::Ref* target, eng::SelectorFunction function);

    // Whether the parent layer gets its back key back when the gate leaves; handed to the gate.
    bool getEnabledManageKeyBackOnExit() const { return _enabledManageKeyBackOnExit; }
    void setEnabledManageKeyBackOnExit(bool enable) { _enabledManageKeyBackOnExit = enable; }
    // Asks for the simplified gate (used only when the remote configuration allows it).
    bool getEnableSemplifiedKidsControl() const { return _enableSemplifiedKidsControl; }
    void setEnableSemplifiedKidsControl(bool enable) { _enableSemplifiedKidsControl = enable; }
    bool getDirectMode() const { return _directMode; }

    // After the button's own release handling, a tap opens the gate.
    void eventReleasedInternal(eng::Touch* touch) override;
    // The gate was answered right: runs the guarded action with the button as sender.
    void eventUnlocked(eng::Ref* sender);
    // The gate has left the scene.
    void eventClosePopup(eng::Ref* sender);

private:
    TARVO_KidsControlButton2() = default;
    void openGate();

    bool _directMode = false;
    eng::Selector _guardedSelector;
    eng::Selector _closePopupSelector;
    eng::Selector _preOpenSelector;
    bool _enabledManageKeyBackOnExit = true;
    bool _enableSemplifiedKidsControl = false;
};
