#pragma once
// The facade through which the app asks the platform for services and device facts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selector.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

// This base answers without the platform: each platform call returns its default (false, 0, "" or the
// named text) and the analytics calls send nothing. A platform variant overrides the calls it serves.
// The answers of the platform (setResponse), the analytics start and its gating are the same for every
// variant and live here.
class TARVO_Bridge : public eng::Ref {
public:
    // The numbers of the game being played, which travel with every analytics event.
    struct GameNumbers {
        int game = 0;
        int players = 0;
        int level = 0;
        int key = 0;
    };

    // The process-wide bridge, the Java side's (TARVO_BridgeANDROID), created on first use and never freed.
    static TARVO_Bridge* sharedBridge();
    // Tests only: makes sharedBridge() answer with bridge (kept by the caller); null restores the default.
    static void setSharedBridgeForTesting(TARVO_Bridge* bridge);
    // Where the analytics events take the game numbers from; none set gives an empty game text.
    static void setGameNumbersSource(std::function<GameNumbers()> source);
    // The game numbers as the events carry them, "game_players_level_key"; empty without a source.
    static std::string getGameText();

    TARVO_Bridge() = default;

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

    // Callbacks of the platform's answers (setResponse), each called with a null sender.
    void setSelectorVideoInterrupted(eng::Ref* target, eng::SelectorFunction function);
    void setSelectorVideoTouched(eng::Ref* target, eng::SelectorFunction function);
    void setSelectorImageOnMainViewClicked(eng::Ref* target, eng::SelectorFunction function);
    void setSelectorOnOrientationChanged(eng::Ref* target, eng::SelectorFunction function);
    // An answer of the platform: video (5), photo-library permission (6, posted as "NOTIFY_ResponseMessage")
    // or main view (8); any other type or status is ignored.
    void setResponse(int type, int status);

    // Starts the analytics services the configuration and the user allow (after each configuration answer).
    void initTracking();
    // The answer of the analytics-id script: an error turns the first service off, a user id starts it.
    void onAmplitudeUserIdSet(eng::HttpClient* client, eng::HttpResponse* response);

protected:
    // False when the user or the remote configuration has turned every analytics report off.
    static bool isTrackingAllowed();
    // The remote configuration's switches of the two analytics services.
    static bool isFirstServiceEnabled();
    static bool isSecondServiceEnabled();

    // The texts that travel with every event after its label, in order.
    struct EventContext {
        std::string context;  // whole days since the install
        std::string game;     // the game numbers, "game_players_level_key"
        std::string secondContext;  // the app version
        std::string testGroup;      // "GROUP_TEST_AB"
    };
    EventContext eventContext();

private:
    void startFirstService();
    void requestAmplitudeUserId();

    eng::Selector _videoInterrupted;
    eng::Selector _videoTouched;
    eng::Selector _imageOnMainViewClicked;
    eng::Selector _orientationChanged;
    bool _amplitudeUserIdRequested = false;
};
