/*
 * Runs HTTP transfers on one background thread and returns their results to the polling thread.
 * send() queues a transfer in _incoming, transferLoop() moves it to _running and drives it with
 * curl, and handOver() puts it in _finished for poll() to deliver. _mutex guards both queues, the
 * in-flight count and the stop flag. A request that fails inside send() goes straight to
 * _finished, so its callback still waits for poll().
 */
#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/network/NetworkSwitch.h"
#include "engine/network/detail/HttpTransfer.h"
#include "engine/time/MainThreadQueue.h"

namespace eng {
namespace {

// curl's global set-up is not thread-safe; blocking downloads on worker threads rely on it being done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The longest the transfer thread waits for its sockets; curl's own timers shorten it.
constexpr int kLongestWaitMs = 1000;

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
    if (_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        curl_multi_wakeup(_multi);
        // Only after the join may this thread touch _running; handles must leave the multi handle
        // before their transfers are destroyed.
        _thread.join();
    }
    for (const auto& transfer : _running) curl_multi_remove_handle(_multi, transfer->handle());
    _running.clear();
    _incoming.clear();
    _finished.clear();
    curl_multi_cleanup(_multi);
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto transfer = std::make_unique<detail::HttpTransfer>(
        request, detail::HttpLimits{static_cast<long>(_connectTimeout.count()),
                                    static_cast<long>(_transferTimeout.count()), _maxResponseBytes});
    std::lock_guard<std::mutex> lock(_mutex);
    if (NetworkSwitch::isOffline()) {
        // Offline, a request fails as on a machine without a connection, and nothing goes out.
        transfer->finish(CURLE_COULDNT_CONNECT);
        _finished.push_back(std::move(transfer));
        return;
    }
    if (!_multi || !transfer->handle()) {
        transfer->finish(CURLE_FAILED_INIT);
        _finished.push_back(std::move(transfer));
        return;
    }
    _incoming.push_back(std::move(transfer));
    ++_inFlight;
    // The thread starts with the first queued transfer and finds it once send() releases the lock,
    // so only later sends need a wakeup.
    if (!_thread.joinable()) {
        _thread = std::thread([this] { transferLoop(); });
    } else {
        curl_multi_wakeup(_multi);
    }
}

bool HttpClient::poll() {
    // Callbacks may send new requests or poll again: work on a batch of our own.
    Transfers ready;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ready.swap(_finished);
    }
    // The lock is released by now, so a callback can call send(), which takes the same
    // non-recursive mutex.
    for (const auto& transfer : ready) transfer->deliver(this);
    return !ready.empty();
}

size_t HttpClient::getPendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // _inFlight covers queued and running transfers: with two of those and one finished, the count
    // is 3.
    return _inFlight + _finished.size();
}

bool HttpClient::hasAnswers() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return !_finished.empty();
}

void HttpClient::transferLoop() {
    for (;;) {
        Transfers arrived;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) return;
            arrived.swap(_incoming);
        }
        for (auto& transfer : arrived) {
            if (curl_multi_add_handle(_multi, transfer->handle()) == CURLM_OK) {
                _running.push_back(std::move(transfer));
            } else {
                transfer->finish(CURLE_FAILED_INIT);
                handOver(std::move(transfer));
            }
        }
        int stillRunning = 0;
        curl_multi_perform(_multi, &stillRunning);
        Transfers ended;
        collectFinishedTransfers(ended);
        for (auto& transfer : ended) handOver(std::move(transfer));
        // A wakeup sent before this call still ends the wait at once, so a transfer queued since
        // the swap above isn't held up.
        curl_multi_poll(_multi, nullptr, 0, kLongestWaitMs, nullptr);
    }
}

void HttpClient::collectFinishedTransfers(Transfers& ended) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and result are copied first because removing the handle invalidates the message.
        CURL* handle = message->easy_handle;
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(_multi, handle);
        auto found = std::find_if(_running.begin(), _running.end(),
                                  [handle](const auto& transfer) { return transfer->handle() == handle; });
        if (found == _running.end()) continue;
        (*found)->finish(code);
        ended.push_back(std::move(*found));
        _running.erase(found);
    }
}

void HttpClient::handOver(std::unique_ptr<detail::HttpTransfer> transfer) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Both changes share one lock, so getPendingCount() neither misses the transfer nor counts
        // it twice.
        _finished.push_back(std::move(transfer));
        --_inFlight;
    }
    MainThreadQueue::shared().wakeMainLoop();
}

}  // namespace eng
