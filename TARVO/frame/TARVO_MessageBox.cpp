/*
 * Builds a modal text box, springs it in from below the window and drops it out again after an
 * answer or a delay. Creation first lets the label and the first button set the box's height, then
 * places the contents, then scales the whole to the window; later changes of text follow the same
 * order. Buttons and back key meet in answer(), which calls the owner's selector before closing,
 * while the auto-close delay arrives through closeTimeout(). Both ways end in
 * runCloseAnimationAndRemove(), where the _closing flag lets only the first call through.
 */
#include "TARVO/frame/TARVO_MessageBox.h"

#include <algorithm>

#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "TARVO/frame/detail/ModalLayer.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/MoveBy.h"
#include "engine/time/actions/Sequence.h"
#include "engine/widgets/NineSliceSprite.h"

namespace {

constexpr float kTextSize = 36;
constexpr float kTextWidthShare = 0.9f;
constexpr float kWindowHeightShare = 0.9f;
constexpr float kTimeoutDrop = 48;
constexpr float kTimeoutDropSeconds = 0.1f;
constexpr float kTimeoutReturnSeconds = 0.8f;
constexpr float kCloseAfterTimeoutText = 4;
constexpr int kAutoCloseActionTag = 8417;
const char* const kOkImage = "btnok.png";

}  // namespace

TARVO_MessageBox* TARVO_MessageBox::create(const std::string& text, const char* image, float widthPercentage) {
    return create(text, image, widthPercentage, nullptr, nullptr, 50, 50, false);
}

TARVO_MessageBox* TARVO_MessageBox::create(const std::string& text, const char* image, float widthPercentage,
                                           const char* yesImage, const char* noImage) {
    return create(text, image, widthPercentage, yesImage, noImage, 50, 50, false);
}

TARVO_MessageBox* TARVO_MessageBox::create(const std::string& text, const char* image, float widthPercentage,
                                           float textXPercentage, float textYPercentage) {
    return create(text, image, widthPercentage, nullptr, nullptr, textXPercentage, textYPercentage, false);
}

TARVO_MessageBox* TARVO_MessageBox::create(const std::string& text, const char* image, float widthPercentage,
                                           const char* yesImage, const char* noImage, float textXPercentage,
                                           float textYPercentage, bool) {
    auto* box = new TARVO_MessageBox();
    return eng::autoreleaseIfInitialised(
        box, box->init(text, image, widthPercentage, yesImage, noImage, textXPercentage, textYPercentage));
}

bool TARVO_MessageBox::init(const std::string& text, const char* image, float widthPercentage,
                            const char* yesImage, const char* noImage, float textXPercentage,
                            float textYPercentage) {
    if (!TARVO_Layer::init()) return false;
    // Scene-graph order asks nodes in front of this layer first, so they get their touches before
    // onTouchBegan() claims the rest.
    enableSingleTouch(DISPATCH_SCENE_GRAPH);
    setTag(kTag);
    setContentSize(getScreenSize());
    _widthPercentage = widthPercentage;
    _textXPercentage = textXPercentage;
    _textYPercentage = textYPercentage;

    tarvo_detail::addVeil(this);

    // The box grows with its text and buttons; the corners of its picture keep their size.
    _box = eng::NineSliceSprite::create(image != nullptr ? image : "");
    if (_box == nullptr) return false;
    _boxSize = _box->getContentSize();

    // The width is fixed at 90 % of the picture's and the height left open, so long text wraps and
    // the measured label height can drive the box.
    _label = TARVO_LabelTTF::create(text, kFontTrebuchetBold, kTextSize, false,
                                    eng::Size(kTextWidthShare * _boxSize.width, 0), eng::Label::HAlignment::kCenter);
    if (_label == nullptr) return false;
    _label->setColor(eng::Color3B(255, 255, 255));
    _box->addChild(_label);
    // The picture's own height counts as holding one line of 36, so only the excess is added: a
    // picture 300 high with a label 120 high becomes 300 + 120 - 36 = 384.
    setBoxHeight(_boxSize.height + _label->getContentSize().height - kTextSize);

    if (yesImage != nullptr) {
        _yesImage = yesImage;
        _btnYes = addButton(yesImage, &TARVO_MessageBox::onBtnYesClick);
        // A no button exists only beside a yes button; a no image given alone is ignored.
        if (_btnYes != nullptr && noImage != nullptr) _btnNo = addButton(noImage, &TARVO_MessageBox::onBtnNoClick);
    }
    // Positions are shares of the final box size, so this waits until label and buttons have set
    // the height.
    layoutContents();

    _positionPanelIn = getscreenMiddle();
    // The centre lies a whole window height below the bottom edge. As the box is at most 0.9 of
    // the window high, it is fully hidden there.
    _positionPanelOut = eng::Vec2(getscreenMiddle().x, -getScreenSize().height);
    fitToWindow();
    addChild(_box);
    return true;
}

// Returns null when the picture gives no button; layoutContents() then treats the button as
// absent. The caller stores the result, so _btnYes is still null while the first button is being
// added.
TARVO_Button* TARVO_MessageBox::addButton(const char* image, void (TARVO_MessageBox::*handler)(eng::Ref*)) {
    TARVO_Button* button = TARVO_Button::create(image);
    if (button == nullptr) return nullptr;
    button->setSelectorRelease(this, eng::selector(handler));
    _box->addChild(button);
    // Every button sits on one row under the text, so only the first one makes the box taller.
    if (_btnYes == nullptr) setBoxHeight(_boxSize.height + button->getContentSize().height);
    return button;
}

void TARVO_MessageBox::fitToWindow() {
    const eng::Size& window = getScreenSize();
    // For 80 % of a window 1000 wide, a box 500 wide gets 0.8 * 2 = 1.6. If it is 1200 high in a
    // window of 1400, the height limit 0.9 * 1400 / 1200 = 1.05 wins.
    float scale = (_widthPercentage / 100) * (window.width / _boxSize.width);
    // A text too long for the box's share of the width makes it taller; it still stays inside the window.
    _box->setScale(std::min(scale, kWindowHeightShare * window.height / _boxSize.height));
}

// Stretches only the background; the contents keep their old places and the scale its old value
// until layoutContents() and fitToWindow() run.
void TARVO_MessageBox::setBoxHeight(float height) {
    _boxSize.height = height;
    _box->setPreferredSize(_boxSize);
}

void TARVO_MessageBox::layoutContents() {
    float x = _textXPercentage / 100 * _boxSize.width;
    float y = _textYPercentage / 100 * _boxSize.height;
    float offset = _label->getVerticalOffset();
    if (_btnYes == nullptr) {
        _label->setPosition(x, y + offset);
        return;
    }
    float buttonHeight = _btnYes->getContentSize().height;
    // Lifts the text to make room for the button row. With y 200, a button 80 high and no offset,
    // the label's centre is at 258; a label 100 high then puts the buttons at 258 - 50 - 40 - 36 =
    // 132, leaving a gap of 36 between them.
    float labelY = y + buttonHeight * 0.5f + 18 + offset;
    _label->setPosition(x, labelY);
    float buttonY = labelY - _label->getContentSize().height * 0.5f - buttonHeight * 0.5f - 36;
    // Two buttons stand mirrored about the middle, yes on the right; a single one is centred.
    _btnYes->setPosition(_boxSize.width * (_btnNo != nullptr ? 0.72f : 0.5f), buttonY);
    if (_btnNo != nullptr) _btnNo->setPosition(_boxSize.width * 0.28f, buttonY);
}

void TARVO_MessageBox::onEnter() {
    TARVO_Layer::onEnter();
    _box->setPosition(_positionPanelOut);
    runAnimationOnEnter();
    tarvo_detail::takeOverFromParent(this);
}

void TARVO_MessageBox::onExit() {
    tarvo_detail::handBackToParent(this);
    TARVO_Layer::onExit();
}

bool TARVO_MessageBox::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void TARVO_MessageBox::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // A box with an action running, such as the spring-in, ignores the back key.
    if (keyCode == eng::KeyCode::kBack && _manageKeyBack && _box->getNumberOfRunningActions() == 0) {
        onBtnNoClick(nullptr);
    }
}

void TARVO_MessageBox::onBtnYesClick(eng::Ref*) { answer(_yesSelector); }

void TARVO_MessageBox::onBtnNoClick(eng::Ref*) { answer(_noSelector); }

void TARVO_MessageBox::answer(const eng::Selector& selector) {
    // The owner may take the box away in its answer; then nothing is left to close.
    eng::RefPtr<TARVO_MessageBox> keepAlive(this);
    // The selector gets the box as sender, not the button, so the owner can ask the box for its
    // settings.
    selector(this);
    if (isRunning()) runCloseAnimationAndRemove();
}

void TARVO_MessageBox::runAnimationOnEnter() {
    tarvo_detail::playPanelSound();
    _box->runAction(
        tarvo_detail::springTo(_positionPanelIn, tarvo_detail::kSpringInSeconds, tarvo_detail::kSpringPeriod));
}

void TARVO_MessageBox::runCloseAnimationAndRemove() {
    if (_closing) return;
    _closing = true;
    // A pending delay would reach closeTimeout() while the box is leaving, and with a timeout text
    // that would stop the box's actions and spring it back in.
    stopActionByTag(kAutoCloseActionTag);
    for (TARVO_Button* button : {_btnYes, _btnNo}) {
        if (button != nullptr) button->setEnabled(false);
    }
    tarvo_detail::playPanelSound();
    tarvo_detail::dropAndRemove(_box, _positionPanelOut, this);
    // The owner hears of the closing as the drop starts, not when it has ended. The call comes
    // last because the owner may let go of the box in it.
    _closeSelector(this);
}

void TARVO_MessageBox::setAutoCloseDelay(float seconds, const std::string& timeoutText, bool showOkOnTimeout) {
    _timeoutText = timeoutText;
    _showOkOnTimeout = showOkOnTimeout;
    // Matters only for a box without a yes button; closeTimeout() keeps one that is already there.
    if (showOkOnTimeout) _yesImage = kOkImage;
    stopActionByTag(kAutoCloseActionTag);
    eng::Action* wait = eng::Sequence::create(eng::DelayTime::create(seconds),
                                              eng::CallFunc::create([this] { closeTimeout(); }));
    wait->setTag(kAutoCloseActionTag);
    // The wait runs on this layer, not on _box, so it neither blocks the back key, which checks
    // the box's actions, nor ends with _box->stopAllActions().
    runAction(wait);
}

void TARVO_MessageBox::closeTimeout() {
    if (_timeoutText.empty()) {
        runCloseAnimationAndRemove();
        return;
    }
    // The owner may take the box away when told; then the box stops here.
    eng::RefPtr<TARVO_MessageBox> keepAlive(this);
    // Called only when there is a timeout text; a plain timeout tells the owner through the close
    // selector alone.
    _timeoutSelector(this);
    if (!isRunning()) return;
    tarvo_detail::playPanelSound();
    // A spring-in still under way would pull against the new movement.
    _box->stopAllActions();
    _box->runAction(eng::Sequence::create(
        eng::MoveBy::create(kTimeoutDropSeconds, eng::Vec2(0, -kTimeoutDrop)),
        tarvo_detail::springTo(_positionPanelIn, kTimeoutReturnSeconds, tarvo_detail::kSpringPeriod)));
    setMessage(_timeoutText);
    // Needs the new text's height, so it follows setMessage(). A box 384 high with a new label of
    // 80 becomes 192 + 80 = 272, plus the OK button's height if one is added.
    setBoxHeight(_boxSize.height * 0.5f + _label->getContentSize().height);
    if (_showOkOnTimeout && _btnYes == nullptr) _btnYes = addButton(_yesImage.c_str(), &TARVO_MessageBox::onBtnYesClick);
    layoutContents();
    fitToWindow();
    // Without an OK button a second delay starts, now with an empty text, so the next
    // closeTimeout() really closes: a first delay of 3 seconds ends after about 7.
    if (!_showOkOnTimeout) setAutoCloseDelay(kCloseAfterTimeoutText, "", false);
}

void TARVO_MessageBox::setMessage(const std::string& text) { _label->setString(text); }

void TARVO_MessageBox::setYesButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function) {
    _yesSelector = eng::Selector(target, function);
}

void TARVO_MessageBox::setNoButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function) {
    _noSelector = eng::Selector(target, function);
}

void TARVO_MessageBox::setTimeoutSelector(eng::Ref* target, eng::SelectorFunction function) {
    _timeoutSelector = eng::Selector(target, function);
}

// Reached once, from runCloseAnimationAndRemove(); a box that its owner removes during an answer
// does not get there.
void TARVO_MessageBox::setClosePanelSelector(eng::Ref* target, eng::SelectorFunction function) {
    _closeSelector = eng::Selector(target, function);
}
