/*
 * Short accessors to the shared services, plus the loop that fetches pictures into the cache
 * folder.
 */
#include "TARVO/engagement/detail/AdvManagerServices.h"

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/detail/CacheFiles.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_Network.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/storage/KeyValueStore.h"

namespace tarvo_detail {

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
std::string writablePath() {
    return eng::FileUtils::getInstance()->getWritablePath();
}

// Works through the jobs one after the other, each download finishing before the next begins. A
// picture that could not be saved does not stop the rest.
void downloadPictures(const std::vector<PictureJob>& jobs, const std::string& cachePath) {
    for (const PictureJob& job : jobs) {
        eng::Image* image = TARVO_Network::sharedInstance()->loadImageFromURL(job.link.c_str());
        tarvo_detail::savePictureAtomically(*image, cachePath, job.fileName);
        // The loaded image is owned here and released once saved, so no more than one picture of
        // the list is held in memory at a time.
        image->release();
    }
}

}  // namespace tarvo_detail
