/*
 * The fields are filled in before the response is handed out; a receiver that keeps it must retain
 * it.
 */
#include "TARVO/frame/TARVO_NotifyResponse.h"

TARVO_NotifyResponse* TARVO_NotifyResponse::create(enNotifyResponse response, eng::Ref* object) {
    auto* notifyResponse = new TARVO_NotifyResponse();
    notifyResponse->_response = response;
    notifyResponse->_object = object;
    notifyResponse->autorelease();
    return notifyResponse;
}
