#include "TARVO/localisation/TARVO_Network.h"

#include <curl/curl.h>

#include <new>
#include <string>

#include "engine/resources/Image.h"
#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/localisation/TARVO_OdsReader.h"

namespace {

constexpr long kStalledBelowBytesPerSecond = 1;

struct DownloadBuffer {
    std::string bytes;
    size_t maxBytes = 0;
};

bool grow(DownloadBuffer& buffer, const char* data, size_t length) {
    if (buffer.bytes.size() + length > buffer.maxBytes) return false;
    try {
        buffer.bytes.append(data, length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// A buffer that cannot grow is reported and ends the transfer: curl stops on a short count.
size_t writeMemoryCallback(char* data, size_t size, size_t count, void* userData) {
    const size_t length = size * count;
    if (!grow(*static_cast<DownloadBuffer*>(userData), data, length)) {
        TARVO_Bridge::sharedBridge()->trackEvent("Error", "TARVO_Network", "WriteMemoryCallback NULL", 0);
        return 0;
    }
    return length;
}

// The whole body at url; empty when the transfer failed in any way.
std::string download(const char* url, const TARVO_Network::Limits& limits) {
    DownloadBuffer buffer;
    buffer.maxBytes = limits.maxBytes;
    curl_global_init(CURL_GLOBAL_ALL);
    CURL* handle = curl_easy_init();
    if (handle != nullptr) {
        curl_easy_setopt(handle, CURLOPT_URL, url);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeMemoryCallback);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &buffer);
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "libcurl-agent/1.0");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeout.count()));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, kStalledBelowBytesPerSecond);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallTimeout.count()));
        if (curl_easy_perform(handle) != CURLE_OK) buffer.bytes.clear();
        curl_easy_cleanup(handle);
    }
    curl_global_cleanup();
    return std::move(buffer.bytes);
}

}  // namespace

TARVO_Network* TARVO_Network::sharedInstance() {
    static TARVO_Network* const network = new TARVO_Network();
    return network;
}

bool TARVO_Network::checkConnection() { return TARVO_Bridge::sharedBridge()->getConnectionStatus() != 0; }

eng::Image* TARVO_Network::loadImageFromURL(const char* url) {
    const std::string bytes = download(url, _limits);
    auto* image = new eng::Image();
    image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return image;
}

TARVO_OdsReader* TARVO_Network::loadFileODSFromURL(const char* url) {
    const std::string bytes = download(url, _limits);
    return new TARVO_OdsReader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
