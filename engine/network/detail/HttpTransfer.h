#pragma once
// One request in flight on a curl easy handle, with everything curl writes into while it runs.
#include <curl/curl.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/network/HttpRequest.h"

namespace eng {
namespace detail {

struct HttpLimits {
    long connectMilliseconds;
    long transferMilliseconds;
    size_t maxBodyBytes;
};

class HttpTransfer {
public:
    // Snapshots the request (body and callback included) so later edits of it change nothing in flight.
    HttpTransfer(HttpRequest* request, const HttpLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // The easy handle to add to a multi handle; null when curl could not make one.
    CURL* handle() const { return _handle; }
    // Records how the transfer ended.
    void finish(CURLcode code) { _code = code; }
    // Builds the response and calls the request's callback with it.
    void deliver(HttpClient* client);

private:
    static size_t collectBody(char* data, size_t size, size_t count, void* transfer);
    static size_t collectHeader(char* data, size_t size, size_t count, void* transfer);
    void configure(const HttpLimits& limits);
    void configureMethod();

    RefPtr<HttpRequest> _request;
    RefPtr<Ref> _target;
    HttpResponseHandler _handler;
    std::string _body;
    curl_slist* _headerList = nullptr;
    CURL* _handle = nullptr;
    CURLcode _code = CURLE_FAILED_INIT;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
    size_t _maxBodyBytes;
    bool _bodyRefused = false;
    std::vector<char> _responseData;
    std::vector<std::string> _responseHeaders;
};

}  // namespace detail
}  // namespace eng
