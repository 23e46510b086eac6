#include "game/AppDelegate.h"

#include <cstdint>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/TARVO_Store_Panel.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_Splash.h"
#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "game/GameManager.h"

namespace {

constexpr int kMinutesToFirstVotePopup = TARVO_Clock::kMinutesPerDay;
constexpr int kMinutesToFirstPromoPopup = 3 * TARVO_Clock::kMinutesPerDay;
constexpr int kGameActionsPerSession = 2;
constexpr int kGameActionsBeforeFirstPopup = 10;

// The sender of the application notifications: something non-null that observers never look into.
class ApplicationStateMarker : public eng::Ref {};

// One static object serves every post, so the sender pointer stays valid until the process ends
// and nobody has to own it.
eng::Ref* applicationStateMarker() {
    static ApplicationStateMarker marker;
    return &marker;
}

// Every install and every update starts the popup schedule afresh.
void restartPopupSchedule(eng::KeyValueStore& store, int32_t now) {
    store.setIntegerForKey(TIME_LAST_POPUP, 0);
    store.setIntegerForKey(ID_NEXT_POPUP, 0);
    // The due times are absolute minutes. A day has 1440, so with now at 10000 the vote key gets
    // 11440 and the promo key 14320.
    store.setIntegerForKey(MINUTES_NEXT_POPUP_VOTE, now + kMinutesToFirstVotePopup);
    store.setIntegerForKey(MINUTES_NEXT_POPUP_PROMO, now + kMinutesToFirstPromoPopup);
    store.setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, kGameActionsPerSession);
    store.setIntegerForKey(ACTIONS_GAME_LEFT_TOTAL, kGameActionsBeforeFirstPopup);
    store.setBoolForKey(ISVOTED, false);
}

void updateLaunchCounters() {
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const int32_t now = TARVO_Clock::nowInMinutes();
    const bool firstRun = store.getBoolForKey(UDEF_FIRSTRUN, true);

    const std::string version = TARVO_Bridge::sharedBridge()->getAppVersion();
    // A fresh install has no stored version and reads "0.0", so it takes this branch just as an
    // update does. The new version is stored at once, so later launches of the same version leave
    // the schedule alone.
    if (store.getStringForKey(LAST_VERSION_INSTALLED, "0.0") != version) {
        store.setStringForKey(LAST_VERSION_INSTALLED, version);
        restartPopupSchedule(store, now);
        store.flush();
    }
    if (firstRun) {
        store.setBoolForKey(UDEF_FIRSTRUN, false);
        store.setIntegerForKey(INSTALL_DATE, now);
        TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
        if (secure->getEncryptedStringForKey(UDEF_CAMPAIGN_ID, "") == kNoCampaignId) {
            secure->setEncryptedStringForKey(UDEF_CAMPAIGN_ID, "");
        }
        store.flush();
    }
    // Versions before the install date was kept never wrote it.
    if (store.getIntegerForKey(INSTALL_DATE, 0) == 0) {
        // Here the date means the first launch that found none, not the real install.
        store.setIntegerForKey(INSTALL_DATE, now);
        store.flush();
    }
}

// The remote configuration and the ads, fetched in the background; nothing waits for them.
void loadRemoteData() {
    TARVO_AdvManager* ads = TARVO_AdvManager::sharedInstance();
    ads->loadTARVO_Config();
    ads->loadTARVO_Adv();
}

// A missing or malformed document leaves it empty: palettes and levels then find no entries.
void loadContentDocument() {
    pugi::xml_document& document = GameManager::sharedInstance()->getDocument();
    std::vector<uint8_t> data = eng::FileUtils::getInstance()->getDataFromFile("imageData.xml");
    // A failed parse can leave the nodes read so far in the document, hence the reset. load_buffer
    // keeps its own copy of the bytes, so data may go out of scope afterwards.
    if (!document.load_buffer(data.data(), data.size())) document.reset();
}

}  // namespace

AppDelegate::~AppDelegate() { eng::AudioEngine::shared().end(); }

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0f / 60);
    TARVO_KidsControlPopUp::restoreLockOut();
    TARVO_KidsControlPopUp::setRemoteConfigSource([] {
        const TARVO_AdvManager* ads = TARVO_AdvManager::sharedInstance();
        return TARVO_KidsControlPopUp::RemoteConfig{ads->getConfigCode(), ads->getConfigValue()};
    });
    // The store shows the downloaded document once it and its pictures are cached; the info panel reads
    // the remote debug mode.
    TARVO_Store_Panel::setStoreCacheCheck(
        [] { return TARVO_AdvManager::sharedInstance()->checkStoreImagesAndSetUDEF(); });
    TARVO_InfoLayer::setDebugModeSource([] { return TARVO_AdvManager::sharedInstance()->getConfigDebugMode(); });
    loadContentDocument();
    GameManager* gameManager = GameManager::sharedInstance();
    TARVO_Bridge::setGameNumbersSource([gameManager] {
        return TARVO_Bridge::GameNumbers{gameManager->getCurrentGame(), gameManager->getMemory_nop(),
                                         gameManager->getMemory_difficulty(), gameManager->getKey()};
    });
    eng::Scene* splash = TARVO_Splash::scene();
    // The counters and the downloads ask the Java side, whose VM the desktop starts once the first frame is shown;
    // nothing in that frame needs them, so they come in the next, as the splash's own actions do.
    auto launchSteps = [] {
        updateLaunchCounters();
        loadRemoteData();
    };
    if (splash == nullptr) {
        launchSteps();
    } else {
        splash->runAction(eng::CallFunc::create(launchSteps));
    }
    director->runWithScene(splash);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::shared().pauseAll();
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_EnterBackground, applicationStateMarker());
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine::shared().resumeAll();
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    const int32_t now = TARVO_Clock::nowInMinutes();
    // With no stored time the default is now, and now plus a day is never due, so nothing is
    // fetched. With a stored time, the fetch starts again once a full day has passed.
    if (store.getIntegerForKey(TIME_REMOTE_CONFIG, now) + TARVO_Clock::kMinutesPerDay <= now) loadRemoteData();
    // Only the session allowance is refilled on return; the total before the first popup keeps
    // counting down across sessions.
    store.setIntegerForKey(ACTIONS_GAME_LEFT_SESSION, kGameActionsPerSession);
    store.flush();
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_EnterForeground, applicationStateMarker());
}
