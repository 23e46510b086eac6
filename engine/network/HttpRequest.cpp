/*
 * Creates autoreleased requests and stores the callback pair, taking no reference to the target.
 */
#include "engine/network/HttpRequest.h"

#include "engine/base/Create.h"

namespace eng {

HttpRequest* HttpRequest::create() { return autoreleased(new HttpRequest()); }

void HttpRequest::setResponseCallback(Ref* target, HttpResponseHandler handler) {
    _target = target;
    _handler = handler;
}

}  // namespace eng
