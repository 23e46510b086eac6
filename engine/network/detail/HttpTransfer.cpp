/*
 * Carries one request through curl, from set-up to callback. The constructor copies what must stay
 * fixed and configures the easy handle; curl then calls the two static collectors, which find
 * their transfer through the pointer set as write and header data. Since curl holds pointers into
 * this object, it must stay at one address until its handle is cleaned up. finish() must record
 * the outcome before deliver() turns it into a response.
 */
#include "engine/network/detail/HttpTransfer.h"

#include <new>
#include <string>
#include <utility>

#include "engine/network/HttpResponse.h"

namespace eng {
namespace detail {

HttpTransfer::HttpTransfer(HttpRequest* request, const HttpLimits& limits)
    : _request(request),
      _target(request->getTarget()),
      _handler(request->getHandler()),
      _body(request->getRequestData().begin(), request->getRequestData().end()),
      _handle(curl_easy_init()),
      _maxBodyBytes(limits.maxBodyBytes) {
    if (!_handle) return;
    for (const std::string& line : request->getHeaders()) {
        // Append returns null on failure and leaves the old list intact, so the result is checked
        // before _headerList is replaced.
        curl_slist* extended = curl_slist_append(_headerList, line.c_str());
        if (!extended) {
            // Nulling the handle makes HttpClient::send report a failed start and keeps the
            // destructor from cleaning it up twice.
            curl_easy_cleanup(std::exchange(_handle, nullptr));
            return;
        }
        _headerList = extended;
    }
    configure(limits);
}

HttpTransfer::~HttpTransfer() {
    // The handle still refers to the header list, so it goes first; freeing a null list does
    // nothing.
    if (_handle) curl_easy_cleanup(_handle);
    curl_slist_free_all(_headerList);
}

void HttpTransfer::configure(const HttpLimits& limits) {
    curl_easy_setopt(_handle, CURLOPT_URL, _request->getUrl().c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headerList);
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::collectBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &HttpTransfer::collectHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectMilliseconds);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, limits.transferMilliseconds);
    // Keeps curl from using signals for timeouts, which would be unsafe in a program with several
    // threads.
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    configureMethod();
}

// POSTFIELDS always gets a valid pointer: with none, curl would read the body from standard input.
void HttpTransfer::configureMethod() {
    const HttpRequest::Type type = _request->getRequestType();
    if (type == HttpRequest::Type::Get) {
        curl_easy_setopt(_handle, CURLOPT_HTTPGET, 1L);
        return;
    }
    // Replaces only the verb; the body still travels through the POST fields set below.
    if (type == HttpRequest::Type::Put) curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, "PUT");
    if (type == HttpRequest::Type::Delete) curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, "DELETE");
    if (type != HttpRequest::Type::Delete || !_body.empty()) {
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
        // curl does not copy these bytes, which is why the body lives in _body for as long as the
        // handle.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _body.c_str());
    }
}

// A body past the limit, or one memory cannot hold, ends the transfer: curl stops on a short count.
size_t HttpTransfer::collectBody(char* data, size_t size, size_t count, void* transferPointer) {
    auto* transfer = static_cast<HttpTransfer*>(transferPointer);
    const size_t length = size * count;
    // The stored size never passes the limit, so the subtraction cannot wrap. With a limit of 10
    // and 8 bytes held, a block of 3 exceeds the remaining 2 and is refused whole.
    if (length > transfer->_maxBodyBytes - transfer->_responseData.size()) {
        transfer->_bodyRefused = true;
        return 0;
    }
    try {
        transfer->_responseData.insert(transfer->_responseData.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        transfer->_bodyRefused = true;
        return 0;
    }
    return length;
}

// Keeps the header lines of the last answer only (an interim "100 Continue" has its own status line).
size_t HttpTransfer::collectHeader(char* data, size_t size, size_t count, void* transfer) {
    auto& headers = static_cast<HttpTransfer*>(transfer)->_responseHeaders;
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // A status line starts a new answer, so lines gathered for the previous one are dropped.
    if (line.rfind("HTTP/", 0) == 0) {
        headers.clear();
    } else if (!line.empty()) {
        headers.push_back(std::move(line));
    }
    // Must report the full count, not the trimmed length, or curl would abort the transfer.
    return size * count;
}

void HttpTransfer::deliver(HttpClient* client) {
    HttpResponse::Result result;
    if (_handle) curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &result.responseCode);
    if (_bodyRefused) {
        result.errorBuffer = "response body larger than " + std::to_string(_maxBodyBytes) + " bytes";
    } else if (_code != CURLE_OK) {
        // The buffer can be empty, for instance when the transfer never started; curl's general
        // text for the code then stands in.
        result.errorBuffer = _errorBuffer[0] ? _errorBuffer : curl_easy_strerror(_code);
    }
    // A 404 is a completed transfer: not succeeded, yet with an empty error text and its body
    // kept.
    result.succeeded = _code == CURLE_OK && result.responseCode >= 200 && result.responseCode < 300;
    if (!_bodyRefused) result.data = std::move(_responseData);
    result.headers = std::move(_responseHeaders);

    auto* response = new HttpResponse(_request.get(), std::move(result));
    if (_target && _handler) (_target.get()->*_handler)(client, response);
    // Drops the creating reference, so a callback that wants to keep the response must retain it.
    response->release();
}

}  // namespace detail
}  // namespace eng
