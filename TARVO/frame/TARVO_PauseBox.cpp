/*
 * Builds a pause panel from a background picture with two buttons on it and turns the player's
 * choice into a call of a selector stored by the owner. init() makes the background the panel and
 * hangs the buttons on it, so the background's scale carries them. A click or the back key ends in
 * answer(), which takes the buttons off the dispatcher, calls the stored selector and then closes
 * the box. The owner has to store its selectors after create() and before the first click.
 */
#include "TARVO/frame/TARVO_PauseBox.h"

#include "TARVO/touch/TARVO_Button.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kWindowShare = 0.9f;

}  // namespace

TARVO_PauseBox* TARVO_PauseBox::create() {
    auto* box = new TARVO_PauseBox();
    return eng::autoreleaseIfInitialised(box, box->init());
}

bool TARVO_PauseBox::init() {
    if (!TARVO_PanelLayer::init()) return false;
    setTurnDownVolume(true);
    eng::Sprite* background = eng::Sprite::create("pause_background.png");
    if (background == nullptr) return false;
    addChild(background);
    // addButton() takes both the size and the parent from getPanel(), so this has to come before
    // the first button.
    setPanel(background);

    _btnPlay = addButton("pause_btnPlay.png", 0.55f, &TARVO_PauseBox::onBtnPlayClick);
    _btnBack = addButton("pause_btnBack.png", 0.2f, &TARVO_PauseBox::onBtnBackClick);
    if (_btnPlay == nullptr || _btnBack == nullptr) return false;

    const eng::Size& window = getScreenSize();
    const eng::Size& picture = background->getContentSize();
    // A window of 1000 by 2000 and a picture 500 wide give 0.9 * 1000 / 500 = 1.8; a landscape
    // window is fitted by height instead.
    background->setScale(window.width <= window.height ? kWindowShare * window.width / picture.width
                                                       : kWindowShare * window.height / picture.height);
    return true;
}

TARVO_Button* TARVO_PauseBox::addButton(const char* image, float heightShare,
                                        void (TARVO_PauseBox::*handler)(eng::Ref*)) {
    TARVO_Button* button = TARVO_Button::create(image);
    if (button == nullptr) return nullptr;
    const eng::Size& picture = getPanel()->getContentSize();
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setPosition(0.5f * picture.width, heightShare * picture.height);
    button->setSelectorPressed(this, eng::selector(handler));
    getPanel()->addChild(button);
    return button;
}

void TARVO_PauseBox::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // The null sender is harmless because the handler ignores its argument.
    if (keyCode == eng::KeyCode::kBack && !isPanelMoving()) onBtnPlayClick(nullptr);
}

void TARVO_PauseBox::setPlayButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function) {
    _playSelector = eng::Selector(target, function);
}

void TARVO_PauseBox::setBackButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function) {
    _backSelector = eng::Selector(target, function);
}

void TARVO_PauseBox::setReplayButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function) {
    _replaySelector = eng::Selector(target, function);
}

void TARVO_PauseBox::onBtnPlayClick(eng::Ref*) { answer(_playSelector); }

void TARVO_PauseBox::onBtnBackClick(eng::Ref*) { answer(_backSelector); }

void TARVO_PauseBox::onBtnReplayClick(eng::Ref*) { answer(_replaySelector); }

void TARVO_PauseBox::answer(const eng::Selector& selector) {
    // The buttons go first, so that a second tap cannot answer again while the selector runs or
    // the panel closes.
    for (TARVO_Button* button : {_btnPlay, _btnBack, _btnReplay}) {
        if (button != nullptr) button->removeFromDispatcher();
    }
    // The owner may take the panel away in its answer; then nothing is left to close.
    eng::RefPtr<TARVO_PauseBox> keepAlive(this);
    selector(this);
    // A box that the selector removed is no longer running; keepAlive is what keeps this check
    // valid then.
    if (isRunning()) runCloseAnimationAndRemove();
}
