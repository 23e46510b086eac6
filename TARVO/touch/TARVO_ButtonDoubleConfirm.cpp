/*
 * Runs a two-tap confirmation as a cycle of four states, moved on by presses, lifts and a timer.
 * The first press and lift lead from normal to active and start the window; a second press and
 * lift fire the selector. The timer returns a waiting button to normal, or leaves a flag for
 * onLifted if a finger is down. The touch handlers replace those of the base class, so its switch
 * and radio behaviour plays no part.
 */
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"

#include "engine/base/Create.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/easing/EaseElasticOut.h"

namespace {

constexpr float kSpringSeconds = 0.1f;
constexpr float kSpringPeriod = 0.3f;
constexpr uint8_t kArmedOpacity = 255;
constexpr char kTimeupKey[] = "TARVO_ButtonDoubleConfirm::timeup";

}  // namespace

TARVO_ButtonDoubleConfirm* TARVO_ButtonDoubleConfirm::create(const char* normalImage) {
    return eng::initAndAutorelease(new TARVO_ButtonDoubleConfirm(), normalImage, nullptr, nullptr);
}

bool TARVO_ButtonDoubleConfirm::init(const char* normalImage, const char* pressedImage, const char* soundTap) {
    if (!TARVO_Button::init(normalImage, pressedImage, soundTap)) return false;
    setOpacity(kDimmedOpacity);
    return true;
}

void TARVO_ButtonDoubleConfirm::setSelectorDoubleConfirm(eng::Ref* target, eng::SelectorFunction selector) {
    _selectorDoubleConfirm = eng::Selector(target, selector);
}

void TARVO_ButtonDoubleConfirm::eventPressedInternal(eng::Touch*) {
    if (_confirmState == STATE_NORMAL) {
        _confirmState = STATE_PRESSED1;
        animNormal_Pressed1();
        soundtap1();
    } else if (_confirmState == STATE_ACTIVE) {
        _confirmState = STATE_PRESSED2;
        animActive_Pressed2();
        soundtap1();
    }
}

void TARVO_ButtonDoubleConfirm::eventReleasedInternal(eng::Touch*) { onLifted(); }

void TARVO_ButtonDoubleConfirm::eventCancelledInternal(eng::Touch*) { onLifted(); }

// Confirming does not restart the window. If the button is armed at 0 s, taps at 1 s and 3 s both
// fire, and it goes back to normal at 4 s.
void TARVO_ButtonDoubleConfirm::onLifted() {
    if (_confirmState == STATE_PRESSED1) {
        _confirmState = STATE_ACTIVE;
        animPressed1_Active();
        soundtap2();
        // The last window may have left this true, which would make the next confirmation end in
        // the normal state.
        _timeUp = false;
        scheduleOnce([this](float elapsed) { timeup(elapsed); }, kConfirmWindowSeconds, kTimeupKey);
    } else if (_confirmState == STATE_PRESSED2) {
        // A second tap pressed inside the window confirms even when it is lifted after it.
        if (_timeUp) {
            _confirmState = STATE_NORMAL;
            animPressed2_Norma();
        } else {
            _confirmState = STATE_ACTIVE;
            animPressed2_Active();
        }
        soundtap2();
        // Called last, so state and look are settled before the owner's code runs and no member is
        // used after it.
        _selectorDoubleConfirm(this);
    }
}

void TARVO_ButtonDoubleConfirm::timeup(float) {
    _timeUp = true;
    if (_confirmState != STATE_ACTIVE) return;
    _confirmState = STATE_NORMAL;
    animActive_Normal();
}

// Factors apply to the captured rest scale, not the present one, so they never pile up: from a
// rest scale of 2, 0.95 gives 1.9 and a following 1.1 gives 2.2.
void TARVO_ButtonDoubleConfirm::springTo(float factor) {
    setPercScale(factor);
    eng::Action* spring = eng::EaseElasticOut::create(
        eng::ScaleTo::create(kSpringSeconds, _ownBaseScaleX * factor, _ownBaseScaleY * factor), kSpringPeriod);
    spring->setTag(kPressAnimationTag);
    runAction(spring);
}

void TARVO_ButtonDoubleConfirm::animNormal_Pressed1() {
    // The -1 pair means not captured yet. Capturing again on a later press could take a size still
    // in mid-spring as the rest size.
    if (_ownBaseScaleX == -1 && _ownBaseScaleY == -1) {
        _ownBaseScaleX = getScaleX();
        _ownBaseScaleY = getScaleY();
    }
    springTo(0.95f);
}

void TARVO_ButtonDoubleConfirm::animPressed1_Active() {
    springTo(1.1f);
    setOpacity(kArmedOpacity);
}

void TARVO_ButtonDoubleConfirm::animActive_Pressed2() { springTo(1.05f); }

void TARVO_ButtonDoubleConfirm::animPressed2_Active() { springTo(1.1f); }

void TARVO_ButtonDoubleConfirm::animPressed2_Norma() {
    springTo(1.0f);
    setOpacity(kDimmedOpacity);
}

void TARVO_ButtonDoubleConfirm::animActive_Normal() {
    springTo(1.0f);
    setOpacity(kDimmedOpacity);
}

// Unlike in the base class, a custom sound plays on the lift as well as on the press.
void TARVO_ButtonDoubleConfirm::soundtap1() { playSound(getSoundTap().empty() ? kDefaultPressSound : getSoundTap()); }

void TARVO_ButtonDoubleConfirm::soundtap2() {
    playSound(getSoundTap().empty() ? kDefaultReleaseSound : getSoundTap());
}
