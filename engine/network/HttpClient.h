#pragma once
// Asynchronous HTTP on curl's multi interface, moved forward by poll() from the frame loop.
#include <chrono>
#include <memory>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace eng {

namespace detail {
class HttpTransfer;
}

// Nothing runs on another thread: every callback comes from inside poll(), on the caller's thread.
// From send() until its callback has returned, the client retains the request and its target, so an
// owner that drops its last reference meanwhile is freed only after its callback. TLS peers are verified.
class HttpClient {
public:
    // The process-wide client the director polls once per frame; it lives until the process ends.
    static HttpClient& shared();

    HttpClient();
    // Drops unfinished requests without calling them back.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; its callback runs in a later poll(), never inside send().
    void send(HttpRequest* request);
    // Moves every transfer forward without blocking and calls back those that have finished; whether any was.
    bool poll();
    // Requests sent whose callbacks have not run yet.
    size_t getPendingCount() const { return _running.size() + _finished.size(); }

    // Limits for requests sent from now on: time to connect, and time for the whole transfer.
    void setConnectTimeout(std::chrono::milliseconds timeout) { _connectTimeout = timeout; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { _transferTimeout = timeout; }
    // The largest response body kept for requests sent from now on; a bigger one fails the request, with
    // no body, as soon as it passes the limit.
    void setMaxResponseBytes(size_t bytes) { _maxResponseBytes = bytes; }
    size_t getMaxResponseBytes() const { return _maxResponseBytes; }

private:
    void collectFinishedTransfers();

    void* _multi;  // CURLM*, kept out of this header
    std::vector<std::unique_ptr<detail::HttpTransfer>> _running;
    std::vector<std::unique_ptr<detail::HttpTransfer>> _finished;
    std::chrono::milliseconds _connectTimeout{10000};
    std::chrono::milliseconds _transferTimeout{60000};
    size_t _maxResponseBytes = size_t{16} << 20;
};

}  // namespace eng
