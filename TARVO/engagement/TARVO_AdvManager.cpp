#include "TARVO/engagement/TARVO_AdvManager.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/engagement/detail/AdvDocuments.h"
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
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "engine/time/MainThreadQueue.h"

namespace {

using tarvo_detail::Answer;
using tarvo_detail::keepWhenNewer;
using tarvo_detail::readAnswer;
using tarvo_detail::readCachedDocument;

constexpr char kPlatform[] = "android";
constexpr char kAdvFile[] = "list_adv.xml";
constexpr char kBannerFile[] = "list_banner.xml";
constexpr char kOnlineStringsFile[] = "Localized_String_Online.ods";
constexpr char kOnlineStringsFolder[] = "localizedstring/";
constexpr char kAdvPlaceholder[] = "advplaceholder.png";
const std::vector<std::string> kOnlineStringTables = {"App Descriptions", "FAQ Descriptions"};

TARVO_AdvManager* managerForTesting = nullptr;

eng::KeyValueStore& store() {
    return eng::KeyValueStore::shared();
}
TARVO_Bridge* bridge() {
    return TARVO_Bridge::sharedBridge();
}
bool isOnline() {
    return TARVO_Network::sharedInstance()->checkConnection();
}
std::string ownPackage() {
    return TARVO_Settings::sharedSettings().getString("bundle_identifier");
}
std::string languageCode() {
    return TARVO_LocalizedString("codicelingua", "");
}
std::string storeFileName() {
    return "list_store_" + languageCode() + ".xml";
}
std::string writablePath() {
    return eng::FileUtils::getInstance()->getWritablePath();
}

bool isLandscape() {
    const eng::Size& window = eng::Director::getInstance()->getWinSize();
    return window.width > window.height;
}

long daysFromInstall() {
    const int installDate = store().getIntegerForKey(INSTALL_DATE, 0);
    if (installDate < 1)
        return 0;
    return std::lround((TARVO_Clock::nowInMinutes() - installDate) / 60.0 / 24.0);
}

std::string childText(pugi::xml_node item, const char* name) {
    return item.child(name).text().get();
}
int childInt(pugi::xml_node item, const char* name) {
    return std::atoi(item.child(name).text().get());
}
bool isMissingLink(const std::string& link) {
    return link.empty() || link == "null";
}

// Downloads each picture and saves it under its name in the cache folder (worker thread).
struct PictureJob {
    std::string link;
    std::string fileName;
};
void downloadPictures(const std::vector<PictureJob>& jobs, const std::string& cachePath) {
    for (const PictureJob& job : jobs) {
        eng::Image* image = TARVO_Network::sharedInstance()->loadImageFromURL(job.link.c_str());
        tarvo_detail::savePictureAtomically(*image, cachePath, job.fileName);
        image->release();
    }
}

// Every banner's picture link, then every icon's of every section, in document order.
std::vector<std::string> storePictureLinks(const TARVO_Store_Config& config) {
    std::vector<std::string> links;
    for (const Banner* banner : config.getBanners())
        links.push_back(banner->getDataImageUrl());
    for (const Section* section : config.getSections()) {
        for (const Icon* icon : section->getIcons())
            links.push_back(icon->getDataImageUrl());
    }
    return links;
}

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
}

void TARVO_AdvManager::setServerAddress(const std::string& address) {
    _serverAddress = address.empty() || address.back() == '/' ? address : address + "/";
}

TARVO_AdvManager::~TARVO_AdvManager() {
    *_alive = false;
}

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

void TARVO_AdvManager::startWorker(std::function<void()> work, std::function<void()> apply) {
    ++_runningWorkers;
    auto finish = [this, alive = _alive, apply]() {
        if (!*alive)
            return;
        --_runningWorkers;
        apply();
    };
    try {
        // The worker sees only its own copies; a failure of any kind still hands the end back.
        std::thread([work = std::move(work), finish]() {
            try {
                work();
            } catch (...) {
            }
            eng::MainThreadQueue::shared().post(finish);
        }).detach();
    } catch (const std::system_error&) {
        finish();
    }
}

// Configuration.

void TARVO_AdvManager::loadTARVO_Config() {
    if (_trackFirebaseEnabled)
        bridge()->initTrackingFirebase();
    if (bridge()->existFile(kOnlineStringsFile)) {
        TARVO_OdsReader reader(kOnlineStringsFile, false);
        if (!reader.GetTablesList().empty())
            createLocalizedStringOnline(&reader, kOnlineStringTables);
    }
    if (!isOnline())
        return;
    const std::string body = std::string("&appId=") + ownPackage() + "&platform=" + kPlatform + "&version=" +
                             std::to_string(tarvo_detail::encodedVersion(bridge()->getAppVersion())) +
                             "&daysFromInstall=" + std::to_string(daysFromInstall()) +
                             "&configTestAB=" + std::to_string(store().getIntegerForKey(GROUP_TEST_AB, 0));
    sendRequest("getConfig_xml.php", tarvo_detail::kConfigDocument.tag, body,
                &TARVO_AdvManager::onHttpRequestConfigCompleted);
}

void TARVO_AdvManager::onHttpRequestConfigCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    pugi::xml_document document;
    if (readAnswer(response, tarvo_detail::kConfigDocument, document) != Answer::Parsed)
        return;
    applyConfiguration(document.child("listConfigRoot"));
    store().setIntegerForKey(TIME_REMOTE_CONFIG, TARVO_Clock::nowInMinutes());
    store().flush();
    bridge()->initTracking();
    bridge()->requestAttributionData();
    loadTARVO_Store();
    if (!store().getBoolForKey(BANNER_DISABLED, true))
        loadTARVO_Banner();
    loadOnlineLocalizedAsync();
}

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
    if (readConfigInt(root, "configResetAmplitudeID", value) &&
        store().getBoolForKey(UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID, false) &&
        value > secure->getEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, -1)) {
        secure->setEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, value);
        const std::string userId = secure->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE);
        if (!userId.empty())
            secure->setEncryptedStringForKey(UDEF_PREVIOUS_AMPLITUDE_ID, userId);
        secure->setEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE, "");
    }
    readConfigInt(root, "configDebugMode", _configDebugMode);
    if (_configDebugMode <= 0)
        store().setBoolForKey(DEBUG_MODE, false);
    const std::string enableCode = TARVO_Settings::sharedSettings().getString("banner_enable_code");
    store().setBoolForKey(BANNER_DISABLED, !(readConfigInt(root, "configRange", value) &&
                                             !enableCode.empty() && value == std::atoi(enableCode.c_str())));
    const char* domain = root.child("domainScript").text().get();
    if (*domain != '\0')
        store().setStringForKey(UDEF_DOMAIN_SCRIPT, domain);
}

// An unchanged share keeps the earlier draw; a new one draws 1..99 and enables the service below it.
void TARVO_AdvManager::sampleAnalyticsShare(int value, const char* volumeKey, const char* enabledKey,
                                            bool& enabled) {
    const int share = std::min(std::max(value, 0), 100);
    if (share == store().getIntegerForKey(volumeKey, -1))
        return;
    const int draw = static_cast<int>(eng::Random::engine()() % 99) + 1;
    enabled = draw < share;
    store().setBoolForKey(enabledKey, enabled);
    store().setIntegerForKey(volumeKey, share);
}

// Ads.

void TARVO_AdvManager::loadTARVO_Adv() {
    loadAdvList();
    if (!isOnline() || _loadingAdvData)
        return;
    _loadingAdvData = true;
    sendRequest("getAdv_xml.php", tarvo_detail::kAdvDocument.tag, std::string("&platform=") + kPlatform,
                &TARVO_AdvManager::onHttpRequestAdvCompleted);
}

void TARVO_AdvManager::onHttpRequestAdvCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    pugi::xml_document document;
    const Answer answer = readAnswer(response, tarvo_detail::kAdvDocument, document);
    if (answer == Answer::Ignored)
        return;
    if (answer == Answer::Failed) {
        _loadingAdvData = false;
        return;
    }
    if (keepWhenNewer(document, "listAdvRoot/check", writablePath() + kAdvFile, DATACHECK_FILE_ADV)) {
        store().setBoolForKey(ADV_IMAGES_DOWNLOADED, false);
        store().setIntegerForKey(POS_NEXT_ADV, 0);
        store().flush();
        loadAdvList();
    }
    if (store().getBoolForKey(ADV_IMAGES_DOWNLOADED, false)) {
        _loadingAdvData = false;
    } else {
        loadAdvImagesAsync();
    }
}

void TARVO_AdvManager::loadAdvList() {
    _listAdv.clear();
    pugi::xml_document document;
    if (!readCachedDocument(kAdvFile, writablePath() + kAdvFile, "AdvManager::loadAdvList Parse Xml",
                            document))
        return;
    const std::string own = ownPackage();
    for (const pugi::xpath_node& found : document.select_nodes("listAdvRoot/arrayAdv/advItem")) {
        const pugi::xml_node item = found.node();
        auto adv =
            std::make_unique<TARVO_Adv>(childInt(item, "id"), childText(item, "name"), childText(item, "img"),
                                        childText(item, "link_Android"), childText(item, "link_iOS"),
                                        childText(item, "link_Amazon"), childInt(item, "displayTime"));
        adv->setFileName(tarvo_detail::plainFileName(adv->getFileName()));
        if (adv->getFileName().empty() || isMissingLink(adv->getLinkAndroid()) || adv->getName() == own)
            continue;
        _listAdv.push_back(std::move(adv));
    }
}

void TARVO_AdvManager::loadAdvImagesAsync() {
    std::vector<PictureJob> jobs;
    for (const auto& adv : _listAdv)
        jobs.push_back({adv->getLinkImage(), adv->getFileName()});
    startWorker([jobs, cachePath = _cachePath] { downloadPictures(jobs, cachePath); },
                [this] { _loadingAdvData = false; });
}

bool TARVO_AdvManager::checkAdvImagesAndSetUDEF() {
    if (_loadingAdvData)
        return false;
    if (_listAdv.empty()) {
        store().setIntegerForKey(DATACHECK_FILE_ADV, 0);
        store().flush();
        return false;
    }
    if (store().getBoolForKey(ADV_IMAGES_DOWNLOADED, false))
        return true;
    if (store().getIntegerForKey(DATACHECK_FILE_ADV, 0) == 0)
        return false;
    for (const auto& adv : _listAdv) {
        if (!bridge()->existCacheFile(adv->getFileName())) {
            store().setIntegerForKey(DATACHECK_FILE_ADV, 0);
            store().flush();
            return false;
        }
    }
    store().setBoolForKey(ADV_IMAGES_DOWNLOADED, true);
    store().flush();
    return true;
}

eng::Sprite* TARVO_AdvManager::loadCurrentAdvImage() {
    std::string picture = kAdvPlaceholder;
    if (checkAdvImagesAndSetUDEF()) {
        const int count = static_cast<int>(_listAdv.size());
        int index = store().getIntegerForKey(POS_NEXT_ADV, 0) % count;
        if (index < 0)
            index = 0;
        picture = _cachePath + _listAdv[index]->getFileName();
        store().setStringForKey(LINK_CURRENT_ADV, _listAdv[index]->getLinkAndroid());
        store().setIntegerForKey(POS_NEXT_ADV, index + 1);
        store().flush();
    }
    eng::Image image;
    if (!image.initWithImageFile(picture) || image.getWidth() < 1 || image.getHeight() < 1) {
        image.initWithImageFile(kAdvPlaceholder);
        store().setIntegerForKey(DATACHECK_FILE_ADV, 0);
        store().flush();
    }
    eng::Texture2D* texture = eng::Texture2D::createWithImage(&image);
    return texture ? eng::Sprite::createWithTexture(texture) : eng::Sprite::create();
}

// Banners.

void TARVO_AdvManager::loadTARVO_Banner() {
    if (!isOnline()) {
        loadBannerList();
        return;
    }
    sendRequest("getBanner_xml.php", tarvo_detail::kBannerDocument.tag,
                std::string("&appId=") + ownPackage() + "&platform=" + kPlatform,
                &TARVO_AdvManager::onHttpRequestBannerCompleted);
}

void TARVO_AdvManager::onHttpRequestBannerCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    pugi::xml_document document;
    if (readAnswer(response, tarvo_detail::kBannerDocument, document) != Answer::Parsed)
        return;
    if (keepWhenNewer(document, "listBannerRoot/check", writablePath() + kBannerFile,
                      DATACHECK_FILE_BANNER)) {
        store().setBoolForKey(BANNER_CLICKED, false);
        store().setBoolForKey(BANNER_SHOWED, false);
        store().flush();
    }
    loadBannerList();
}

// An exclusive banner is kept only in the app it names; a discount banner of this app never is.
void TARVO_AdvManager::loadBannerList() {
    _listBanner.clear();
    pugi::xml_document document;
    if (!readCachedDocument(kBannerFile, writablePath() + kBannerFile, "AdvManager::loadBannerList Parse Xml",
                            document)) {
        return;
    }
    const std::string own = ownPackage();
    for (const pugi::xpath_node& found : document.select_nodes("listBannerRoot/arrayBanner/bannerItem")) {
        const pugi::xml_node item = found.node();
        auto banner = std::make_unique<TARVO_Banner>(
            childInt(item, "id"), childText(item, "name"), childText(item, "imgLandscape"),
            childText(item, "imgPortrait"), childText(item, "link_Android"), childText(item, "link_iOS"),
            childText(item, "link_Amazon"), childInt(item, "repeatTime"), childInt(item, "exclusive") != 0,
            childInt(item, "discount") != 0);
        banner->setFileName(tarvo_detail::plainFileName(banner->getFileName()));
        const bool namesThisApp = banner->getName() == own;
        const bool shown =
            namesThisApp ? banner->getExclusive() && !banner->getDiscount() : !banner->getExclusive();
        if (isMissingLink(banner->getLinkAndroid()) || banner->getFileName().empty() || !shown)
            continue;
        _listBanner.push_back(std::move(banner));
    }
    if (!_listBanner.empty())
        _currentBanner = std::make_unique<TARVO_Banner>(*_listBanner.front());
}

void TARVO_AdvManager::startUpdateBanner() {
    if (_currentBanner && !bridge()->existCacheFile(_currentBanner->getFileName()) && isOnline()) {
        loadBannerImageAsync();
    }
}

void TARVO_AdvManager::loadBannerImageAsync() {
    if (!_currentBanner)
        return;
    const std::vector<PictureJob> jobs = {
        {isLandscape() ? _currentBanner->getLinkImageLandscape() : _currentBanner->getLinkImagePortrait(),
         _currentBanner->getFileName()}};
    startWorker([jobs, cachePath = _cachePath] { downloadPictures(jobs, cachePath); }, [] {});
}

// Store.

void TARVO_AdvManager::loadTARVO_Store() {
    if (!isOnline() || _loadingStoreData)
        return;
    _loadingStoreData = true;
    sendRequest("getDataStore_xml.php", tarvo_detail::kStoreDocument.tag,
                std::string("&appId=") + ownPackage() + "&platform=" + kPlatform,
                &TARVO_AdvManager::onHttpRequestStoreCompleted);
}

void TARVO_AdvManager::onHttpRequestStoreCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    pugi::xml_document document;
    const Answer answer = readAnswer(response, tarvo_detail::kStoreDocument, document);
    if (answer == Answer::Ignored)
        return;
    if (answer == Answer::Parsed && keepWhenNewer(document, "listStoreDataRoot/check",
                                                  writablePath() + storeFileName(), DATACHECK_FILE_STORE)) {
        loadStoreImagesAsync();
        return;
    }
    _loadingStoreData = false;
}

void TARVO_AdvManager::loadStoreImagesAsync() {
    store().setBoolForKey(STORE_IMAGES_DOWNLOADED, false);
    store().flush();
    _storeFilename = writablePath() + storeFileName();
    startWorker(
        [path = _storeFilename, own = ownPackage(), cachePath = _cachePath] {
            TARVO_Store_Config config(own);
            if (!config.deserialize(path))
                return;
            std::vector<PictureJob> jobs;
            for (const std::string& link : storePictureLinks(config)) {
                jobs.push_back({link, TARVO_Store_Config::pictureFileName(link)});
            }
            downloadPictures(jobs, cachePath);
        },
        [this] { _loadingStoreData = false; });
}

bool TARVO_AdvManager::checkStoreImagesAndSetUDEF() {
    if (_loadingStoreData || store().getIntegerForKey(DATACHECK_FILE_STORE, 0) == 0)
        return false;
    const auto forget = [] {
        store().setIntegerForKey(DATACHECK_FILE_STORE, 0);
        store().flush();
        return false;
    };
    const std::string name = storeFileName();
    if (!bridge()->existFile(name))
        return forget();
    if (store().getBoolForKey(STORE_IMAGES_DOWNLOADED, false))
        return true;
    TARVO_Store_Config config(ownPackage());
    if (!config.deserialize(writablePath() + name) || config.getSections().empty() ||
        config.getBanners().empty()) {
        return forget();
    }
    // A kept section holds at least one icon.
    for (const std::string& link : storePictureLinks(config)) {
        if (!bridge()->existCacheFile(TARVO_Store_Config::pictureFileName(link)))
            return forget();
    }
    store().setBoolForKey(STORE_IMAGES_DOWNLOADED, true);
    store().flush();
    return true;
}

// Online strings: the worker only downloads; the tables are rebuilt and the file saved on the main thread.

void TARVO_AdvManager::loadOnlineLocalizedAsync() {
    auto reader = std::make_shared<std::unique_ptr<TARVO_OdsReader>>();
    const std::string url = _serverAddress + kOnlineStringsFolder + kOnlineStringsFile;
    startWorker(
        [reader, url] { reader->reset(TARVO_Network::sharedInstance()->loadFileODSFromURL(url.c_str())); },
        [reader] {
            if (!*reader || (*reader)->GetTablesList().empty())
                return;
            createLocalizedStringOnline(reader->get(), kOnlineStringTables);
            (*reader)->saveOdsToFile(kOnlineStringsFile);
        });
}
