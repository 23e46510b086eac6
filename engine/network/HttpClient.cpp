#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/network/NetworkSwitch.h"
#include "engine/network/detail/HttpTransfer.h"

namespace eng {
namespace {

// curl's global set-up is not thread-safe; blocking downloads on worker threads rely on it being done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient* client = new HttpClient();  // never destroyed: callbacks may target other singletons
    return *client;
}

HttpClient::HttpClient() {
    initialiseCurlOnce();
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (const auto& transfer : _running) curl_multi_remove_handle(_multi, transfer->handle());
    _running.clear();
    _finished.clear();
    curl_multi_cleanup(_multi);
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto transfer = std::make_unique<detail::HttpTransfer>(
        request, detail::HttpLimits{static_cast<long>(_connectTimeout.count()),
                                    static_cast<long>(_transferTimeout.count()), _maxResponseBytes});
    if (NetworkSwitch::isOffline()) {
        // Offline, a request fails as on a machine without a connection, and nothing goes out.
        transfer->finish(CURLE_COULDNT_CONNECT);
        _finished.push_back(std::move(transfer));
    } else if (_multi && transfer->handle() && curl_multi_add_handle(_multi, transfer->handle()) == CURLM_OK) {
        _running.push_back(std::move(transfer));
    } else {
        transfer->finish(CURLE_FAILED_INIT);
        _finished.push_back(std::move(transfer));
    }
}

bool HttpClient::poll() {
    if (!_running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        collectFinishedTransfers();
    }
    // Callbacks may send new requests or poll again: work on a batch of our own.
    std::vector<std::unique_ptr<detail::HttpTransfer>> ready;
    ready.swap(_finished);
    for (const auto& transfer : ready) transfer->deliver(this);
    return !ready.empty();
}

void HttpClient::collectFinishedTransfers() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* handle = message->easy_handle;
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(_multi, handle);
        auto found = std::find_if(_running.begin(), _running.end(),
                                  [handle](const auto& transfer) { return transfer->handle() == handle; });
        if (found == _running.end()) continue;
        (*found)->finish(code);
        _finished.push_back(std::move(*found));
        _running.erase(found);
    }
}

}  // namespace eng
