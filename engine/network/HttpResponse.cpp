/*
 * Moves the result in, so a large body is not copied again.
 */
#include "engine/network/HttpResponse.h"

#include <utility>

namespace eng {

HttpResponse::HttpResponse(HttpRequest* request, Result result) : _request(request), _result(std::move(result)) {}

}  // namespace eng
