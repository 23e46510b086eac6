/*
 * Fetches a body with curl into a capped memory buffer, then hands it to the image decoder or the
 * spreadsheet reader. Both loaders go through download(), which answers every failed transfer with
 * an empty string, so the caller still gets an object, only without content. The work stays on the
 * calling thread, apart from the event for a buffer that cannot grow, which is posted to the
 * main-thread queue.
 */
#include "TARVO/localisation/TARVO_Network.h"

#include <curl/curl.h>

#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "engine/network/NetworkSwitch.h"
#include "engine/resources/Image.h"
#include "engine/resources/PictureSize.h"
#include "engine/time/MainThreadQueue.h"

namespace {

constexpr long kStalledBelowBytesPerSecond = 1;

struct DownloadBuffer {
    std::string bytes;
    size_t maxBytes = 0;
};

bool grow(DownloadBuffer& buffer, const char* data, size_t length) {
    // The buffer never holds more than maxBytes, so the subtraction cannot wrap, whereas adding
    // length to the size might. With a limit of 100 and 90 bytes held, 10 more fit and 11 are
    // refused.
    if (length > buffer.maxBytes - buffer.bytes.size())
        return false;
    // The caller is curl's C code, which an exception must not cross, so running out of memory
    // becomes a plain false.
    try {
        buffer.bytes.append(data, length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// A buffer that cannot grow ends the transfer (curl stops on a short count); the main thread reports it.
size_t writeMemoryCallback(char* data, size_t size, size_t count, void* userData) {
    const size_t length = size * count;
    if (!grow(*static_cast<DownloadBuffer*>(userData), data, length)) {
        eng::MainThreadQueue::shared().post([] {
            TARVO_Bridge::sharedBridge()->trackEvent("Error", "TARVO_Network", "WriteMemoryCallback NULL", 0);
        });
        return 0;
    }
    return length;
}

// curl's global set-up is not safe to run on several threads at once.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// curl reports CURLE_OK for an error page such as a 404 too, hence the check of the status.
// Redirects are not followed unless curl is told to, so a 3xx answer also counts as failed.
bool succeeded(CURL* handle, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return code == CURLE_OK && status >= 200 && status < 300;
}

// The whole body at url; empty when the transfer failed in any way.
std::string download(const char* url, const TARVO_Network::Limits& limits) {
    if (eng::NetworkSwitch::isOffline())
        return {};
    DownloadBuffer buffer;
    buffer.maxBytes = limits.maxBytes;
    initialiseCurlOnce();
    CURL* handle = curl_easy_init();
    if (handle == nullptr)
        return {};
    curl_easy_setopt(handle, CURLOPT_URL, url);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeMemoryCallback);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &buffer);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "libcurl-agent/1.0");
    // Keeps curl from using signals for its timeouts, which would be unsuitable on worker threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeout.count()));
    // Works together with CURLOPT_LOW_SPEED_TIME: the transfer ends once it has stayed below this
    // speed for the whole stall timeout.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStalledBelowBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(limits.deadline.count()));
    const CURLcode code = curl_easy_perform(handle);
    // The status is read from the handle, so this must come before the cleanup. Clearing drops a
    // body that broke off halfway.
    if (!succeeded(handle, code))
        buffer.bytes.clear();
    curl_easy_cleanup(handle);
    return std::move(buffer.bytes);
}

bool fitsThePixelLimit(uint64_t width, uint64_t height, uint64_t maxPixels) {
    // In 64 bits the product of two 32-bit sides cannot wrap. Under the default limit 4096 x 4096
    // just fits and 4097 x 4096 does not.
    return width * height <= maxPixels;
}

bool declaresFittingSize(const std::string& bytes, uint64_t maxPixels) {
    const auto size =
        eng::PictureSize::declaredBy(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return size && fitsThePixelLimit(size->width, size->height, maxPixels);
}

}  // namespace

TARVO_Network* TARVO_Network::sharedInstance() {
    static TARVO_Network* const network = new TARVO_Network();
    return network;
}

bool TARVO_Network::checkConnection() {
    return !eng::NetworkSwitch::isOffline() && TARVO_Bridge::sharedBridge()->getConnectionStatus() != 0;
}

eng::Image* TARVO_Network::loadImageFromURL(const char* url) {
    // Created outside the try block so that the handler can release it and return a fresh, empty
    // image.
    auto* image = new eng::Image();
    try {
        const std::string bytes = download(url, _limits);
        // The decoded picture is measured again: only what was decoded is sure to be what is kept.
        if (declaresFittingSize(bytes, _limits.maxPixels) &&
            image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) &&
            !fitsThePixelLimit(static_cast<uint64_t>(image->getWidth()),
                               static_cast<uint64_t>(image->getHeight()), _limits.maxPixels)) {
            image->release();
            image = new eng::Image();
        }
    } catch (const std::bad_alloc&) {
        image->release();
        image = new eng::Image();
    }
    return image;
}

// The reader unpacks a zipped spreadsheet, once and within the limit.
TARVO_OdsReader* TARVO_Network::loadFileODSFromURL(const char* url) {
    try {
        const std::string bytes = download(url, _limits);
        OdsBounds bounds;
        bounds.maxContentBytes = _limits.maxUnpackedBytes;
        // The reader copies the content it needs while it is constructed, so the downloaded bytes
        // may go when this function returns.
        return new TARVO_OdsReader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), bounds);
    } catch (const std::bad_alloc&) {
        return new TARVO_OdsReader(nullptr, 0);
    }
}
