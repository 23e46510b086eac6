/*
 * Answers the app's platform questions with fixed defaults and does nothing for the commands, so
 * code can run where no platform stands behind it. Callers go through sharedBridge(), which
 * prefers a bridge set by a test over the built-in one. The package identifier comes from the
 * settings, and the three file checks do real work on the writable folder, the cache folder and
 * the assets.
 */
#include "TARVO/TARVO_Bridge.h"

#include <fstream>
#include <memory>

#include "TARVO/TARVO_Settings.h"
#include "TARVO/detail/AssetFiles.h"

namespace {

// Not owned: whoever sets it keeps the object alive and passes null before destroying it.
TARVO_Bridge* bridgeForTesting = nullptr;

// The test is opening, not existence, so a file that is there but can't be read counts as missing.
// The temporary stream closes at once.
bool canOpenForReading(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

}  // namespace

TARVO_Bridge* TARVO_Bridge::sharedBridge() {
    // Built on the first call, even when a test bridge is then returned, and destroyed at normal
    // process exit.
    static const std::unique_ptr<TARVO_Bridge> bridge = std::make_unique<TARVO_Bridge>();
    return bridgeForTesting != nullptr ? bridgeForTesting : bridge.get();
}

void TARVO_Bridge::setSharedBridgeForTesting(TARVO_Bridge* bridge) { bridgeForTesting = bridge; }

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
int TARVO_Bridge::getAndroidVersion() { return 0; }

bool TARVO_Bridge::requestReview() { return false; }
bool TARVO_Bridge::isPrintingAvailable() { return false; }
int TARVO_Bridge::getVideoPlayerPlaybackStatus() { return -1; }
void TARVO_Bridge::playVideo(const std::string&) {}

bool TARVO_Bridge::existFile(const std::string& name) {
    // Folder and name are joined as they are: "/w" and "a.txt" would give "/wa.txt", so the
    // separator must come from one of them.
    return canOpenForReading(tarvo_detail::writablePath() + name);
}

bool TARVO_Bridge::existCacheFile(const std::string& name) {
    return canOpenForReading(tarvo_detail::cachePath() + name);
}

// An empty asset counts as absent, since the check looks at the content read.
bool TARVO_Bridge::existBundleFile(const std::string& name) { return !tarvo_detail::readAssetFile(name).empty(); }
