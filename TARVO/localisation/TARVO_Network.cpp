#include "TARVO/localisation/TARVO_Network.h"

#include <curl/curl.h>

#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "TARVO/localisation/detail/PictureSize.h"
#include "engine/network/NetworkSwitch.h"
#include "engine/resources/Image.h"
#include "engine/resources/ZipReader.h"
#include "engine/time/MainThreadQueue.h"

namespace {

constexpr long kStalledBelowBytesPerSecond = 1;
constexpr char kSpreadsheetContent[] = "content.xml";

struct DownloadBuffer {
    std::string bytes;
    size_t maxBytes = 0;
};

bool grow(DownloadBuffer& buffer, const char* data, size_t length) {
    if (length > buffer.maxBytes - buffer.bytes.size())
        return false;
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
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStalledBelowBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(limits.deadline.count()));
    const CURLcode code = curl_easy_perform(handle);
    if (!succeeded(handle, code))
        buffer.bytes.clear();
    curl_easy_cleanup(handle);
    return std::move(buffer.bytes);
}

bool isZipArchive(const std::string& bytes) {
    return bytes.rfind("PK", 0) == 0;
}

bool fitsThePixelLimit(const std::string& bytes, uint64_t maxPixels) {
    const auto size =
        tarvo_detail::declaredPictureSize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return size && uint64_t{size->width} * size->height <= maxPixels;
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
    auto* image = new eng::Image();
    try {
        const std::string bytes = download(url, _limits);
        if (fitsThePixelLimit(bytes, _limits.maxPixels)) {
            image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        }
    } catch (const std::bad_alloc&) {
        image->release();
        image = new eng::Image();
    }
    return image;
}

// A zipped spreadsheet is unpacked here, within its limit; the reader takes the bare content.
TARVO_OdsReader* TARVO_Network::loadFileODSFromURL(const char* url) {
    std::string bytes;
    try {
        bytes = download(url, _limits);
        if (isZipArchive(bytes)) {
            const std::vector<uint8_t> content = eng::ZipReader::readEntryFromMemory(
                reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), kSpreadsheetContent,
                _limits.maxUnpackedBytes);
            bytes.assign(content.begin(), content.end());
        }
        return new TARVO_OdsReader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    } catch (const std::bad_alloc&) {
        return new TARVO_OdsReader(nullptr, 0);
    }
}
