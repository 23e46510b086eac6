#pragma once
// The platform bridge of the Java side: each platform call is a static method of the Java utility class.
#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "jni/BaseMainActivityMethods.h"
#include "jni/JavaClass.h"

// A call that cannot reach Java (no VM, no class or method, an exception) answers the base's default.
class TARVO_BridgeANDROID : public TARVO_Bridge {
public:
    // utilityClass is the Java class called; tests name a missing or empty one.
    explicit TARVO_BridgeANDROID(std::string utilityClass = jni::BaseMainActivityMethods::kClassName);

    void openURL(const std::string& url) override;
    void openFacebookUrlScheme(const std::string& appLink, const std::string& webLink) override;
    void openReviewsPage() override;
    void openStore(const std::string& storeIdentifier) override;
    void openSettings() override;
    bool isAppInstalled(const std::string& packageIdentifier) override;
    int getConnectionStatus() override;
    std::string getAppVersion() override;
    std::string getBundleIdentifier() override;
    bool isPhotoLibraryPermissionStatusDetermined(bool askNow) override;
    bool hasPhotoLibraryPermission() override;
    void takeScreenshot(const std::vector<uint8_t>& pixels, int width, int height) override;
    void printPaintImage(const std::vector<uint8_t>& pixels, int width, int height) override;
    // Sent to the second service only, when it is enabled and tracking is allowed.
    void trackScreen(const std::string& screenName) override;
    // Sent, with the context texts, to the first service when it runs and to the second when it is enabled.
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    int value) override;
    bool setFirebaseAutoTracking(bool enabled) override;
    void initTrackingFirebase() override;
    void initTrackingAmplitude(const std::string& apiKey) override;
    bool getIsAmplitudeInitialized() override;
    void setFirebaseUserTestAB(int group) override;
    // Only while online.
    void requestAttributionData() override;
    // Only while "UDEF_PENDING_ATTRIBUTION_DATA" holds data.
    void sendPendingAttributionData() override;
    std::string getCountry() override;
    int getAndroidVersion() override;

private:
    jni::JavaClass _java;
};
