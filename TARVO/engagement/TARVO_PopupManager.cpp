/*
 * Limits how often popups interrupt the child. Shown pages count two stored counters down, and a
 * decision needs a new page since the last one, both counters used up and more than a day since
 * the last banner. A promotion banner is tried first; the rating request gets its turn only when
 * no banner was shown. Counters and times live in the key-value store and survive a restart, while
 * the pending mark does not.
 */
#include "TARVO/engagement/TARVO_PopupManager.h"

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_PageLayer.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"

namespace {

// actionEvent repeats 2 and 10 as the defaults for counters not stored yet, so change both places
// together.
constexpr int kGameActionsPerSession = 2;
constexpr int kGameActionsBetweenPopups = 10;
constexpr int kMinutesPerHour = 60;

// Looks only at the scene's direct children and takes the first page among them; null when no
// scene runs or none of them is a page.
TARVO_PageLayer* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr)
        return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* page = dynamic_cast<TARVO_PageLayer*>(child))
            return page;
    }
    return nullptr;
}

}  // namespace

TARVO_PopupManager* TARVO_PopupManager::sharedInstance() {
    static TARVO_PopupManager* const manager = new TARVO_PopupManager();
    return manager;
}

void TARVO_PopupManager::actionEvent() {
    _actionPending = true;
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // The counters may fall below zero, and zero or less means used up. From an empty store, ten
    // pages leave the total at 0 and the session counter at -8.
    store.setIntegerForKey(ACTIONS_GAME_LEFT_SESSION,
                           store.getIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 2) - 1);
    store.setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, store.getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, 10) - 1);
    store.flush();
}

void TARVO_PopupManager::chooseAndShowPopup() {
    TARVO_PageLayer* page = runningPage();
    if (page == nullptr || !_actionPending)
        return;
    // Used up even if nothing turns out to be due, so another call without a new page does
    // nothing. A call that finds no running page returns earlier and keeps the mark.
    _actionPending = false;
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const int32_t now = TARVO_Clock::nowInMinutes();
    // The time test is strict: exactly one day after the last banner is still too early.
    if (store.getIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, 0) > 0 ||
        store.getIntegerForKey(ACTIONS_GAME_LEFT_SESSION, 0) > 0 ||
        now <= store.getIntegerForKey(TIME_LAST_POPUP, 0) + TARVO_Clock::kMinutesPerDay) {
        return;
    }
    if (page->showPopupPromoBanner()) {
        store.setIntegerForKey(TIME_LAST_POPUP, now);
        store.setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, kGameActionsBetweenPopups);
        store.setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, kGameActionsPerSession);
        const TARVO_Banner* banner = TARVO_AdvManager::sharedInstance()->getCurrentBanner();
        // The repeat time is in hours and the clock in minutes: at minute 1000, a banner repeating
        // after 24 hours gets 1000 + 60 * 24 = 2440.
        store.setIntegerForKey(MINUTES_NEXT_POPUP_PROMO, now + kMinutesPerHour * banner->getRepeatTime());
        store.flush();
        return;
    }
    // A non-zero turn marker skips exactly one rating turn.
    if (store.getIntegerForKey(ID_NEXT_POPUP, 0) == 0) {
        // The platform's review request comes first; the app's own rating popup is the fallback
        // when it returns false and its stored waiting time is over.
        if (TARVO_Bridge::sharedBridge()->requestReview()) {
            TARVO_Bridge::sharedBridge()->trackEvent("Vote", "requestReview", "", 0);
        } else if (store.getIntegerForKey(MINUTES_NEXT_POPUP_VOTE, 0) <= now) {
            page->showPopupVote();
        }
    }
    store.setIntegerForKey(ID_NEXT_POPUP, 0);
    store.flush();
}
