// The menu's state machine: each state's slides, fades and sounds, with input cut until they end.
#include <functional>
#include <utility>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/touch/TARVO_Button.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/easing/EaseElasticInOut.h"
#include "engine/time/easing/EaseInOut.h"
#include "game/GameManager.h"
#include "game/menu/MenuScene.h"

namespace {

// Tags of the menu's own actions, so a new state stops the last one's without touching a button's press look.
constexpr int kMenuActionTag = 7301;
// This ease rate is shared by the slides and the button fades; only the Memory page's back button
// leaves with kBackOutRate instead.
constexpr float kMoveRate = 5;
constexpr float kBackOutRate = 2;
constexpr float kTitleElasticPeriod = 0.65f;
constexpr float kFadeSeconds = 0.5f;
constexpr char kInOutSound[] = "menumain_inout.mp3";

// Tags the outermost action and hands it back, so the call can wrap the argument of runAction. An
// action started without the tag would be missed by stopActionByTag and run on against the next
// one.
eng::Action* tagged(eng::Action* action) {
    action->setTag(kMenuActionTag);
    return action;
}

}  // namespace

void MenuScene::displayPlayEffect(const std::string& name) { TARVO_AudioEngine::sharedInstance()->playEffect(name); }

// Starts the animation of the state just entered. An in or out state must lead to one endAnim
// call, from a slide or from the timer of endAnimAfter; a new animated state without such an end
// would leave input cut.
void MenuScene::checkState() {
    switch (_menuState) {
        case MENU_MAIN_IN: animateMainIn(); break;
        case MENU_MAIN_OUT: animateMainOut(); break;
        case MENU_MEMORY_IN: animatePageIn(_memoryPage, 1.38f); break;
        case MENU_MEMORY_OUT:
            displayPlayEffect(kInOutSound);
            animatePageOut(_memoryPage, kBackOutRate, 0, false);
            break;
        case MENU_STICKERS_IN:
            animatePageIn(_stickersPage, -1);
            fadeButtons(_levelButtons, 1.08f, 255);
            break;
        // The fade lasts 0.5 s, the sound plays as it finishes, and the bar and back button start
        // moving at 0.58 s.
        case MENU_STICKERS_OUT:
            // The buttons fade first; the sound comes with the move.
            runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
                                                displayPlayEffect(kInOutSound);
                                            })));
            animatePageOut(_stickersPage, kMoveRate, 0.58f, true);
            fadeButtons(_levelButtons, 0, 0);
            break;
        // The page buttons fade in from 1.38 s to 1.88 s, and input comes back at 2.38 s.
        case MENU_PAINT_IN:
            animatePageIn(_paintPage, 2.38f);
            fadeButtons(_pageButtons, 1.38f, 255);
            break;
        case MENU_PAINT_OUT:
            displayPlayEffect(kInOutSound);
            animatePageOut(_paintPage, kMoveRate, 0.58f, false);
            fadeButtons(_pageButtons, 0, 0);
            break;
        // Nothing slides here, so input is not cut and endAnim is called directly, which moves on
        // to _nextMenuState. The tag lookup keeps a second panel from being added over an open
        // one.
        case MENU_SETTINGS:
            _animating = true;
            if (getChildByTag(TARVO_InfoLayer::kTag) == nullptr) showInfoLayer();
            forgetTouches();
            endAnim();
            return;
        default: return;  // the idle pages run nothing
    }
    forgetTouches();
}

// Closes an animation: input returns and an in state becomes its idle state. The check of the new
// state is put off to an action, so endAnim does not call checkState from inside itself.
void MenuScene::endAnim() {
    _animating = false;
    getEventDispatcher()->setEnabled(true);
    bool pageCameIn = true;
    switch (_menuState) {
        case MENU_MAIN_IN: _menuState = MENU_MAIN; break;
        case MENU_MEMORY_IN: _menuState = MENU_MEMORY; break;
        case MENU_STICKERS_IN: _menuState = MENU_STICKERS; break;
        case MENU_PAINT_IN: _menuState = MENU_PAINT; break;
        // The out states and MENU_SETTINGS go where _nextMenuState points, so it must be set
        // before they start. With MENU_PAINT_IN there, MENU_MAIN_OUT leads straight into the Paint
        // page's entry.
        default:
            _menuState = _nextMenuState;
            pageCameIn = false;
            break;
    }
    GameManager::sharedInstance()->setMenuState(_menuState);
    if (pageCameIn) requestPopup();
    // Input is back meanwhile: a press in the frame before this check has run its state's animation already.
    runAction(eng::CallFunc::create([this, settled = _menuState] {
        if (_menuState == settled) checkState();
    }));
}

// Builds one sequence of delay, beforeMove, move and endAnim, leaving out the parts not asked for.
// In each transition a single slide may carry endsAnimation, and none when endAnimAfter is used.
void MenuScene::slide(const Slider& slider, bool in, float delay, float rate, bool endsAnimation,
                      std::function<void()> beforeMove) {
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(eng::DelayTime::create(delay));
    if (beforeMove) steps.push_back(eng::CallFunc::create(std::move(beforeMove)));
    steps.push_back(eng::EaseInOut::create(
        eng::MoveTo::create(in ? kInSeconds : kOutSeconds, in ? slider.inside : slider.outside), rate));
    if (endsAnimation) steps.push_back(eng::CallFunc::create([this] { endAnim(); }));
    // Stopping comes before running because both actions bear the same tag. A stopped slide also
    // loses its pending callbacks, endAnim among them.
    slider.node->stopActionByTag(kMenuActionTag);
    slider.node->runAction(tagged(eng::Sequence::create(steps)));
}

// The timer runs on the scene itself, so it replaces only an earlier timer and leaves the slides
// of the child nodes alone.
void MenuScene::endAnimAfter(float seconds) {
    stopActionByTag(kMenuActionTag);
    runAction(tagged(eng::Sequence::create(eng::DelayTime::create(seconds),
                                           eng::CallFunc::create([this] { endAnim(); }))));
}

void MenuScene::titleTo(float scale) {
    _title->stopActionByTag(kMenuActionTag);
    _title->runAction(
        tagged(eng::EaseElasticInOut::create(eng::ScaleTo::create(kInSeconds, scale), kTitleElasticPeriod)));
}

void MenuScene::fadeButtons(const std::vector<TARVO_Button*>& buttons, float delay, uint8_t opacity) {
    for (TARVO_Button* button : buttons) {
        button->stopActionByTag(kMenuActionTag);
        eng::FiniteTimeAction* fade = eng::EaseInOut::create(eng::FadeTo::create(kFadeSeconds, opacity), kMoveRate);
        button->runAction(tagged(delay > 0 ? eng::Sequence::create(eng::DelayTime::create(delay), fade) : fade));
    }
}

void MenuScene::beginAnimation() {
    _animating = true;
    GameManager::sharedInstance()->setMenuState(_menuState);
    getEventDispatcher()->setEnabled(false);
}

// The music button ends the animation although it starts at 0.2 s: settings and more games start
// at 0.4 s, so they are still moving for 0.2 s after input returns.
void MenuScene::animateMainIn() {
    beginAnimation();
    displayPlayEffect(kInOutSound);
    titleTo(_titleScaleBig);
    // The ad goes on the more-games button as its move starts; its picture is decoded on a worker meanwhile.
    readAdImageAhead(adDrawnScale());
    slide(_stickers, true, 0, kMoveRate, false);
    slide(_memory, true, 0, kMoveRate, false);
    slide(_paint, true, 0.2f, kMoveRate, false);
    slide(_music, true, 0.2f, kMoveRate, true);
    slide(_settings, true, 0.4f, kMoveRate, false);
    slide(_moreGames, true, 0.4f, kMoveRate, false, [this] { placeAdImage(); });
}

void MenuScene::animateMainOut() {
    beginAnimation();
    displayPlayEffect(kInOutSound);
    slide(_stickers, false, 0, kMoveRate, false);
    slide(_memory, false, 0, kMoveRate, false);
    slide(_paint, false, 0.08f, kMoveRate, false);
    slide(_music, false, 0.08f, kMoveRate, true);
    slide(_settings, false, 0.16f, kMoveRate, false);
    slide(_moreGames, false, 0.16f, kMoveRate, false);
}

// A negative endAfter means no timer. Zero or more counts seconds from the start of the page's
// entry, and then neither slide ends the animation.
void MenuScene::animatePageIn(const PageBar& page, float endAfter) {
    beginAnimation();
    displayPlayEffect(kInOutSound);
    titleTo(_titleScale);
    slide(page.bar, true, 0, kMoveRate, false);
    // Without a time of its own the page's animation ends with its back button's move.
    slide(page.back, true, 0, kMoveRate, endAfter < 0);
    if (endAfter >= 0) endAnimAfter(endAfter);
}

// Back button and bar wait the same time, and endsWithBack picks which of the two calls endAnim,
// so it is called once.
void MenuScene::animatePageOut(const PageBar& page, float backRate, float after, bool endsWithBack) {
    beginAnimation();
    slide(page.back, false, after, backRate, endsWithBack);
    slide(page.bar, false, after, kMoveRate, !endsWithBack);
}

// While the dispatcher is off, an object cannot hear that its finger was lifted, so the touch ids
// are cleared as each animation starts.
void MenuScene::forgetTouches() {
    for (TARVO_TouchObject* object : _touchObjects) object->setCurrTouchId(-1);
}

// The ad is a child of the button, so both scales apply: 0.5 on a button scaled 0.8 is drawn at
// 0.4.
float MenuScene::adDrawnScale() const { return _adScale * _moreGamesButton->getScale(); }

void MenuScene::placeAdImage() {
    eng::Sprite* ad = createAdImage(adDrawnScale());
    // Returning before removeAllChildren keeps the button's present children when there is no new
    // ad.
    if (ad == nullptr) return;
    const eng::Size& size = _moreGamesButton->getContentSize();
    _moreGamesButton->removeAllChildren();
    ad->setAnchorPoint(eng::Vec2(1, 1));
    // The sprite's own scale is kept as a factor. Its top right corner then sits at 95% of the
    // button's width and height, at (190, 95) on a button of 200 by 100.
    ad->setScale(ad->getScaleX() * _adScale, ad->getScaleY() * _adScale);
    ad->setPosition(eng::Vec2(size.width * 0.95f, size.height * 0.95f));
    _moreGamesButton->addChild(ad);
}
