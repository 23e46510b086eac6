#pragma once
// The response code and object that travel with "NOTIFY_ResponseMessage".
#include <cstdint>

#include "engine/base/Ref.h"

enum enNotifyResponse : int32_t {
    NOTIFY_RESPONSE_NONE = -1,
    // Answers 600 to 603 of the Java side; 4000: the user has answered the photo-library request.
    NOTIFY_RESPONSE_PHOTO_PERMISSION_ANSWERED = 4000,
    NOTIFY_RESPONSE_JAVA_LAST = 4003,
    // Newsletter: the address was already on the list and the request succeeded.
    NOTIFY_RESPONSE_NEWSLETTER_EXISTING = 6000,
    NOTIFY_RESPONSE_NEWSLETTER_FAILED = 6001,
    // Newsletter: a new sign-up was accepted; the service sends its confirmation mail.
    NOTIFY_RESPONSE_NEWSLETTER_NEW = 6002,
};

class TARVO_NotifyResponse : public eng::Ref {
public:
    // An autoreleased response; the object is not retained.
    static TARVO_NotifyResponse* create(enNotifyResponse response, eng::Ref* object);

    enNotifyResponse getResponse() const { return _response; }
    void setResponse(enNotifyResponse response) { _response = response; }
    eng::Ref* getObject() const { return _object; }
    void setObject(eng::Ref* object) { _object = object; }

private:
    TARVO_NotifyResponse() = default;

    enNotifyResponse _response = NOTIFY_RESPONSE_NONE;
    eng::Ref* _object = nullptr;
};
