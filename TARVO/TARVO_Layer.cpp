/*
 * Gives screens a common base: the window's size and middle, empty default handlers, and touch and
 * key input that is routed to the layer's own methods. init() switches key input on, while touch
 * input starts when enableSingleTouch() is called. The listeners hold a plain pointer to the
 * layer, so the destructor takes them off the dispatcher. Static helpers sort a window into one of
 * four aspect ratios and build matching file names.
 */
#include "TARVO/TARVO_Layer.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/time/Director.h"

namespace {

constexpr int kFixedTouchPriority = -1;

// ASPECT_18_9 leaves the switch and shares the last return with any value outside the enum, so the
// result is never null.
const char* aspectRatioSuffix(TARVO_Layer::AspectRatio aspectRatio) {
    switch (aspectRatio) {
        case TARVO_Layer::ASPECT_4_3: return "_4_3";
        case TARVO_Layer::ASPECT_16_10: return "_16_10";
        case TARVO_Layer::ASPECT_16_9: return "_16_9";
        case TARVO_Layer::ASPECT_18_9: break;
    }
    return "_18_9";
}

}  // namespace

TARVO_Layer::AspectRatio TARVO_Layer::getAspectRatio(const eng::Size& window) {
    float longer = std::max(window.width, window.height);
    float shorter = std::min(window.width, window.height);
    float ratio = shorter > 0 ? longer / shorter : 1.0f;
    if (ratio < 1.45f) return ASPECT_4_3;
    if (ratio < 1.69f) return ASPECT_16_10;
    if (ratio < 1.92f) return ASPECT_16_9;
    return ASPECT_18_9;
}

// With a 1920x1080 window, "bg" and "png" give "bg_16_9.png". The extension is passed without its
// dot, and nothing here checks that the file exists.
std::string TARVO_Layer::getAspectRatioFileName(const std::string& base, const std::string& extension) {
    return base + aspectRatioSuffix(getAspectRatio(eng::Director::getInstance()->getWinSize())) + "." + extension;
}

// _screenMiddle is computed from _screenSize, so _screenSize must stay declared before it in the
// class.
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
    // Comes after the base init, so a layer that failed to initialise registers no key listener
    // here.
    setKeyBackButtonEnabled(true);
    return true;
}

void TARVO_Layer::onEnterBackground(eng::Ref*) {}
void TARVO_Layer::onEnterForeground(eng::Ref*) {}
void TARVO_Layer::pauseBtnPlayClick(eng::Ref*) {}
void TARVO_Layer::pauseBtnBackClick(eng::Ref*) {}
void TARVO_Layer::pauseBtnReplayClick(eng::Ref*) {}
void TARVO_Layer::eventCloseMessageBox(eng::Ref*) {}
void TARVO_Layer::eventTimeoutMessageBox(eng::Ref*) {}

bool TARVO_Layer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void TARVO_Layer::onTouchMoved(eng::Touch*, eng::Event*) {}
void TARVO_Layer::onTouchEnded(eng::Touch*, eng::Event*) {}
void TARVO_Layer::onTouchCancelled(eng::Touch*, eng::Event*) {}
void TARVO_Layer::onKeyPressed(eng::KeyCode, eng::Event*) {}
void TARVO_Layer::onKeyReleased(eng::KeyCode, eng::Event*) {}

void TARVO_Layer::enableSingleTouch(DispatchPriorityMode mode) {
    // The first call decides the mode; a later call with another mode changes nothing.
    if (_touchListener) return;
    _touchListener = eng::EventListenerTouchOneByOne::create();
    _touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
        onTouchCancelled(touch, event);
    };
    // _notPassThrough is read here, and the early return keeps later calls from getting this far,
    // so set it before the first call.
    _touchListener->setSwallowTouches(_notPassThrough);
    if (mode == DISPATCH_SCENE_GRAPH) {
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    } else {
        getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener.get(), kFixedTouchPriority);
    }
}

void TARVO_Layer::setKeyBackButtonEnabled(bool enabled) {
    if (enabled == isKeyBackButtonEnabled()) return;
    // The removal needs the pointer that reset() drops, so it has to come first.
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
