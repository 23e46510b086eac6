#pragma once
// A two-picture switch: the checked picture lies over the unchecked one and shows while checked; each press
// toggles it with a click, after the owner's pressed selector has seen the state before the toggle. A switch in
// a scrolling list toggles on its release instead, so a drag that starts on it can scroll the list.
#include "TARVO/touch/TARVO_TouchObject.h"

class TARVO_CheckBox : public TARVO_TouchObject {
public:
    static constexpr char kSwitchSound[] = "space_switch.mp3";

    // Each returns null when the unchecked picture or frame cannot be had.
    static TARVO_CheckBox* create(const char* uncheckedImage, const char* checkedImage, bool checked);
    static TARVO_CheckBox* createWithSpriteFrame(eng::SpriteFrame* unchecked, eng::SpriteFrame* checked,
                                                 bool isChecked);
    static TARVO_CheckBox* createWithSpriteFrameName(const char* uncheckedFrame, const char* checkedFrame,
                                                     bool checked);

    // The state; setting it also shows or hides the check picture.
    virtual bool getChecked() const { return _checked; }
    virtual void setChecked(bool checked);
    // The picture shown while checked.
    virtual eng::Sprite* getImageCheck() const { return _imageCheck; }
    virtual void setImageCheck(eng::Sprite* imageCheck) { _imageCheck = imageCheck; }

    // Whether the switch toggles when the finger lifts on it (after the release selector) rather than on the
    // press; a cancelled touch then leaves it as it was.
    void setTogglesOnRelease(bool onRelease) { _togglesOnRelease = onRelease; }

    // Clicks and toggles.
    void eventPressedInternal(eng::Touch* touch) override;
    void eventReleasedInternal(eng::Touch* touch) override;

protected:
    TARVO_CheckBox() = default;

private:
    // Lays the check picture over the initialised box and sets the state.
    void addCheckImage(eng::Sprite* imageCheck, bool checked);

    void toggle();

    bool _checked = false;
    bool _togglesOnRelease = false;
    eng::Sprite* _imageCheck = nullptr;
};
