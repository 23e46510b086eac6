/*
 * Fetches the remote configuration and lets its answer steer the work that follows. The answer is
 * parsed on a worker and applied on the main thread, where its values go into members and the
 * persistent stores; only then are analytics, the store document, the banners and the online
 * strings started. The online strings come by two routes, the saved spreadsheet and a fresh
 * download, and a download counter decides which one stands. Workers fill a shared result object
 * and touch the manager only through a closing step queued for the main thread. Requests use the
 * server address as it is at that moment, so a change must come before the load.
 */
#include "TARVO/engagement/TARVO_AdvManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/detail/AdvDocuments.h"
#include "TARVO/engagement/detail/AdvManagerServices.h"
#include "TARVO/engagement/detail/CacheFiles.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_Network.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "engine/base/Random.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/MainThreadQueue.h"

namespace {

using tarvo_detail::Answer;
using tarvo_detail::bridge;
using tarvo_detail::isOnline;
using tarvo_detail::kPlatform;
using tarvo_detail::languageCode;
using tarvo_detail::ownPackage;
using tarvo_detail::receiveAnswer;
using tarvo_detail::store;

constexpr char kOnlineStringsFile[] = "Localized_String_Online.ods";
constexpr char kOnlineStringsFolder[] = "localizedstring/";
const std::vector<std::string> kOnlineStringTables = {"App Descriptions", "FAQ Descriptions"};

TARVO_AdvManager* managerForTesting = nullptr;

// An install date below 1, which includes one never stored, counts as day 0. Otherwise the minutes
// are rounded to the nearest day, not cut off: 700 minutes (0.49 days) give 0, while 2160 minutes
// (1.5 days) give 2.
long daysFromInstall() {
    const int installDate = store().getIntegerForKey(INSTALL_DATE, 0);
    if (installDate < 1)
        return 0;
    return std::lround((TARVO_Clock::nowInMinutes() - installDate) / 60.0 / 24.0);
}

// A saved spreadsheet past the reader's bounds (kept by an older version) would cost every launch: it is
// renamed out of the way, where it no longer counts as saved strings.
void setAsideOnlineStrings() {
    const std::string path = tarvo_detail::writablePath() + kOnlineStringsFile;
    std::error_code failed;
    std::filesystem::rename(path, path + ".bad", failed);
    if (failed)
        std::filesystem::remove(path, failed);
}

// A missing or empty element returns false and leaves value as it was, so callers can pass a
// member and keep its earlier setting. Text without leading digits still counts as present and
// reads as 0.
bool readConfigInt(pugi::xml_node root, const char* name, int& value) {
    const char* text = root.child(name).text().get();
    if (*text == '\0')
        return false;
    value = static_cast<int>(std::strtol(text, nullptr, 10));
    return true;
}

}  // namespace

TARVO_AdvManager* TARVO_AdvManager::sharedInstance() {
    static TARVO_AdvManager* const manager = new TARVO_AdvManager();
    return managerForTesting != nullptr ? managerForTesting : manager;
}

bool TARVO_AdvManager::isOpenableLink(const std::string& link) {
    return tarvo_detail::isOpenableLink(link);
}

void TARVO_AdvManager::setSharedInstanceForTesting(TARVO_AdvManager* manager) {
    managerForTesting = manager;
}

TARVO_AdvManager::TARVO_AdvManager()
    : _cachePath(eng::FileUtils::getInstance()->getCachePath()),
      _trackAmplitudeEnabled(store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, true)),
      _trackFirebaseEnabled(store().getBoolForKey(UDEF_TRACK_VOLUME_FIREBASE_ENABLED, true)) {
    setServerAddress(TARVO_Settings::sharedSettings().getString("server_url"));
    tarvo_detail::removeAbandonedPictureParts(_cachePath);
}

void TARVO_AdvManager::setServerAddress(const std::string& address) {
    // An empty address stays empty instead of becoming "/"; otherwise a slash is added when
    // missing, because script names are appended directly.
    _serverAddress = address.empty() || address.back() == '/' ? address : address + "/";
}

// Queued closing steps hold their own reference to this flag, so they can still read it after the
// manager is gone and return before using any member.
TARVO_AdvManager::~TARVO_AdvManager() {
    *_alive = false;
}

// bodyAfterLanguage is joined straight onto the language code, so it must be empty or begin with
// "&".
void TARVO_AdvManager::sendRequest(const std::string& script, const std::string& tag,
                                   const std::string& bodyAfterLanguage,
                                   void (TARVO_AdvManager::*handler)(eng::HttpClient*, eng::HttpResponse*)) {
    const std::string body = "lang=" + languageCode() + bodyAfterLanguage;
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setUrl(_serverAddress + script);
    request->setRequestData(body.data(), body.size());
    request->setTag(tag);
    request->setResponseCallback(this, eng::httpResponseHandler(handler));
    eng::HttpClient::shared().send(request);
}

// apply runs even when work threw or never started, so it must cope with a result object still in
// its initial state. Both functions may only share data through objects they own together, such as
// a shared_ptr captured by each.
void TARVO_AdvManager::startWorker(std::function<void()> work, std::function<void()> apply) {
    ++_runningWorkers;
    auto finish = [this, alive = _alive, apply]() {
        if (!*alive)
            return;
        // Counted down before apply, which may itself start another worker and count up again.
        --_runningWorkers;
        apply();
    };
    try {
        // The worker sees only its own copies; a failure of any kind still hands the end back.
        std::thread([work = std::move(work), finish]() {
            // An exception leaving a thread's function would end the process, so it stops here and
            // the closing step is still posted.
            try {
                work();
            } catch (...) {
            }
            eng::MainThreadQueue::shared().post(finish);
        }).detach();
    } catch (const std::system_error&) {
        // No thread could be started: apply runs at once, inside the caller's own call, and work
        // is skipped. Callers must therefore have finished their preparations before calling
        // startWorker.
        finish();
    }
}

// kind is captured by reference, and checkPath and versionKey as bare pointers, so all three must
// outlive the worker and its hand-over; constants with static lifetime do.
void TARVO_AdvManager::keepAnswerAsync(eng::HttpResponse* response, const tarvo_detail::DocumentKind& kind,
                                       const char* checkPath, const std::string& path, const char* versionKey,
                                       std::function<void(bool parsed, bool replaced)> then) {
    auto kept = std::make_shared<tarvo_detail::KeptDocument>();
    // The captures are evaluated here, on the calling thread, so the worker needs neither the
    // response nor the key-value store: it compares against the version stored at this moment.
    startWorker(
        [kept, received = response->getResponseData(), checkPath, path,
         stored = store().getIntegerForKey(versionKey, 0)] {
            *kept = tarvo_detail::keepWhenNewer(received, checkPath, path, stored);
        },
        [kept, &kind, versionKey, then = std::move(then)] {
            const bool replaced = tarvo_detail::applyKept(*kept, kind, versionKey);
            then(kept->parsed, replaced);
        });
}

// Configuration.

void TARVO_AdvManager::loadTARVO_Config() {
    // This uses the switch saved from an earlier configuration, since the new answer arrives
    // later. It and the saved strings come before the online check so that an offline launch has
    // them too.
    if (_trackFirebaseEnabled)
        bridge()->initTrackingFirebase();
    if (bridge()->existFile(kOnlineStringsFile))
        readSavedOnlineStringsAsync();
    if (!isOnline())
        return;
    const std::string body = std::string("&appId=") + ownPackage() + "&platform=" + kPlatform + "&version=" +
                             std::to_string(tarvo_detail::encodedVersion(bridge()->getAppVersion())) +
                             "&daysFromInstall=" + std::to_string(daysFromInstall()) +
                             "&configTestAB=" + std::to_string(store().getIntegerForKey(GROUP_TEST_AB, 0));
    sendRequest("getConfig_xml.php", tarvo_detail::kConfigDocument.tag, body,
                &TARVO_AdvManager::onHttpRequestConfigCompleted);
}

// The answer is read on a worker; until it is applied the configuration keeps the values it had.
void TARVO_AdvManager::onHttpRequestConfigCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (receiveAnswer(response, tarvo_detail::kConfigDocument) != Answer::Parsed)
        return;
    auto read = std::make_shared<tarvo_detail::ReadDocument>();
    startWorker([read, received = response->getResponseData()] { tarvo_detail::readReceived(received, *read); },
                [this, read] {
                    if (!tarvo_detail::reportParsed(read->parseError, tarvo_detail::kConfigDocument))
                        return;
                    // The order matters: the analytics start depends on the switches this call
                    // stores. The time is stamped only after a document that parsed, so a failed
                    // answer leaves the previous time standing.
                    applyConfiguration(read->document.child("listConfigRoot"));
                    store().setIntegerForKey(TIME_REMOTE_CONFIG, TARVO_Clock::nowInMinutes());
                    store().flush();
                    bridge()->initTracking();
                    bridge()->requestAttributionData();
                    loadTARVO_Store();
                    // applyConfiguration has just rewritten this flag, so the current answer
                    // decides, not an earlier one.
                    if (!store().getBoolForKey(BANNER_DISABLED, true))
                        loadTARVO_Banner();
                    loadOnlineLocalizedAsync();
                });
}

// Most elements are optional and keep their earlier value when absent. The banner flag is the
// exception: it is rewritten on each answer, and an absent "configRange" disables the banners.
void TARVO_AdvManager::applyConfiguration(const pugi::xml_node& root) {
    int value = 0;
    readConfigInt(root, "configCode", _configCode);
    readConfigInt(root, "configSequenceCount", _configSequenceCount);
    readConfigInt(root, "configValue", _configValue);
    if (readConfigInt(root, "enableCustomAmplitudeId", value))
        store().setBoolForKey(UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID, value > 0);
    if (readConfigInt(root, "trackOnlyCampaignUsers", value))
        store().setBoolForKey(UDEF_TRACK_ONLY_CAMPAIGN, value > 0);
    if (readConfigInt(root, "configTestAB", value)) {
        store().setIntegerForKey(GROUP_TEST_AB, value);
        bridge()->setFirebaseUserTestAB(value);
    }
    if (readConfigInt(root, "configTrackVolumeAmplitude", value)) {
        sampleAnalyticsShare(value, UDEF_TRACK_VOLUME_AMPLITUDE, UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED,
                             _trackAmplitudeEnabled);
    }
    if (readConfigInt(root, "configTrackVolumeFirebase", value)) {
        sampleAnalyticsShare(value, UDEF_TRACK_VOLUME_FIREBASE, UDEF_TRACK_VOLUME_FIREBASE_ENABLED,
                             _trackFirebaseEnabled);
    }
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    // A reset happens once per number: with 3 stored, another 3 does nothing and 4 resets. Nothing
    // stored reads as -1, so even 0 triggers the first reset. The custom-id switch tested here may
    // have been set by this same answer, so its element must be read earlier.
    if (readConfigInt(root, "configResetAmplitudeID", value) &&
        store().getBoolForKey(UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID, false) &&
        value > secure->getEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, -1)) {
        secure->setEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, value);
        const std::string userId = secure->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE);
        // An empty id is not kept as the previous one, so it cannot overwrite an id remembered
        // from an earlier reset.
        if (!userId.empty())
            secure->setEncryptedStringForKey(UDEF_PREVIOUS_AMPLITUDE_ID, userId);
        secure->setEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE, "");
    }
    readConfigInt(root, "configDebugMode", _configDebugMode);
    // A positive mode does not switch the stored debug flag on; it only refrains from clearing it.
    if (_configDebugMode <= 0)
        store().setBoolForKey(DEBUG_MODE, false);
    const std::string enableCode = TARVO_Settings::sharedSettings().getString("banner_enable_code");
    // Banners are enabled only when the element is present and equals the configured code. Without
    // the test for an empty code, atoi would read it as 0 and a "configRange" of 0 would match.
    store().setBoolForKey(BANNER_DISABLED, !(readConfigInt(root, "configRange", value) &&
                                             !enableCode.empty() && value == std::atoi(enableCode.c_str())));
    const char* domain = root.child("domainScript").text().get();
    if (*domain != '\0')
        store().setStringForKey(UDEF_DOMAIN_SCRIPT, domain);
}

// An unchanged share keeps the earlier draw; a new one draws 1..99 and enables the service below it.
void TARVO_AdvManager::sampleAnalyticsShare(int value, const char* volumeKey, const char* enabledKey,
                                            bool& enabled) {
    // Clamped first, so 150 and 100 count as the same share. The default of -1 lies outside the
    // range, which makes the first share received always draw.
    const int share = std::min(std::max(value, 0), 100);
    if (share == store().getIntegerForKey(volumeKey, -1))
        return;
    const int draw = static_cast<int>(eng::Random::engine()() % 99) + 1;
    // A share of 0 never enables the service and 100 always does, as the draw ends at 99. With a
    // share of 30, draws 1 to 29 enable it.
    enabled = draw < share;
    store().setBoolForKey(enabledKey, enabled);
    store().setIntegerForKey(volumeKey, share);
}
// Online strings: the workers only read; the tables are rebuilt and the file saved on the main thread.

// The saved strings are read off the main thread, so a large file costs the launch nothing; strings that
// a download brought meanwhile are newer and stay.
void TARVO_AdvManager::readSavedOnlineStringsAsync() {
    // The unique_ptr sits inside a shared_ptr because std::function needs copyable captures, and
    // because work fills what apply later reads.
    auto reader = std::make_shared<std::unique_ptr<TARVO_OdsReader>>();
    const unsigned downloadsBefore = _onlineStringsDownloads;
    startWorker([reader, path = tarvo_detail::writablePath() + kOnlineStringsFile] { reader->reset(TARVO_OdsReader::readFile(path)); },
                [this, reader, downloadsBefore] {
                    if (!*reader)
                        return;
                    // Setting the file aside does not discard what was read: tables the reader did
                    // obtain can still be used below.
                    if ((*reader)->isPastBounds())
                        setAsideOnlineStrings();
                    // If the counter was 0 at the start and a download was applied meanwhile, it
                    // is now 1 and the saved tables are dropped.
                    if (_onlineStringsDownloads == downloadsBefore && !(*reader)->GetTablesList().empty())
                        createLocalizedStringOnline(reader->get(), kOnlineStringTables);
                });
}

void TARVO_AdvManager::loadOnlineLocalizedAsync() {
    auto reader = std::make_shared<std::unique_ptr<TARVO_OdsReader>>();
    const std::string url = _serverAddress + kOnlineStringsFolder + kOnlineStringsFile;
    startWorker(
        [reader, url] { reader->reset(TARVO_Network::sharedInstance()->loadFileODSFromURL(url.c_str())); },
        [this, reader] {
            // A failed or empty download leaves both the strings in use and the saved file
            // untouched.
            if (!*reader || (*reader)->GetTablesList().empty())
                return;
            ++_onlineStringsDownloads;
            createLocalizedStringOnline(reader->get(), kOnlineStringTables);
            (*reader)->saveOdsToFile(kOnlineStringsFile);
        });
}
