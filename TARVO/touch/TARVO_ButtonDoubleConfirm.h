#pragma once
// The games' back button: a first tap only arms it (it lights up and grows), and a second tap within four
// seconds of that fires the owner's confirm selector, so an accidental tap does not leave the game.
#include "TARVO/touch/TARVO_Button.h"

class TARVO_ButtonDoubleConfirm : public TARVO_Button {
public:
    enum ConfirmState : int { STATE_NORMAL = 0, STATE_PRESSED1 = 1, STATE_ACTIVE = 2, STATE_PRESSED2 = 3 };

    static constexpr float kConfirmWindowSeconds = 4.0f;
    // Opacity of the unarmed button.
    static constexpr uint8_t kDimmedOpacity = 100;

    // A dimmed, unarmed button of the picture; null when it cannot be had.
    static TARVO_ButtonDoubleConfirm* create(const char* normalImage);

    using TARVO_Button::init;
    bool init(const char* normalImage, const char* pressedImage, const char* soundTap) override;

    // The springs between the states; each scales towards the rest size captured at the first press.
    virtual void animNormal_Pressed1();
    virtual void animPressed1_Active();
    virtual void animActive_Pressed2();
    virtual void animPressed2_Active();
    virtual void animPressed2_Norma();
    virtual void animActive_Normal();
    // The press and release sounds: the button's own sound, else the click of each.
    virtual void soundtap1();
    virtual void soundtap2();
    // What the second tap fires, with the button as sender.
    virtual void setSelectorDoubleConfirm(eng::Ref* target, eng::SelectorFunction selector);

    // The window of the current arming has run out.
    void timeup(float elapsed);
    int getConfirmState() const { return _confirmState; }

    void eventPressedInternal(eng::Touch* touch) override;
    void eventReleasedInternal(eng::Touch* touch) override;
    void eventCancelledInternal(eng::Touch* touch) override;

protected:
    TARVO_ButtonDoubleConfirm() = default;

private:
    // A release or a cancel, wherever the finger is.
    void onLifted();
    void springTo(float factor);

    int _confirmState = STATE_NORMAL;
    float _ownBaseScaleX = -1;
    float _ownBaseScaleY = -1;
    bool _timeUp = false;
    eng::Selector _selectorDoubleConfirm;
};
