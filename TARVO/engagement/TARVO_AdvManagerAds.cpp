// The house ads and the promotion banners: their documents, lists and pictures.
#include <pugixml.hpp>

#include <cstdlib>
#include <memory>
#include <utility>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_AdvManager.h"
#include "TARVO/engagement/detail/AdvDocuments.h"
#include "TARVO/engagement/detail/AdvManagerServices.h"
#include "TARVO/engagement/detail/CacheFiles.h"
#include "TARVO/engagement/detail/DrawnPicture.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/network/HttpResponse.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePreloader.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"

namespace {

using tarvo_detail::Answer;
using tarvo_detail::Cached;
using tarvo_detail::DrawnAt;
using tarvo_detail::bridge;
using tarvo_detail::downloadPictures;
using tarvo_detail::isOnline;
using tarvo_detail::kPlatform;
using tarvo_detail::ownPackage;
using tarvo_detail::PictureJob;
using tarvo_detail::readCachedDocument;
using tarvo_detail::receiveAnswer;
using tarvo_detail::store;
using tarvo_detail::writablePath;

constexpr char kAdvFile[] = "list_adv.xml";
constexpr char kBannerFile[] = "list_banner.xml";
// Stands in when no ad is ready and when the ad's own picture cannot be cached.
constexpr char kAdvPlaceholder[] = "advplaceholder.png";

bool isLandscape() {
    const eng::Size& window = eng::Director::getInstance()->getWinSize();
    // A square window counts as portrait, the same rule TARVO_Banner uses to take the file name's
    // extension from one of its two links.
    return window.width > window.height;
}

std::string childText(pugi::xml_node item, const char* name) {
    // A missing child yields an empty string here, not a null pointer, so the std::string can
    // always be built.
    return item.child(name).text().get();
}
int childInt(pugi::xml_node item, const char* name) {
    // A missing or non-numeric child gives 0, so an item without "exclusive" or "discount" reads
    // as false for both.
    return std::atoi(item.child(name).text().get());
}
bool isMissingLink(const std::string& link) {
    return link.empty() || link == "null";
}

}  // namespace

// Ads.

void TARVO_AdvManager::loadTARVO_Adv() {
    // The cached list is read first, so ads from an earlier run are listed even when the app is
    // offline or a request is already under way.
    loadAdvList();
    if (!isOnline() || _loadingAdvData)
        return;
    // Stays set from the request until the pictures are dealt with. Meanwhile
    // checkAdvImagesAndSetUDEF reports no ads and a second request is held back.
    _loadingAdvData = true;
    sendRequest("getAdv_xml.php", tarvo_detail::kAdvDocument.tag, std::string("&platform=") + kPlatform,
                &TARVO_AdvManager::onHttpRequestAdvCompleted);
}

void TARVO_AdvManager::onHttpRequestAdvCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    const Answer answer = receiveAnswer(response, tarvo_detail::kAdvDocument);
    if (answer == Answer::Ignored)
        return;
    if (answer == Answer::Failed) {
        _loadingAdvData = false;
        return;
    }
    keepAnswerAsync(response, tarvo_detail::kAdvDocument, "listAdvRoot/check", writablePath() + kAdvFile,
                    DATACHECK_FILE_ADV, [this](bool parsed, bool replaced) {
                        // A new document makes the picture flag and the rotation position stale,
                        // so both are reset. The list is reloaded before the download step below,
                        // which builds its jobs from _listAdv.
                        if (replaced) {
                            store().setBoolForKey(ADV_IMAGES_DOWNLOADED, false);
                            store().setIntegerForKey(POS_NEXT_ADV, 0);
                            store().flush();
                            loadAdvList();
                        }
                        // An unchanged document can still lack pictures, for example after an
                        // interrupted download: with parsed true, replaced false and the flag
                        // false, the downloads start again. With the flag true there is nothing
                        // left to do.
                        if (!parsed || store().getBoolForKey(ADV_IMAGES_DOWNLOADED, false)) {
                            _loadingAdvData = false;
                        } else {
                            loadAdvImagesAsync();
                        }
                    });
}

void TARVO_AdvManager::loadAdvList() {
    // Cleared before reading, so a document that cannot be read leaves an empty list rather than
    // the old one.
    _listAdv.clear();
    pugi::xml_document document;
    if (!readCachedDocument(kAdvFile, writablePath() + kAdvFile, "AdvManager::loadAdvList Parse Xml",
                            document))
        return;
    const std::string own = ownPackage();
    // Document order matters, because POS_NEXT_ADV is an index into the resulting list.
    for (const pugi::xpath_node& found : document.select_nodes("listAdvRoot/arrayAdv/advItem")) {
        const pugi::xml_node item = found.node();
        auto adv =
            std::make_unique<TARVO_Adv>(childInt(item, "id"), childText(item, "name"), childText(item, "img"),
                                        childText(item, "link_Android"), childText(item, "link_iOS"),
                                        childText(item, "link_Amazon"), childInt(item, "displayTime"));
        // The file name is later appended to _cachePath for downloading and drawing, so it goes
        // through plainFileName once, here. An ad left without a name is dropped below.
        adv->setFileName(tarvo_detail::plainFileName(adv->getFileName()));
        // Only the Android link is required; the other two are not looked at. An ad that names
        // this app is dropped as well.
        if (adv->getFileName().empty() || isMissingLink(adv->getLinkAndroid()) || adv->getName() == own)
            continue;
        _listAdv.push_back(std::move(adv));
    }
}

void TARVO_AdvManager::loadAdvImagesAsync() {
    std::vector<PictureJob> jobs;
    for (const auto& adv : _listAdv)
        jobs.push_back({adv->getLinkImage(), adv->getFileName()});
    // The jobs and the cache path are captured as copies, so the worker holds no pointer into
    // _listAdv, which loadAdvList may clear in the meantime.
    startWorker([jobs, cachePath = _cachePath] { downloadPictures(jobs, cachePath); },
                [this, jobs] {
                    // A picture kept from before under the same name is not the one downloaded now.
                    for (const PictureJob& job : jobs)
                        eng::TextureCache::getInstance()->removeTextureForKey(_cachePath + job.fileName);
                    // The downloads report no result here. Whether the files really arrived is
                    // found out by checkAdvImagesAndSetUDEF, which this flag has blocked until
                    // now.
                    _loadingAdvData = false;
                });
}

// Tells whether the ads can be shown and records what it finds: the images flag once every picture
// is present, or a document check of 0 when the list is empty or a picture is missing.
bool TARVO_AdvManager::checkAdvImagesAndSetUDEF() {
    if (_loadingAdvData)
        return false;
    if (_listAdv.empty()) {
        store().setIntegerForKey(DATACHECK_FILE_ADV, 0);
        store().flush();
        return false;
    }
    // Once set, the flag spares looking up each file on every call; a replaced document clears it.
    if (store().getBoolForKey(ADV_IMAGES_DOWNLOADED, false))
        return true;
    if (store().getIntegerForKey(DATACHECK_FILE_ADV, 0) == 0)
        return false;
    for (const auto& adv : _listAdv) {
        // One missing picture holds back the whole list. With three ads and the second file
        // absent, the third is not looked up and no ad is offered.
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

int TARVO_AdvManager::nextAdvIndex() {
    if (!checkAdvImagesAndSetUDEF())
        return -1;
    // The stored position may equal or exceed the list size: after the last of three ads it is 3,
    // and 3 % 3 starts again at 0; a stored 5 with two ads gives 1. The size cannot be 0, since
    // the check above refuses an empty list.
    const int index = store().getIntegerForKey(POS_NEXT_ADV, 0) % static_cast<int>(_listAdv.size());
    // The remainder of a negative number is zero or negative in C++, so a stored -1 would
    // otherwise index before the list.
    return index < 0 ? 0 : index;
}

// Uses the same index as loadCurrentAdvImage but does not advance it, so the picture preloaded is
// the one shown next. Pass the same scale to both, or the sizes will differ.
void TARVO_AdvManager::readCurrentAdvImageAhead(float drawnScale) {
    const int index = nextAdvIndex();
    if (index < 0)
        return;
    const std::string picture = _cachePath + _listAdv[index]->getFileName();
    const eng::Size drawn = tarvo_detail::drawnSizeOf(picture, DrawnAt::scaledBy(drawnScale));
    if (drawn.width > 0 && drawn.height > 0)
        eng::TexturePreloader::shared().preload({{picture, drawn}});
}

eng::Sprite* TARVO_AdvManager::loadCurrentAdvImage(float drawnScale) {
    std::string picture = kAdvPlaceholder;
    const int index = nextAdvIndex();
    if (index >= 0) {
        picture = _cachePath + _listAdv[index]->getFileName();
        // The link is stored together with the choice of ad, because POS_NEXT_ADV already points
        // past this ad from the next line on.
        store().setStringForKey(LINK_CURRENT_ADV, _listAdv[index]->getLinkAndroid());
        // Stored without wrapping; nextAdvIndex applies the modulo, against whatever size the list
        // has then.
        store().setIntegerForKey(POS_NEXT_ADV, index + 1);
        store().flush();
    }
    const DrawnAt drawn = DrawnAt::scaledBy(drawnScale);
    Cached cached = tarvo_detail::cacheDrawnPicture(picture, drawn);
    if (cached != Cached::Yes) {
        // Only a picture that cannot be read has the ads fetched again; one past the budget is fine as it is.
        if (cached == Cached::Unreadable) {
            store().setIntegerForKey(DATACHECK_FILE_ADV, 0);
            store().flush();
        }
        // The texture is looked up by this name below, so picture must change along with what was
        // cached. The own size is measured from it too.
        picture = kAdvPlaceholder;
        cached = tarvo_detail::cacheDrawnPicture(picture, drawn);
    }
    eng::Texture2D* texture =
        cached == Cached::Yes ? eng::TextureCache::getInstance()->getTextureForKey(picture) : nullptr;
    // If even the placeholder has no texture, the caller gets a sprite without a picture.
    if (texture == nullptr)
        return eng::Sprite::create();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    // Shown at its own size, whatever size it was decoded at.
    const eng::Size own = tarvo_detail::drawnSizeOf(picture, DrawnAt::scaledBy(1));
    // Undoes the reduced decoding: a picture 600 wide decoded at 300 gets a scale of 2. The size
    // check skips a picture whose dimensions could not be found.
    if (sprite != nullptr && own.width > 0 && own.height > 0)
        sprite->setScale(own.width / texture->getWidth(), own.height / texture->getHeight());
    return sprite;
}

// Banners.

void TARVO_AdvManager::loadTARVO_Banner() {
    // Offline, the cached list is all there is. Online, the list is not built until a parsed
    // answer has been handled.
    if (!isOnline()) {
        loadBannerList();
        return;
    }
    sendRequest("getBanner_xml.php", tarvo_detail::kBannerDocument.tag,
                std::string("&appId=") + ownPackage() + "&platform=" + kPlatform,
                &TARVO_AdvManager::onHttpRequestBannerCompleted);
}

void TARVO_AdvManager::onHttpRequestBannerCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (receiveAnswer(response, tarvo_detail::kBannerDocument) != Answer::Parsed)
        return;
    keepAnswerAsync(response, tarvo_detail::kBannerDocument, "listBannerRoot/check",
                    writablePath() + kBannerFile, DATACHECK_FILE_BANNER, [this](bool parsed, bool replaced) {
                        // The clicked and showed marks belong to the previous document's banner,
                        // so a new document starts without them.
                        if (replaced) {
                            store().setBoolForKey(BANNER_CLICKED, false);
                            store().setBoolForKey(BANNER_SHOWED, false);
                            store().flush();
                        }
                        // Runs for an unchanged document too, since the online path has not read
                        // the list before this point.
                        if (parsed)
                            loadBannerList();
                    });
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
        // For this app's own name, exclusive without discount is kept, and exclusive with discount
        // is dropped. For another app's name, a banner is kept unless it is exclusive, whether or
        // not it is a discount.
        const bool shown =
            namesThisApp ? banner->getExclusive() && !banner->getDiscount() : !banner->getExclusive();
        if (isMissingLink(banner->getLinkAndroid()) || banner->getFileName().empty() || !shown)
            continue;
        _listBanner.push_back(std::move(banner));
    }
    // A copy, so the current banner survives the next clearing of _listBanner. When no item is
    // kept, the earlier current banner stays.
    if (!_listBanner.empty())
        _currentBanner = std::make_unique<TARVO_Banner>(*_listBanner.front());
}

void TARVO_AdvManager::startUpdateBanner() {
    // A picture already in the cache needs no download, so this can be called repeatedly.
    if (_currentBanner && !bridge()->existCacheFile(_currentBanner->getFileName()) && isOnline()) {
        loadBannerImageAsync();
    }
}

void TARVO_AdvManager::loadBannerImageAsync() {
    if (!_currentBanner)
        return;
    // One picture is fetched, for the window's present orientation; both links share the single
    // file name.
    const std::vector<PictureJob> jobs = {
        {isLandscape() ? _currentBanner->getLinkImageLandscape() : _currentBanner->getLinkImagePortrait(),
         _currentBanner->getFileName()}};
    // Nothing is left to do on completion: startUpdateBanner looks for the file itself instead of
    // a loading flag.
    startWorker([jobs, cachePath = _cachePath] { downloadPictures(jobs, cachePath); }, [] {});
}
