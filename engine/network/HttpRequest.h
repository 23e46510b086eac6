#pragma once
// One HTTP request to hand to HttpClient::send: method, address, header lines, body, tag and callback.
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

using HttpResponseHandler = void (Ref::*)(HttpClient* client, HttpResponse* response);

// Turns `&Class::method` (Class derived from Ref) into an HttpResponseHandler.
template <typename T>
HttpResponseHandler httpResponseHandler(void (T::*method)(HttpClient*, HttpResponse*)) {
    return static_cast<HttpResponseHandler>(method);
}

class HttpRequest : public Ref {
public:
    enum class Type { Get, Post, Put, Delete };

    // A GET request with nothing set, autoreleased.
    static HttpRequest* create();

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    // Whole header lines as sent, for example "Content-Type:application/json".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }
    // Body bytes, sent with POST and PUT (and with DELETE when not empty).
    void setRequestData(const char* data, size_t size) { _data.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return _data; }
    // A free label that comes back with the response.
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }
    // Called on the main thread from HttpClient::poll(); the client retains target until it has run.
    void setResponseCallback(Ref* target, HttpResponseHandler handler);
    Ref* getTarget() const { return _target; }
    HttpResponseHandler getHandler() const { return _handler; }

private:
    HttpRequest() = default;

    Type _type = Type::Get;
    std::string _url;
    std::vector<std::string> _headers;
    std::vector<char> _data;
    std::string _tag;
    Ref* _target = nullptr;  // not retained until sent: see setResponseCallback
    HttpResponseHandler _handler = nullptr;
};

}  // namespace eng
