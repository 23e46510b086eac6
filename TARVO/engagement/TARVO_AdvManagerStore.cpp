// The more-games store's document and its pictures.
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/engagement/detail/AdvDocuments.h"
#include "TARVO/engagement/detail/AdvManagerServices.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/network/HttpResponse.h"
#include "engine/storage/KeyValueStore.h"

namespace {

using tarvo_detail::Answer;
using tarvo_detail::bridge;
using tarvo_detail::downloadPictures;
using tarvo_detail::isOnline;
using tarvo_detail::kPlatform;
using tarvo_detail::languageCode;
using tarvo_detail::ownPackage;
using tarvo_detail::PictureJob;
using tarvo_detail::receiveAnswer;
using tarvo_detail::store;
using tarvo_detail::writablePath;

std::string storeFileName() {
    // Each language has its own file: code "en" gives "list_store_en.xml". The stored check number
    // and images flag, however, are shared by all languages.
    return "list_store_" + languageCode() + ".xml";
}

// Every banner's picture link, then every icon's of every section, in document order.
std::vector<std::string> storePictureLinks(const TARVO_Store_Config& config) {
    // Both the download and the later check go through this list, so they agree on which pictures
    // the store needs.
    std::vector<std::string> links;
    for (const Banner* banner : config.getBanners())
        links.push_back(banner->getDataImageUrl());
    for (const Section* section : config.getSections()) {
        for (const Icon* icon : section->getIcons())
            links.push_back(icon->getDataImageUrl());
    }
    return links;
}

}  // namespace

void TARVO_AdvManager::loadTARVO_Store() {
    if (!isOnline() || _loadingStoreData)
        return;
    // Cleared on a failed answer, on an answer that replaces nothing, or after the picture worker.
    // Until then checkStoreImagesAndSetUDEF returns false.
    _loadingStoreData = true;
    sendRequest("getDataStore_xml.php", tarvo_detail::kStoreDocument.tag,
                std::string("&appId=") + ownPackage() + "&platform=" + kPlatform,
                &TARVO_AdvManager::onHttpRequestStoreCompleted);
}

void TARVO_AdvManager::onHttpRequestStoreCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const Answer answer = receiveAnswer(response, tarvo_detail::kStoreDocument);
    if (answer == Answer::Ignored)
        return;
    if (answer == Answer::Failed) {
        _loadingStoreData = false;
        return;
    }
    keepAnswerAsync(response, tarvo_detail::kStoreDocument, "listStoreDataRoot/check",
                    writablePath() + storeFileName(), DATACHECK_FILE_STORE, [this](bool, bool replaced) {
                        if (replaced) {
                            loadStoreImagesAsync();
                        } else {
                            _loadingStoreData = false;
                        }
                    });
}

void TARVO_AdvManager::loadStoreImagesAsync() {
    // Reset before the worker starts, so the pictures of the new document are looked up again once
    // loading ends.
    store().setBoolForKey(STORE_IMAGES_DOWNLOADED, false);
    store().flush();
    _storeFilename = writablePath() + storeFileName();
    // The worker gets copies of the path, package name and cache path, and parses the saved file
    // with a config of its own, sharing no store objects with the manager.
    startWorker(
        [path = _storeFilename, own = ownPackage(), cachePath = _cachePath] {
            TARVO_Store_Config config(own);
            if (!config.deserialize(path))
                return;
            std::vector<PictureJob> jobs;
            for (const std::string& link : storePictureLinks(config)) {
                // checkStoreImagesAndSetUDEF derives the name with the same function, so a link
                // ending in "icons/a.png" is saved and looked up as "a.png".
                jobs.push_back({link, TARVO_Store_Config::pictureFileName(link)});
            }
            downloadPictures(jobs, cachePath);
        },
        [this] { _loadingStoreData = false; });
}

bool TARVO_AdvManager::checkStoreImagesAndSetUDEF() {
    // A check number of 0 means that no usable document is recorded.
    if (_loadingStoreData || store().getIntegerForKey(DATACHECK_FILE_STORE, 0) == 0)
        return false;
    // Drops the recorded document and returns false, so each failing test below can end with a
    // single return.
    const auto forget = [] {
        store().setIntegerForKey(DATACHECK_FILE_STORE, 0);
        store().flush();
        return false;
    };
    const std::string name = storeFileName();
    // Tested before the images flag, because that flag does not tell languages apart: after a
    // switch of language it may be true while this language's file does not exist.
    if (!bridge()->existFile(name))
        return forget();
    if (store().getBoolForKey(STORE_IMAGES_DOWNLOADED, false))
        return true;
    TARVO_Store_Config config(ownPackage());
    // A store without sections or without banners counts as unusable, just like a file that cannot
    // be parsed.
    if (!config.deserialize(writablePath() + name) || config.getSections().empty() ||
        config.getBanners().empty()) {
        return forget();
    }
    // A kept section holds at least one icon.
    for (const std::string& link : storePictureLinks(config)) {
        if (!bridge()->existCacheFile(TARVO_Store_Config::pictureFileName(link)))
            return forget();
    }
    // From now on the calls skip the parsing and the file lookups, until loadStoreImagesAsync
    // clears the flag.
    store().setBoolForKey(STORE_IMAGES_DOWNLOADED, true);
    store().flush();
    return true;
}
