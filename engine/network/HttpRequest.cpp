#include "engine/network/HttpRequest.h"

namespace eng {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setResponseCallback(Ref* target, HttpResponseHandler handler) {
    _target = target;
    _handler = handler;
}

}  // namespace eng
