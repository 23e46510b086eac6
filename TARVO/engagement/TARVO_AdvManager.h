#pragma once
// Talks to the maker's data server: the remote configuration, the house ads, the promotion banners and the
// store document, each cached with its version, and the pictures they name.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TARVO/engagement/TARVO_Adv.h"
#include "TARVO/engagement/TARVO_Banner.h"
#include "engine/base/Ref.h"

namespace eng {
class HttpClient;
class HttpResponse;
class Sprite;
}  // namespace eng
namespace pugi {
class xml_node;
}  // namespace pugi
namespace tarvo_detail {
struct DocumentKind;
}  // namespace tarvo_detail

// Every call runs on the main thread. The picture and spreadsheet downloads, and the reading of every
// document received, run on detached workers that touch nothing of the main thread's: each builds its result and hands it over through the main-thread
// queue, where the result is applied and the worker's loading flag cleared. Failures are reported as
// analytics events of category "Error"; the cached documents stay in use.
class TARVO_AdvManager : public eng::Ref {
public:
    // The one instance, created on first use and never released.
    static TARVO_AdvManager* sharedInstance();
    // True for the links from the server that may be opened: http(s) and store addresses.
    static bool isOpenableLink(const std::string& link);
    // Tests only: makes sharedInstance() answer manager (kept by the caller); null restores the default.
    static void setSharedInstanceForTesting(TARVO_AdvManager* manager);

    // Takes the cache path, the server address and the analytics switches as they are now.
    TARVO_AdvManager();
    ~TARVO_AdvManager() override;

    // The launch loads (and the day-old refresh on return to the foreground).
    void loadTARVO_Config();
    void loadTARVO_Adv();
    // Called at the end of a successful configuration answer.
    void loadTARVO_Banner();
    void loadTARVO_Store();
    // Rebuild the lists from the cached files.
    void loadAdvList();
    void loadBannerList();

    void onHttpRequestConfigCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onHttpRequestAdvCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onHttpRequestBannerCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void onHttpRequestStoreCompleted(eng::HttpClient* client, eng::HttpResponse* response);

    void loadAdvImagesAsync();
    void loadStoreImagesAsync();
    void loadBannerImageAsync();
    void loadOnlineLocalizedAsync();

    // Every page's init: fetch the current banner's picture while it is missing; check the store's pictures.
    void startUpdateBanner();
    bool checkStoreImagesAndSetUDEF();
    // The main menu's ad: true when every ad picture is cached; each loadCurrentAdvImage shows the next ad
    // (autoreleased sprite; the placeholder picture while the ads are not ready) and stores its link. The
    // sprite shows the picture at its own size, decoded for drawnScale times that (window pixels a picture
    // pixel) and counted in the downloaded pictures' budget.
    bool checkAdvImagesAndSetUDEF();
    eng::Sprite* loadCurrentAdvImage(float drawnScale = 1);
    // Decodes on a worker the picture the next loadCurrentAdvImage will show, so that it then takes no frame.
    void readCurrentAdvImageAhead(float drawnScale);

    const std::vector<std::unique_ptr<TARVO_Adv>>& getListAdv() const { return _listAdv; }
    const std::vector<std::unique_ptr<TARVO_Banner>>& getListBanner() const { return _listBanner; }
    // The banner the popup scheduler shows; null until a banner list was read. It outlives list rebuilds.
    TARVO_Banner* getCurrentBanner() const { return _currentBanner.get(); }
    // Full path of the cached store document, set when its pictures are fetched.
    const std::string& getStoreFilename() const { return _storeFilename; }
    const std::string& getCachePath() const { return _cachePath; }
    bool getIsLoadingStoreData() const { return _loadingStoreData; }
    bool getIsLoadingAdvData() const { return _loadingAdvData; }
    int getConfigCode() const { return _configCode; }
    int getConfigValue() const { return _configValue; }
    int getConfigSequenceCount() const { return _configSequenceCount; }
    int getConfigDebugMode() const { return _configDebugMode; }
    bool getConfigTrackAmplitudeEnabled() const { return _trackAmplitudeEnabled; }
    void setConfigTrackAmplitudeEnabled(bool enabled) { _trackAmplitudeEnabled = enabled; }
    bool getConfigTrackFirebaseEnabled() const { return _trackFirebaseEnabled; }

    // The server's base address (ends with "/"); the "server_url" setting by default.
    void setServerAddress(const std::string& address);
    // Workers started and not yet handed back (tests wait for none).
    int getRunningWorkerCount() const { return _runningWorkers; }

private:
    void sendRequest(const std::string& script, const std::string& tag, const std::string& bodyAfterLanguage,
                     void (TARVO_AdvManager::*handler)(eng::HttpClient*, eng::HttpResponse*));
    void applyConfiguration(const pugi::xml_node& root);
    // Reads a received document on a worker, which replaces the cache file at path when the document is
    // newer; back on the main thread the outcome is reported and its version stored, then then(parsed,
    // replaced) runs.
    void keepAnswerAsync(eng::HttpResponse* response, const tarvo_detail::DocumentKind& kind,
                         const char* checkPath, const std::string& path, const char* versionKey,
                         std::function<void(bool parsed, bool replaced)> then);
    void readSavedOnlineStringsAsync();
    // Runs work on a detached worker, then apply on the main thread (also when work failed).
    void startWorker(std::function<void()> work, std::function<void()> apply);
    // The ad the next loadCurrentAdvImage shows; -1 while the ads are not ready.
    int nextAdvIndex();
    void sampleAnalyticsShare(int value, const char* volumeKey, const char* enabledKey, bool& enabled);

    std::vector<std::unique_ptr<TARVO_Adv>> _listAdv;
    std::vector<std::unique_ptr<TARVO_Banner>> _listBanner;
    std::unique_ptr<TARVO_Banner> _currentBanner;
    std::string _storeFilename;
    std::string _cachePath;
    std::string _serverAddress;
    std::atomic<bool> _loadingStoreData{false};
    std::atomic<bool> _loadingAdvData{false};
    int _configCode = 0;
    int _configValue = 5;
    int _configSequenceCount = 2;
    int _configDebugMode = 0;
    bool _trackAmplitudeEnabled;
    bool _trackFirebaseEnabled;
    int _runningWorkers = 0;
    // Spreadsheets downloaded and applied so far: a saved one read meanwhile is older.
    unsigned _onlineStringsDownloads = 0;
    // Cleared when the manager goes, so hand-overs that arrive later are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
