/*
 * Carries a page through its scene switches: input is locked, a curtain of two pictures closes,
 * the next scene is built behind it, and the new page opens its own curtain before it takes input.
 * runScene() and endAnimationOnExit() do the leaving half, onEnter() and endAnimationOnEnter() the
 * arriving half. In between the event dispatcher is off, so a switch that fails has to pass
 * through restoreInput() or the page stays deaf. The popup methods decide whether a rating or
 * promo box may appear and keep their times, flags and counters in the key-value store.
 */
#include "TARVO/frame/TARVO_PageLayer.h"


#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/TARVO_PopupManager.h"
#include "TARVO/engagement/TARVO_PromoBox.h"
#include "TARVO/engagement/TARVO_VotePopup.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_GameManager.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_Network.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/TexturePreloader.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/easing/EaseInOut.h"
#include "engine/time/transitions/TransitionFlipAngular.h"
#include "engine/time/transitions/TransitionRotoZoom.h"
#include "engine/time/transitions/TransitionSlideInB.h"
#include "engine/time/transitions/TransitionSlideInL.h"
#include "engine/time/transitions/TransitionSlideInR.h"
#include "engine/time/transitions/TransitionSlideInT.h"

namespace {

constexpr float kCurtainSnapSeconds = 0.01f;
constexpr float kCurtainCloseSeconds = 1.0f;
constexpr float kCurtainOpenSecondsA = 1.0f;
constexpr float kCurtainOpenSecondsB = 0.8f;
constexpr float kCurtainEaseRate = 2.0f;
constexpr int kGameActionsPerSession = 2;
constexpr int kGameActionsBetweenPopups = 10;
// Counted in minutes so they can be added to nowInMinutes(): 7 * 1440 = 10080, and 28 * 1440 =
// 40320 after a vote.
constexpr int kMinutesToNextRating = 7 * TARVO_Clock::kMinutesPerDay;
constexpr int kMinutesToRatingAfterVote = 28 * TARVO_Clock::kMinutesPerDay;
// The notice that there is no connection closes itself, as the info panel and the store show it.
constexpr float kOfflineNoticeSeconds = 4;

eng::ActionInterval* easedMove(float seconds, const eng::Vec2& to) {
    return eng::EaseInOut::create(eng::MoveTo::create(seconds, to), kCurtainEaseRate);
}

// Wraps the scene in an engine transition, and the wrapper is what the director must be given. A
// value without its own case gets a flip of 0.1 seconds.
eng::Scene* withTransition(TARVO_PageLayer::TransitionTypes transition, eng::Scene* scene) {
    switch (transition) {
        case TARVO_PageLayer::TRANSITION_FLIP:
            return eng::TransitionFlipAngular::create(0.5f, scene, eng::TransitionFlipAngular::Orientation::kLeftOver);
        case TARVO_PageLayer::TRANSITION_ROTOZOOM: return eng::TransitionRotoZoom::create(0.5f, scene);
        case TARVO_PageLayer::TRANSITION_SLIDE_LEFT: return eng::TransitionSlideInL::create(1.5f, scene);
        case TARVO_PageLayer::TRANSITION_SLIDE_RIGHT: return eng::TransitionSlideInR::create(1.5f, scene);
        case TARVO_PageLayer::TRANSITION_SLIDE_BOTTOM: return eng::TransitionSlideInB::create(1.5f, scene);
        case TARVO_PageLayer::TRANSITION_SLIDE_TOP: return eng::TransitionSlideInT::create(1.5f, scene);
        default: return eng::TransitionFlipAngular::create(0.1f, scene);
    }
}

}  // namespace

// Null both when no game manager exists and when the game has no such scene; the callers answer
// either by keeping the current page.
eng::Scene* TARVO_PageLayer::buildScene(int sceneType, bool animateOnEnter) {
    TARVO_GameManager* gameManager = TARVO_GameManager::sharedGameManager();
    return gameManager != nullptr ? gameManager->getScene(sceneType, animateOnEnter) : nullptr;
}

void TARVO_PageLayer::readPicturesAhead(int sceneType) {
    TARVO_GameManager* gameManager = TARVO_GameManager::sharedGameManager();
    if (gameManager != nullptr) eng::TexturePreloader::shared().preload(gameManager->getPicturesOfScene(sceneType));
}

TARVO_PageLayer::TARVO_PageLayer() = default;

// Undoes the registrations of init(), so no background or foreground notice goes to a destroyed
// page.
TARVO_PageLayer::~TARVO_PageLayer() { eng::NotificationCenter::getInstance()->removeAllObservers(this); }

bool TARVO_PageLayer::init() {
    if (!TARVO_Layer::init()) return false;
    _enablePageLayerAnimationOnEnter = true;
    // The base init() has just switched the back key on; it stays off until the page has finished
    // entering and restoreInput() runs.
    setKeyBackButtonEnabled(false);
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    center->addObserver(this, eng::selector(&TARVO_PageLayer::onEnterBackground), NOTIFY_EnterBackground);
    center->addObserver(this, eng::selector(&TARVO_PageLayer::onEnterForeground), NOTIFY_EnterForeground);
    TARVO_AdvManager* ads = TARVO_AdvManager::sharedInstance();
    ads->startUpdateBanner();
    ads->checkStoreImagesAndSetUDEF();
    // Read only here, so a page that should not count as a popup action must have cleared the flag
    // before init().
    if (_countsPopupAction) TARVO_PopupManager::sharedInstance()->actionEvent();
    return true;
}

void TARVO_PageLayer::onEnter() {
    TARVO_Layer::onEnter();
    // Off until endAnimationOnEnter(), or without a curtain until onEnterTransitionDidFinish(), so
    // no touch hits a page still coming in.
    getEventDispatcher()->setEnabled(false);
    if (_enablePageLayerAnimationOnEnter) openCurtain();
}

void TARVO_PageLayer::onEnterTransitionDidFinish() {
    TARVO_Layer::onEnterTransitionDidFinish();
    // With a curtain, endAnimationOnEnter() gives input back once the curtain has opened; doing it
    // here could be too early.
    if (_enablePageLayerAnimationOnEnter) return;
    // With the flag set, neither way of entering turns input on; the page has to do that itself.
    if (!_manuallyManageKeyBackAndDispatcher) giveInputBack();
    // A page that came without the curtain (the first one) has the curtain's pictures read for its first switch.
    eng::TexturePreloader::shared().preload({{getAspectRatioFileName("TransazioneA", "jpg"), eng::Size()},
                                             {getAspectRatioFileName("TransazioneB", "png"), eng::Size()}});
}

void TARVO_PageLayer::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::kBack) onBtnBackClick(nullptr);
}

void TARVO_PageLayer::onAllEnterTransitionFinished() {}

void TARVO_PageLayer::showInfoLayer() {
    TARVO_InfoLayer* info = TARVO_InfoLayer::create();
    if (info == nullptr) return;
    info->setTag(TARVO_InfoLayer::kTag);
    addChild(info, TARVO_InfoLayer::kZOrder);
}

void TARVO_PageLayer::onBtnBackClick(eng::Ref*) {
    TARVO_GameManager* gameManager = TARVO_GameManager::sharedGameManager();
    if (gameManager != nullptr) runScene(gameManager->getHomeSceneType(), true, TRANSITION_CURTAIN);
}

// Locks input before anything moves, so a second tap cannot start another switch. The lock ends on
// the next page, or in restoreInput() when no scene could be made.
void TARVO_PageLayer::runScene(int sceneType, bool animateOnEnter, TransitionTypes transition) {
    // Read while the curtain closes, the next page's pictures are there when it is built.
    readPicturesAhead(sceneType);
    _sceneTypeToRun = sceneType;
    setKeyBackButtonEnabled(false);
    getEventDispatcher()->setEnabled(false);
    // From here on the flag holds the next page's choice, which endAnimationOnExit() hands to
    // buildScene().
    _enablePageLayerAnimationOnEnter = animateOnEnter;
    if (transition != TRANSITION_CURTAIN) {
        replaceSceneWithTransition(sceneType, transition);
        return;
    }
    configTransitionScaleAndPosition();
    TARVO_AudioEngine::sharedInstance()->playEffect("sound_transition_in.mp3");
    if (!_curtainA) {
        // Without its pictures the curtain is skipped, not waited for.
        endAnimationOnExit();
        return;
    }
    addChild(_curtainA.get(), kCurtainZOrderA);
    _curtainA->setPosition(_curtainStartA);
    // Both halves travel for 0.01 + 1 seconds, so the callback on A alone is enough to continue
    // the switch, and a missing B does not hold it up.
    _curtainA->runAction(eng::Sequence::create(eng::MoveTo::create(kCurtainSnapSeconds, _curtainStartA),
                                               easedMove(kCurtainCloseSeconds, _curtainEndA),
                                               eng::CallFunc::create([this] { endAnimationOnExit(); })));
    if (_curtainB) {
        addChild(_curtainB.get(), kCurtainZOrderB);
        _curtainB->setPosition(_curtainStartB);
        _curtainB->runAction(eng::Sequence::create(eng::MoveTo::create(kCurtainSnapSeconds, _curtainStartB),
                                                   easedMove(kCurtainCloseSeconds, _curtainEndB)));
    }
}

// Scale for pictures drawn for the reference window of this shape class, by height only: a window
// 1080 high against a reference of 720 gives 1.5.
float TARVO_PageLayer::getOwnSizeScale() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    return window.height / getReferenceWindowSize(getAspectRatio(window)).height;
}

// Loads both halves afresh and works out where they stand when open and closed. Without A both
// stay empty, which callers test before use; B is optional.
void TARVO_PageLayer::configTransitionScaleAndPosition() {
    removeCurtain();
    _curtainA = eng::Sprite::create(getAspectRatioFileName("TransazioneA", "jpg"));
    if (!_curtainA) return;
    _curtainB = eng::Sprite::create(getAspectRatioFileName("TransazioneB", "png"));

    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const eng::Size reference = getReferenceWindowSize(getAspectRatio(window));
    const float pictureHeight = static_cast<float>(_curtainA->getTexture()->getHeight());
    // Picture pixels are first brought to reference size, then to the window. With a reference of
    // 1280 x 720, a picture 1440 high and a window of 2000 x 1080, x gets 1.5625 * 0.5 = 0.78125
    // and y gets 1080 / 1440 = 0.75.
    const float scaleX = (window.width / reference.width) * (reference.height / pictureHeight);
    const float scaleY = window.height / pictureHeight;

    _curtainA->setScale(scaleX, scaleY);
    // Anchored at its right edge, A lies wholly left of the window at x 0 and touches the left
    // border with its own left edge when x equals its width.
    _curtainA->setAnchorPoint(eng::Vec2(1, 0));
    _curtainStartA = eng::Vec2(0, 0);
    // The bounding box includes the scale, so it may be read only after setScale().
    _curtainEndA = eng::Vec2(_curtainA->getBoundingBox().size.width, 0);
    _curtainReturnA = eng::Vec2(0, 0);
    if (!_curtainB) return;
    // B takes the scale computed from A's height, so it fills the window's height only if its
    // picture is as tall as A's.
    _curtainB->setScale(scaleX, scaleY);
    _curtainB->setAnchorPoint(eng::Vec2(0, 0));
    // Anchored at its left edge, B waits just beyond the right border. In a window 1920 wide, a B
    // of 1000 closes by moving from 1920 to 920.
    _curtainStartB = eng::Vec2(window.width, 0);
    _curtainEndB = eng::Vec2(window.width - _curtainB->getBoundingBox().size.width, 0);
    _curtainReturnB = eng::Vec2(window.width, 0);
}

void TARVO_PageLayer::endAnimationOnEnter() {
    removeCurtain();
    if (!_manuallyManageKeyBackAndDispatcher) giveInputBack();
}

// Builds the next scene only now, so the work of building it happens while the curtain covers the
// page.
void TARVO_PageLayer::endAnimationOnExit() {
    eng::Scene* next = buildScene(_sceneTypeToRun, _enablePageLayerAnimationOnEnter);
    if (next == nullptr) {
        // No scene of that type: this page stays and takes input again.
        removeCurtain();
        restoreInput();
        return;
    }
    eng::Director::getInstance()->replaceScene(next);
}

void TARVO_PageLayer::removeCurtain() {
    for (eng::RefPtr<eng::Sprite>* half : {&_curtainA, &_curtainB}) {
        // Cleanup also stops a half's running action, whose callback would otherwise still act on
        // this page.
        if (*half && (*half)->getParent() != nullptr) (*half)->removeFromParentAndCleanup(true);
        half->reset();
    }
}

void TARVO_PageLayer::openCurtain() {
    configTransitionScaleAndPosition();
    TARVO_AudioEngine::sharedInstance()->playEffect("sound_transition_out.mp3");
    if (!_curtainA) {
        endAnimationOnEnter();
        return;
    }
    addChild(_curtainA.get(), kCurtainZOrderA);
    // The new page has its own curtain pictures; starting them at the closed positions continues
    // the picture the old page ended with.
    _curtainA->setPosition(_curtainEndA);
    // A needs 1 second and B 0.8, so the callback sits on A: when it removes the curtain, both
    // halves have finished.
    _curtainA->runAction(eng::Sequence::create(easedMove(kCurtainOpenSecondsA, _curtainReturnA),
                                               eng::CallFunc::create([this] { endAnimationOnEnter(); })));
    if (_curtainB) {
        addChild(_curtainB.get(), kCurtainZOrderB);
        _curtainB->setPosition(_curtainEndB);
        _curtainB->runAction(easedMove(kCurtainOpenSecondsB, _curtainReturnB));
    }
}

// Ends a successful entry. The hook for subclasses is called here and not in restoreInput(),
// because a failed switch also restores input but is no new entry.
void TARVO_PageLayer::giveInputBack() {
    restoreInput();
    onAllEnterTransitionFinished();
}

void TARVO_PageLayer::restoreInput() {
    getEventDispatcher()->setEnabled(true);
    if (!getDisabledKeyBackFromChild()) setKeyBackButtonEnabled(true);
}

void TARVO_PageLayer::replaceSceneWithTransition(int sceneType, TransitionTypes transition) {
    // The new page is told not to open a curtain, whatever runScene() was asked for, since the
    // engine transition already brings it in.
    eng::Scene* next = buildScene(sceneType, false);
    eng::Scene* shown = next != nullptr ? withTransition(transition, next) : nullptr;
    // Covers a missing scene as well as a transition that could not be made; this page then stays
    // and is usable again.
    if (shown == nullptr) {
        restoreInput();
        return;
    }
    eng::Director::getInstance()->replaceScene(shown);
}

// Popups.

void TARVO_PageLayer::showPopupVote() {
    // Text and picture are drawn as a pair: 0 gives popup_voto_msg1 with popup_voto_img1.png, 1
    // gives the pair numbered 2.
    const std::string number = std::to_string(eng::Random::between(0, 1) + 1);
    TARVO_VotePopup* popup = TARVO_VotePopup::create(TARVO_LocalizedString(("popup_voto_msg" + number).c_str(), ""),
                                                     "popup_voto_img" + number + ".png", 60);
    if (popup == nullptr) return;
    popup->setTag(kVotePopupTag);
    popup->setVoteButtonPressedSelector(this, eng::selector(&TARVO_PageLayer::voteAppOnStore));
    // The next rating date is written when the popup closes, not when it opens.
    popup->setClosePanelSelector(this, eng::selector(&TARVO_PageLayer::closePopupVote));
    addChild(popup, kPopupZOrder);
}

// Answers true only when a box was really added. The checks run from stored state to the picture
// itself, and a failed one changes nothing in the store.
bool TARVO_PageLayer::showPopupPromoBanner() {
    TARVO_AdvManager* ads = TARVO_AdvManager::sharedInstance();
    const TARVO_Banner* banner = ads->getCurrentBanner();
    if (banner == nullptr) return false;
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // Missing values differ in effect: no stored time counts as due, but no stored BANNER_DISABLED
    // counts as disabled, so nothing shows until that flag is written as false. A time equal to
    // now is already due.
    if (store.getIntegerForKey(MINUTES_NEXT_POPUP_PROMO, 0) > TARVO_Clock::nowInMinutes() ||
        store.getBoolForKey(BANNER_CLICKED, false) || store.getBoolForKey(BANNER_DISABLED, true)) {
        return false;
    }
    // A repeat time of 0 means once only; a banner with another value may come again.
    if (store.getBoolForKey(BANNER_SHOWED, false) && banner->getRepeatTime() == 0) return false;
    // A discount banner named after this app's own bundle identifier is passed over; one without a
    // discount goes on.
    if (banner->getName() == TARVO_Settings::sharedSettings().getString("bundle_identifier") && banner->getDiscount()) {
        return false;
    }
    // Only a picture already in the cache is used, so the popup does not wait for a download.
    if (!TARVO_Bridge::sharedBridge()->existCacheFile(banner->getFileName())) return false;
    // A picture that cannot be loaded (or has no pixels) gives no box.
    TARVO_PromoBox* box = TARVO_PromoBox::create(ads->getCachePath() + banner->getFileName(), 80);
    if (box == nullptr) return false;
    addChild(box, kPopupZOrder);
    // Set after the box exists, so a picture that fails to load does not use up a banner meant to
    // show once.
    store.setBoolForKey(BANNER_SHOWED, true);
    store.flush();
    TARVO_Bridge::sharedBridge()->trackEvent("Banner", "View", banner->getName(), 0);
    return true;
}

void TARVO_PageLayer::voteAppOnStore(eng::Ref*) {
    // Offline, the vote flag stays as it was and a notice without buttons closes itself after 4
    // seconds.
    if (!TARVO_Network::sharedInstance()->checkConnection()) {
        showMessageBox(TARVO_LocalizedString("noconnessione", ""), kOfflineNoticeSeconds, "", false, false, 0);
        return;
    }
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // Records that the user went to the reviews page, not that a review was written. It is flushed
    // before the page opens, as the app may then leave the foreground.
    store.setBoolForKey(ISVOTED, true);
    store.flush();
    TARVO_Bridge::sharedBridge()->openReviewsPage();
    TARVO_Bridge::sharedBridge()->trackEvent("Vote", "Popup", "Vote Click", 0);
}

void TARVO_PageLayer::closePopupVote(eng::Ref*) {
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // Read once, so the time of this popup and the date of the next are counted from the same
    // minute.
    const int32_t now = TARVO_Clock::nowInMinutes();
    store.setIntegerForKey(TIME_LAST_POPUP, now);
    store.setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, kGameActionsBetweenPopups);
    store.setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, kGameActionsPerSession);
    // With now at 1000, the next rating popup is due at 11080, or at 41320 when ISVOTED is set.
    store.setIntegerForKey(MINUTES_NEXT_POPUP_VOTE,
                           now + (store.getBoolForKey(ISVOTED, false) ? kMinutesToRatingAfterVote : kMinutesToNextRating));
    store.flush();
}
