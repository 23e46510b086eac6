#pragma once
// The facade through which the app asks the platform for services and device facts.
#include <cstdint>
#include <string>
#include <vector>

// This base answers without the platform: each platform call returns its default (false, 0, "" or the
// named text) and the analytics calls send nothing. A platform variant overrides the calls it serves.
class TARVO_Bridge {
public:
    // The process-wide bridge, created on first use.
    static TARVO_Bridge* sharedBridge();
    // Tests only: makes sharedBridge() answer with bridge (kept by the caller); null restores the default.
    static void setSharedBridgeForTesting(TARVO_Bridge* bridge);

    TARVO_Bridge() = default;
    TARVO_Bridge(const TARVO_Bridge&) = delete;
    TARVO_Bridge& operator=(const TARVO_Bridge&) = delete;
    virtual ~TARVO_Bridge() = default;

    // Opens a web page outside the app.
    virtual void openURL(const std::string& url);
    // Opens the maker's social page in its app, else in the browser.
    virtual void openFacebookUrlScheme(const std::string& appLink, const std::string& webLink);
    // Opens the store's review page of this app.
    virtual void openReviewsPage();
    // Opens the store page of the app with this store identifier.
    virtual void openStore(const std::string& storeIdentifier);
    // Opens the app's system settings.
    virtual void openSettings();
    // True when the app with this package identifier is installed.
    virtual bool isAppInstalled(const std::string& packageIdentifier);
    // 0 when offline, any other value when online.
    virtual int getConnectionStatus();
    // The app's version text; "1.0" when the platform cannot tell.
    virtual std::string getAppVersion();
    // The app's package identifier; the "bundle_identifier" setting when the platform cannot tell.
    virtual std::string getBundleIdentifier();
    // True when the user has answered the photo-library request; askNow asks when not yet answered.
    virtual bool isPhotoLibraryPermissionStatusDetermined(bool askNow);
    // True when saving to the photo library is allowed.
    virtual bool hasPhotoLibraryPermission();
    // Stores the picture (RGBA rows) in the photo library.
    virtual void takeScreenshot(const std::vector<uint8_t>& pixels, int width, int height);
    // Prints the picture (RGBA rows).
    virtual void printPaintImage(const std::vector<uint8_t>& pixels, int width, int height);
    // Reports a screen view to the analytics services.
    virtual void trackScreen(const std::string& screenName);
    // Reports an event to the analytics services.
    virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                            int value);
    // Switches the automatic collection of the second analytics service; the platform's answer.
    virtual bool setFirebaseAutoTracking(bool enabled);
    // Starts the second analytics service.
    virtual void initTrackingFirebase();
    // Starts the first analytics service with its API key.
    virtual void initTrackingAmplitude(const std::string& apiKey);
    // True once the first analytics service runs.
    virtual bool getIsAmplitudeInitialized();
    // Stores the A/B group as a user property.
    virtual void setFirebaseUserTestAB(int group);
    // Asks the platform to fetch the install attribution.
    virtual void requestAttributionData();
    // Sends the attribution data the platform keeps.
    virtual void sendPendingAttributionData();
    // The device's country code.
    virtual std::string getCountry();
    // The platform's API level.
    virtual int getAndroidVersion();

    // False: there is no in-app review dialog; callers show their own popup.
    virtual bool requestReview();
    // False: printing is not offered.
    virtual bool isPrintingAvailable();
    // -1: there is no video player.
    virtual int getVideoPlayerPlaybackStatus();
    // Does nothing: there is no video player.
    virtual void playVideo(const std::string& fileName);
    // True when writable folder + name can be opened for reading.
    virtual bool existFile(const std::string& name);
    // True when cache folder + name can be opened for reading.
    virtual bool existCacheFile(const std::string& name);
    // True when the name is found among the app's assets and reads as non-empty data.
    virtual bool existBundleFile(const std::string& name);
};
