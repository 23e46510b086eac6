/*
 * Gives screens and panels a common base: a shape class for the window, listeners that forward
 * touches and keys to virtual handlers, and at most one remembered message box. Listeners are held
 * by reference, and whether one exists is also the record of whether that input is on. The message
 * box reports back through selectors wired here, and its close event is what makes the layer
 * forget it. A subclass changes behaviour by overriding the handlers, as the lambdas and selectors
 * call them virtually.
 */
#include "TARVO/frame/TARVO_Layer.h"

#include <algorithm>

#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_PauseBox.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/time/Director.h"

namespace {

constexpr int kFixedTouchPriority = -1;
constexpr int kPausePanelZOrder = 93;
constexpr int kPausePanelTag = 3221;

const char* aspectRatioSuffix(TARVO_Layer::AspectRatio aspectRatio) {
    switch (aspectRatio) {
        case TARVO_Layer::ASPECT_4_3: return "_4_3";
        case TARVO_Layer::ASPECT_16_10: return "_16_10";
        case TARVO_Layer::ASPECT_16_9: return "_16_9";
        // Leaves the switch, so a value outside the enum gets the widest shape's suffix too.
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return "_18_9";
}

}  // namespace

// Compares the longer side with the shorter, so turning the device does not change the class. 1024
// by 768 gives 1.33 and 4:3, 960 by 640 gives 1.5 and 16:10, 1136 by 640 gives 1.78 and 16:9, 2048
// by 976 gives 2.10 and 18:9.
TARVO_Layer::AspectRatio TARVO_Layer::getAspectRatio(const eng::Size& window) {
    float longer = std::max(window.width, window.height);
    float shorter = std::min(window.width, window.height);
    // A window with a zero side counts as square, which avoids the division and ends in the 4:3
    // class.
    float ratio = shorter > 0 ? longer / shorter : 1.0f;
    if (ratio < 1.45f) return ASPECT_4_3;
    if (ratio < 1.69f) return ASPECT_16_10;
    if (ratio < 1.92f) return ASPECT_16_9;
    return ASPECT_18_9;
}

std::string TARVO_Layer::getAspectRatioFileName(const std::string& base, const std::string& extension) {
    // In a window of 1136 by 640, "menu" and "png" become "menu_16_9.png".
    return base + aspectRatioSuffix(getAspectRatio(eng::Director::getInstance()->getWinSize())) + "." + extension;
}

eng::Size TARVO_Layer::getReferenceWindowSize(AspectRatio aspectRatio) {
    switch (aspectRatio) {
        case ASPECT_4_3: return {1024, 768};
        case ASPECT_16_10: return {960, 640};
        case ASPECT_16_9: return {1136, 640};
        case ASPECT_18_9: break;
    }
    return {2048, 976};
}

// The middle is computed from _screenSize, which works because the header declares _screenSize
// first and members are initialised in that order.
TARVO_Layer::TARVO_Layer()
    : _screenSize(eng::Director::getInstance()->getWinSize()),
      _screenMiddle(_screenSize.width / 2, _screenSize.height / 2) {}

TARVO_Layer::~TARVO_Layer() {
    // A fixed-priority listener is not tied to the node, so it would outlive the layer.
    eng::EventDispatcher* dispatcher = getEventDispatcher();
    dispatcher->removeEventListener(_touchListener.get());
    dispatcher->removeEventListener(_keyboardListener.get());
}

bool TARVO_Layer::init() {
    if (!eng::Layer::init()) return false;
    setKeyBackButtonEnabled(true);
    return true;
}

void TARVO_Layer::onEnterBackground(eng::Ref*) {}
void TARVO_Layer::onEnterForeground(eng::Ref*) {}
void TARVO_Layer::pauseBtnPlayClick(eng::Ref*) {}
void TARVO_Layer::pauseBtnBackClick(eng::Ref*) {}
void TARVO_Layer::pauseBtnReplayClick(eng::Ref*) {}
void TARVO_Layer::eventTimeoutMessageBox(eng::Ref*) {}

bool TARVO_Layer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void TARVO_Layer::onTouchMoved(eng::Touch*, eng::Event*) {}
void TARVO_Layer::onTouchEnded(eng::Touch*, eng::Event*) {}
void TARVO_Layer::onTouchCancelled(eng::Touch*, eng::Event*) {}
void TARVO_Layer::onKeyPressed(eng::KeyCode, eng::Event*) {}
void TARVO_Layer::onKeyReleased(eng::KeyCode, eng::Event*) {}

void TARVO_Layer::enableSingleTouch(DispatchPriorityMode mode) {
    // The first call decides the mode; a later one with another mode changes nothing.
    if (_touchListener) return;
    _touchListener = eng::EventListenerTouchOneByOne::create();
    _touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
        onTouchCancelled(touch, event);
    };
    // The flag is read only here, so changing it afterwards does not reach a listener that is
    // already registered.
    _touchListener->setSwallowTouches(_notPassThrough);
    if (mode == DISPATCH_SCENE_GRAPH) {
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    } else {
        getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener.get(), kFixedTouchPriority);
    }
}

void TARVO_Layer::setKeyBackButtonEnabled(bool enabled) {
    // A second enable must not register another listener, or each key would reach the handlers
    // twice.
    if (enabled == isKeyBackButtonEnabled()) return;
    getEventDispatcher()->removeEventListener(_keyboardListener.get());
    _keyboardListener.reset();
    if (!enabled) return;
    _keyboardListener = eng::EventListenerKeyboard::create();
    _keyboardListener->onKeyPressed = [this](eng::KeyCode keyCode, eng::Event* event) { onKeyPressed(keyCode, event); };
    _keyboardListener->onKeyReleased = [this](eng::KeyCode keyCode, eng::Event* event) {
        onKeyReleased(keyCode, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyboardListener.get(), this);
}

// --- message boxes and the pause panel ---

void TARVO_Layer::setmbox(TARVO_MessageBox* box) { _mbox = box; }

void TARVO_Layer::showMessageBox(const std::string& text, float autoCloseSeconds, const std::string& autoCloseText,
                                 bool closePanelNeeded, bool showOk, int tag) {
    // The old box goes before the new one is made, so when creation fails below the layer shows no
    // box at all.
    removeMessageBox();
    // Percent of the window's width: 40 in landscape, 60 in portrait and in a square window.
    float widthPercentage = _screenSize.width > _screenSize.height ? 40 : 60;
    TARVO_MessageBox* box = nullptr;
    // Anything below 1, such as 0 or 0.5, means no timer and an OK button; a timed box starts
    // without buttons.
    if (autoCloseSeconds >= 1) {
        box = TARVO_MessageBox::create(text, "popupmessage.png", widthPercentage);
        if (box == nullptr) return;
        box->setAutoCloseDelay(autoCloseSeconds, autoCloseText, showOk);
        box->setTimeoutSelector(this, eng::selector(&TARVO_Layer::eventTimeoutMessageBox));
    } else {
        box = TARVO_MessageBox::create(text, "popupmessage.png", widthPercentage, "btnok.png", nullptr);
        if (box == nullptr) return;
    }
    box->setClosePanelNeeded(closePanelNeeded);
    box->setClosePanelSelector(this, eng::selector(&TARVO_Layer::eventCloseMessageBox));
    box->setTag(tag);
    addChild(box, TARVO_MessageBox::kZOrder);
    _mbox = box;
}

void TARVO_Layer::removeMessageBox() {
    // The box may have left its parent already; the reference is dropped in either case.
    if (_mbox && _mbox->getParent() != nullptr) _mbox->removeFromParentAndCleanup(true);
    _mbox.reset();
}

void TARVO_Layer::eventCloseMessageBox(eng::Ref*) {
    // The flag is read before the reference is dropped, since that reference may be the last one
    // keeping the box alive.
    bool leaveParent = _mbox && _mbox->getClosePanelNeeded();
    _mbox.reset();
    if (leaveParent) removeFromParentAndCleanup(false);
}

void TARVO_Layer::showPausePanel() {
    TARVO_PauseBox* pause = TARVO_PauseBox::create();
    // Without a panel nothing is shown and the layer stays as it was.
    if (pause == nullptr) return;
    pause->setPlayButtonPressedSelector(this, eng::selector(&TARVO_Layer::pauseBtnPlayClick));
    pause->setBackButtonPressedSelector(this, eng::selector(&TARVO_Layer::pauseBtnBackClick));
    pause->setReplayButtonPressedSelector(this, eng::selector(&TARVO_Layer::pauseBtnReplayClick));
    addChild(pause, kPausePanelZOrder, kPausePanelTag);
}
