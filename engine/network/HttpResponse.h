#pragma once
// What came back for one HttpRequest: outcome, status code, error text, body and header lines.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/network/HttpRequest.h"

namespace eng {

class HttpResponse : public Ref {
public:
    struct Result {
        bool succeeded = false;
        long responseCode = 0;
        std::string errorBuffer;
        std::vector<char> data;
        std::vector<std::string> headers;
    };

    HttpResponse(HttpRequest* request, Result result);

    HttpRequest* getHttpRequest() const { return _request.get(); }
    // True when an answer arrived with a status from 200 to 299.
    bool isSucceed() const { return _result.succeeded; }
    // The HTTP status, 0 when no answer arrived.
    long getResponseCode() const { return _result.responseCode; }
    // Why the transfer failed (connection refused, timeout ...); empty when an answer arrived.
    const std::string& getErrorBuffer() const { return _result.errorBuffer; }
    // Body bytes of the answer.
    const std::vector<char>& getResponseData() const { return _result.data; }
    // Header lines of the answer without the status line, for example "Content-Type: text/xml".
    const std::vector<std::string>& getResponseHeaders() const { return _result.headers; }

private:
    RefPtr<HttpRequest> _request;
    Result _result;
};

}  // namespace eng
