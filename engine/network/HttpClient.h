#pragma once
// Asynchronous HTTP on curl's multi interface: transfers run on a thread of the client's own, and poll() calls
// back the finished ones on the caller's thread.
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace eng {

namespace detail {
class HttpTransfer;
}

// Every callback comes from inside poll(), on the thread that sends and polls (the main thread). The
// transfer thread touches only curl and the bytes it receives; when a transfer ends it wakes the main loop
// (MainThreadQueue::wakeMainLoop), so a loop with nothing else to do sleeps while answers are on their way.
// From send() until its callback has returned, the client retains the request and its target, so an owner
// that drops its last reference meanwhile is freed only after its callback. TLS peers are verified.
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
    // Calls back the requests that have finished; whether any had.
    bool poll();
    // Requests sent whose callbacks have not run yet.
    size_t getPendingCount() const;
    // Requests finished whose callbacks wait for the next poll().
    bool hasAnswers() const;

    // Limits for requests sent from now on: time to connect, and time for the whole transfer.
    void setConnectTimeout(std::chrono::milliseconds timeout) { _connectTimeout = timeout; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { _transferTimeout = timeout; }
    // The largest response body kept for requests sent from now on; a bigger one fails the request, with
    // no body, as soon as it passes the limit.
    void setMaxResponseBytes(size_t bytes) { _maxResponseBytes = bytes; }
    size_t getMaxResponseBytes() const { return _maxResponseBytes; }

private:
    using Transfers = std::vector<std::unique_ptr<detail::HttpTransfer>>;

    // The transfer thread: takes new transfers, moves them on and hands the finished ones over until stopped.
    void transferLoop();
    void collectFinishedTransfers(Transfers& ended);
    void handOver(std::unique_ptr<detail::HttpTransfer> transfer);

    void* _multi;  // CURLM*, kept out of this header; used by the transfer thread only (curl_multi_wakeup aside)
    std::thread _thread;
    mutable std::mutex _mutex;
    // Guarded by _mutex: sent and not yet taken by the thread; finished and not yet called back.
    Transfers _incoming;
    Transfers _finished;
    size_t _inFlight = 0;
    bool _stopping = false;
    // The transfer thread's own.
    Transfers _running;
    std::chrono::milliseconds _connectTimeout{10000};
    std::chrono::milliseconds _transferTimeout{60000};
    size_t _maxResponseBytes = size_t{16} << 20;
};

}  // namespace eng
