/*
 * Forwards the bridge's calls to static-style Java methods named in BaseMainActivityMethods,
 * through the _java helper. Commands use run(); questions use call(), whose first argument is the
 * base class's answer, the value for when the platform cannot tell. Analytics reports first pass
 * the gates inherited from the base, and the attribution calls check the connection or the stored
 * data before they go to Java.
 */
#include "TARVO/bridge/TARVO_BridgeANDROID.h"

#include <utility>

#include "TARVO/localisation/TARVO_Network.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/storage/KeyValueStore.h"
#include "jni/BaseMainActivityMethods.h"

namespace java = jni::BaseMainActivityMethods;

namespace {

// The last argument of the Java print call: no print options.
constexpr int kPrintOptions = 0;

}  // namespace

// The text names the Java class the helper works with; it is taken by value and moved, which saves
// a copy.
TARVO_BridgeANDROID::TARVO_BridgeANDROID(std::string utilityClass) : _java(std::move(utilityClass)) {}

void TARVO_BridgeANDROID::openURL(const std::string& url) { _java.run(java::kOpenURL, url); }

void TARVO_BridgeANDROID::openFacebookUrlScheme(const std::string& appLink, const std::string& webLink) {
    _java.run(java::kOpenFacebookUrlScheme, appLink, webLink);
}

void TARVO_BridgeANDROID::openReviewsPage() { _java.run(java::kOpenReviewsPage); }

void TARVO_BridgeANDROID::openStore(const std::string& storeIdentifier) { _java.run(java::kOpenStore, storeIdentifier); }

void TARVO_BridgeANDROID::openSettings() { _java.run(java::kOpenSettings); }

bool TARVO_BridgeANDROID::isAppInstalled(const std::string& packageIdentifier) {
    // The base is named explicitly: an unqualified call would come back to this override and
    // recurse without end.
    return _java.call(TARVO_Bridge::isAppInstalled(packageIdentifier), java::kIsAppInstalled, packageIdentifier);
}

int TARVO_BridgeANDROID::getConnectionStatus() {
    return _java.call(TARVO_Bridge::getConnectionStatus(), java::kGetConnectionStatus);
}

std::string TARVO_BridgeANDROID::getAppVersion() { return _java.call(TARVO_Bridge::getAppVersion(), java::kGetAppVersion); }

std::string TARVO_BridgeANDROID::getBundleIdentifier() {
    // Arguments are evaluated before the call, so the setting is read even when Java gives an
    // answer.
    return _java.call(TARVO_Bridge::getBundleIdentifier(), java::kGetBundleID);
}

bool TARVO_BridgeANDROID::isPhotoLibraryPermissionStatusDetermined(bool askNow) {
    // The base ignores askNow; it takes effect through the second use, as the argument for Java.
    return _java.call(TARVO_Bridge::isPhotoLibraryPermissionStatusDetermined(askNow),
                      java::kIsPhotoLibraryPermissionStatusDetermined, askNow);
}

bool TARVO_BridgeANDROID::hasPhotoLibraryPermission() {
    return _java.call(TARVO_Bridge::hasPhotoLibraryPermission(), java::kHasPhotoLibraryPermission);
}

void TARVO_BridgeANDROID::takeScreenshot(const std::vector<uint8_t>& pixels, int width, int height) {
    _java.run(java::kTakeScreenshot, pixels, width, height);
}

void TARVO_BridgeANDROID::printPaintImage(const std::vector<uint8_t>& pixels, int width, int height) {
    // The Java method takes one argument more than this one, filled with a fixed 0.
    _java.run(java::kPrintPaintImage, pixels, width, height, kPrintOptions);
}

void TARVO_BridgeANDROID::trackScreen(const std::string& screenName) {
    // Both checks are needed: with the first service on and the second off, isTrackingAllowed() is
    // still true, yet the screen must not be reported to the second.
    if (isTrackingAllowed() && isSecondServiceEnabled()) _java.run(java::kTrackScreenFirebase, screenName);
}

void TARVO_BridgeANDROID::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                     int value) {
    if (!isTrackingAllowed()) return;
    // Built once, after the gate, so both services receive the same texts and a blocked event
    // costs no lookups.
    const EventContext c = eventContext();
    // Asks whether the service runs, not whether its switch is on, because initTracking() can
    // start it for a campaign with the switch off. With the second switch on, such an event goes
    // to both services. The argument order below has to match the Java methods.
    if (getIsAmplitudeInitialized()) {
        _java.run(java::kTrackEventAmplitude, category, action, label, c.context, c.game, c.secondContext, c.testGroup,
                  value);
    }
    if (isSecondServiceEnabled()) {
        _java.run(java::kTrackEventFirebase, category, action, label, c.context, c.game, c.secondContext, c.testGroup,
                  value);
    }
}

bool TARVO_BridgeANDROID::setFirebaseAutoTracking(bool enabled) {
    return _java.call(TARVO_Bridge::setFirebaseAutoTracking(enabled), java::kSetFirebaseAutoTracking, enabled);
}

void TARVO_BridgeANDROID::initTrackingFirebase() { _java.run(java::kInitTrackingFirebase); }

void TARVO_BridgeANDROID::initTrackingAmplitude(const std::string& apiKey) {
    _java.run(java::kInitTrackingAmplitude, apiKey);
}

bool TARVO_BridgeANDROID::getIsAmplitudeInitialized() {
    return _java.call(TARVO_Bridge::getIsAmplitudeInitialized(), java::kGetIsAmplitudeInitialized);
}

void TARVO_BridgeANDROID::setFirebaseUserTestAB(int group) { _java.run(java::kSetFirebaseUserTestAB, group); }

void TARVO_BridgeANDROID::requestAttributionData() {
    // Offline the request is dropped, not queued, so a caller has to ask again later.
    if (TARVO_Network::sharedInstance()->checkConnection()) _java.run(java::kGetAttributionData);
}

void TARVO_BridgeANDROID::sendPendingAttributionData() {
    // startFirstService() calls this after every start, so an empty store ends here without a call
    // to Java.
    if (!eng::KeyValueStore::shared().getStringForKey(UDEF_PENDING_ATTRIBUTION_DATA, "").empty()) {
        _java.run(java::kSendPendingAttributionData);
    }
}

std::string TARVO_BridgeANDROID::getCountry() { return _java.call(TARVO_Bridge::getCountry(), java::kGetCountry); }

int TARVO_BridgeANDROID::getAndroidVersion() {
    // If the fallback 0 is returned, initTracking() leaves the first service off.
    return _java.call(TARVO_Bridge::getAndroidVersion(), java::kGetAndroidVersion);
}
