/*
 * Holds the part of the platform bridge that does not depend on the platform: default answers, the
 * routing of platform answers to callbacks or notifications, and the start of two analytics
 * services. initTracking() starts the second service if it is switched on, then starts the first
 * at once or asks a script for a user id beforehand. The script's answer comes back in
 * onAmplitudeUserIdSet(), which stores the id and starts the service or switches it off. Switches
 * and ids live in the key-value store and the encrypted user defaults, so they are read anew at
 * each decision.
 */
#include "TARVO/bridge/TARVO_Bridge.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fstream>
#include <utility>

#include "TARVO/bridge/TARVO_BridgeANDROID.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/localisation/TARVO_Network.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/base/NotificationCenter.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// These numbers reach setResponse() from outside, the type choosing the group and the status the
// event: 5 with 501 runs the video-touched callback. They must stay equal to what the sender uses.
constexpr int kResponseVideo = 5;
constexpr int kVideoInterrupted = 500;
constexpr int kVideoTouched = 501;
constexpr int kResponsePhotoLibrary = 6;
constexpr int kPhotoLibraryFirst = 600;
constexpr int kPhotoLibraryLast = 603;
constexpr int kResponseMainView = 8;
constexpr int kImageOnMainViewClicked = 700;
constexpr int kOrientationChanged = 701;

// The first analytics service starts only above this API level.
constexpr int kLastApiLevelWithoutFirstService = 22;
constexpr char kAmplitudeIdScript[] = "get_amplitude_id.php";
constexpr char kAppId[] = "Orvane";
constexpr char kProjectFamily[] = "CorvelApp";

TARVO_Bridge* bridgeForTesting = nullptr;
// Called again for every game text, so whatever it captures must stay valid until another source
// replaces it.
std::function<TARVO_Bridge::GameNumbers()> gameNumbersSource;

eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

bool canOpenForReading(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

// Form values are percent-encoded, so no value can add or change a field.
std::string formEncoded(const std::string& value) {
    std::string encoded;
    // The unsigned type matters: a negative char would be widened to an int and print as more than
    // two hex digits. "a&b" becomes "a%26b", a space becomes "%20", and a UTF-8 letter is escaped
    // byte by byte.
    for (unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    return encoded;
}

// The house-ads manager keeps its analytics switches in these keys as well, written together with its fields.
void switchFirstServiceOff() {
    // Field and key change together; with the key alone, the manager's next write of its fields
    // would bring the old value back.
    TARVO_AdvManager::sharedInstance()->setConfigTrackAmplitudeEnabled(false);
    store().setBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, false);
    store().flush();
}

}  // namespace

TARVO_Bridge* TARVO_Bridge::sharedBridge() {
    // Never freed: a request of the HTTP client may still hold it when the process ends.
    static TARVO_Bridge* const bridge = new TARVO_BridgeANDROID();
    // The Android bridge above is created on the first call even if a test bridge is returned.
    return bridgeForTesting != nullptr ? bridgeForTesting : bridge;
}

void TARVO_Bridge::setSharedBridgeForTesting(TARVO_Bridge* bridge) { bridgeForTesting = bridge; }

void TARVO_Bridge::setGameNumbersSource(std::function<GameNumbers()> source) { gameNumbersSource = std::move(source); }

std::string TARVO_Bridge::getGameText() {
    if (!gameNumbersSource) return "";
    // One call fetches all four numbers, so they belong to the same moment. Game 3, players 2,
    // level 14 and key 0 give "3_2_14_0".
    const GameNumbers numbers = gameNumbersSource();
    return std::to_string(numbers.game) + "_" + std::to_string(numbers.players) + "_" + std::to_string(numbers.level) +
           "_" + std::to_string(numbers.key);
}

void TARVO_Bridge::openURL(const std::string&) {}
void TARVO_Bridge::openFacebookUrlScheme(const std::string&, const std::string&) {}
void TARVO_Bridge::openReviewsPage() {}
void TARVO_Bridge::openStore(const std::string&) {}
void TARVO_Bridge::openSettings() {}
bool TARVO_Bridge::isAppInstalled(const std::string&) { return false; }
int TARVO_Bridge::getConnectionStatus() { return 0; }
std::string TARVO_Bridge::getAppVersion() { return "1.0"; }
std::string TARVO_Bridge::getBundleIdentifier() {
    return TARVO_Settings::sharedSettings().getString("bundle_identifier");
}
bool TARVO_Bridge::isPhotoLibraryPermissionStatusDetermined(bool) { return false; }
bool TARVO_Bridge::hasPhotoLibraryPermission() { return false; }
void TARVO_Bridge::takeScreenshot(const std::vector<uint8_t>&, int, int) {}
void TARVO_Bridge::printPaintImage(const std::vector<uint8_t>&, int, int) {}
void TARVO_Bridge::trackScreen(const std::string&) {}
void TARVO_Bridge::trackEvent(const std::string&, const std::string&, const std::string&, int) {}
bool TARVO_Bridge::setFirebaseAutoTracking(bool) { return false; }
void TARVO_Bridge::initTrackingFirebase() {}
void TARVO_Bridge::initTrackingAmplitude(const std::string&) {}
bool TARVO_Bridge::getIsAmplitudeInitialized() { return false; }
void TARVO_Bridge::setFirebaseUserTestAB(int) {}
void TARVO_Bridge::requestAttributionData() {}
void TARVO_Bridge::sendPendingAttributionData() {}
std::string TARVO_Bridge::getCountry() { return ""; }
// A variant that keeps this 0 never gets the first service from initTracking(), because 0 is below
// the level required there.
int TARVO_Bridge::getAndroidVersion() { return 0; }

bool TARVO_Bridge::requestReview() { return false; }
bool TARVO_Bridge::isPrintingAvailable() { return false; }
int TARVO_Bridge::getVideoPlayerPlaybackStatus() { return -1; }
void TARVO_Bridge::playVideo(const std::string&) {}

bool TARVO_Bridge::existFile(const std::string& name) {
    // No separator is added between folder and name, so one of the two has to bring it.
    return canOpenForReading(eng::FileUtils::getInstance()->getWritablePath() + name);
}

bool TARVO_Bridge::existCacheFile(const std::string& name) {
    return canOpenForReading(eng::FileUtils::getInstance()->getCachePath() + name);
}

bool TARVO_Bridge::existBundleFile(const std::string& name) {
    return !eng::FileUtils::getInstance()->getDataFromFile(name).empty();
}

// Each of these four setters overwrites the callback set before, so an answer has one receiver at
// a time.
void TARVO_Bridge::setSelectorVideoInterrupted(eng::Ref* target, eng::SelectorFunction function) {
    _videoInterrupted = eng::Selector(target, function);
}

void TARVO_Bridge::setSelectorVideoTouched(eng::Ref* target, eng::SelectorFunction function) {
    _videoTouched = eng::Selector(target, function);
}

void TARVO_Bridge::setSelectorImageOnMainViewClicked(eng::Ref* target, eng::SelectorFunction function) {
    _imageOnMainViewClicked = eng::Selector(target, function);
}

void TARVO_Bridge::setSelectorOnOrientationChanged(eng::Ref* target, eng::SelectorFunction function) {
    _orientationChanged = eng::Selector(target, function);
}

void TARVO_Bridge::setResponse(int type, int status) {
    if (type == kResponseVideo) {
        if (status == kVideoInterrupted) _videoInterrupted(nullptr);
        if (status == kVideoTouched) _videoTouched(nullptr);
    } else if (type == kResponsePhotoLibrary) {
        // Without this check a status outside 600 to 603 would be turned into some unrelated
        // response by the cast below.
        if (status < kPhotoLibraryFirst || status > kPhotoLibraryLast) return;
        // The distance from the first status is added to the first response, so 602 becomes
        // NOTIFY_RESPONSE_PHOTO_PERMISSION_ANSWERED + 2. The four enum values must therefore
        // follow one another in the order of the statuses.
        const auto response =
            static_cast<enNotifyResponse>(NOTIFY_RESPONSE_PHOTO_PERMISSION_ANSWERED + status - kPhotoLibraryFirst);
        eng::NotificationCenter::getInstance()->postNotification(NOTIFY_ResponseMessage,
                                                                 TARVO_NotifyResponse::create(response, nullptr));
    } else if (type == kResponseMainView) {
        if (status == kImageOnMainViewClicked) _imageOnMainViewClicked(nullptr);
        if (status == kOrientationChanged) _orientationChanged(nullptr);
    }
}

// Needs the user's consent and at least one service switched on; it does not say which one, so
// callers that report to a single service check that too. Missing keys count as true, so tracking
// is allowed until something is stored.
bool TARVO_Bridge::isTrackingAllowed() {
    return store().getBoolForKey(UDEF_USER_ENABLE_TRACK, true) && (isFirstServiceEnabled() || isSecondServiceEnabled());
}

bool TARVO_Bridge::isFirstServiceEnabled() { return store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, true); }

bool TARVO_Bridge::isSecondServiceEnabled() { return store().getBoolForKey(UDEF_TRACK_VOLUME_FIREBASE_ENABLED, true); }

TARVO_Bridge::EventContext TARVO_Bridge::eventContext() {
    // The install date is kept in minutes, like the clock. With no date stored, or a clock set
    // back before the install, the result is "0" days; otherwise the division drops the started
    // day, so 3000 minutes at 1440 a day give "2".
    const int32_t installDate = store().getIntegerForKey(INSTALL_DATE, 0);
    const int32_t minutesInstalled = installDate > 0 ? TARVO_Clock::nowInMinutes() - installDate : 0;
    EventContext context;
    context.context = std::to_string(minutesInstalled > 0 ? minutesInstalled / TARVO_Clock::kMinutesPerDay : 0);
    context.game = getGameText();
    context.secondContext = getAppVersion();
    context.testGroup = std::to_string(store().getIntegerForKey(GROUP_TEST_AB, 0));
    return context;
}

void TARVO_Bridge::initTracking() {
    // Stands before the API level check, so the second service starts on older levels too.
    if (isSecondServiceEnabled()) initTrackingFirebase();
    // Level 22 stops here, 23 goes on.
    if (getAndroidVersion() <= kLastApiLevelWithoutFirstService) return;
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    const std::string campaign = secure->getEncryptedStringForKey(UDEF_CAMPAIGN_ID);
    // A real campaign id lets the first service start although its own switch is off, provided
    // UDEF_TRACK_ONLY_CAMPAIGN is set.
    const bool campaignTracked =
        store().getBoolForKey(UDEF_TRACK_ONLY_CAMPAIGN, false) && !campaign.empty() && campaign != kNoCampaignId;
    if (!isFirstServiceEnabled() && !campaignTracked) return;
    // No custom id wanted, or one already stored: the service can start without asking the script.
    if (!store().getBoolForKey(UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID, false) ||
        !secure->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE).empty()) {
        startFirstService();
        return;
    }
    // While offline the flag stays false, so a later initTracking() can still ask.
    if (!_amplitudeUserIdRequested && TARVO_Network::sharedInstance()->checkConnection()) requestAmplitudeUserId();
}

void TARVO_Bridge::requestAmplitudeUserId() {
    // Set before sending, so that another initTracking() during the wait sends no second request.
    // Nothing here sets it back, which limits a bridge to one request.
    _amplitudeUserIdRequested = true;
    std::string address = store().getStringForKey(UDEF_DOMAIN_SCRIPT, "");
    // A stored script address wins over the one in the settings. The script name is appended
    // directly, so either address has to end with its slash.
    if (address.empty()) address = TARVO_Settings::sharedSettings().getString("analytics_script_url");
    // The two constants consist of plain letters and need no encoding; the country comes from the
    // platform and does.
    std::string body = "country=" + formEncoded(getCountry()) + "&appId=" + kAppId + "&projFamily=" + kProjectFamily;
    const std::string previousId = TARVO_UserDefault::sharedUserDefault()->getEncryptedStringForKey(UDEF_PREVIOUS_AMPLITUDE_ID);
    if (!previousId.empty()) body += "&previousId=" + formEncoded(previousId);

    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setUrl(address + kAmplitudeIdScript);
    request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    request->setRequestData(body.data(), body.size());
    request->setTag("get_amplitude_id");
    request->setResponseCallback(this, eng::httpResponseHandler(&TARVO_Bridge::onAmplitudeUserIdSet));
    eng::HttpClient::shared().send(request);
}

void TARVO_Bridge::onAmplitudeUserIdSet(eng::HttpClient*, eng::HttpResponse* response) {
    // No answer is no decision: the service stays off for this run and the next run asks again.
    if (response == nullptr || !response->isSucceed()) return;
    const std::vector<char>& data = response->getResponseData();
    pugi::xml_document answer;
    // An answer that is not XML is treated like no answer: nothing is stored or switched.
    if (!answer.load_buffer(data.data(), data.size())) return;
    const pugi::xml_node subscription = answer.child("subscription");
    // A missing error element reads as 0 and so counts as success.
    if (subscription.child("error").text().as_int(0) != 0) {
        switchFirstServiceOff();
        return;
    }
    // Stored before the start, so that the next initTracking() finds a non-empty id and skips the
    // request.
    TARVO_UserDefault::sharedUserDefault()->setEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE,
                                                                      subscription.child("user_id").text().get());
    startFirstService();
}

// Keep this order: the service is started first, then given the attribution data that was waiting.
void TARVO_Bridge::startFirstService() {
    initTrackingAmplitude(TARVO_Settings::sharedSettings().getString("amplitude_api_key"));
    sendPendingAttributionData();
}
