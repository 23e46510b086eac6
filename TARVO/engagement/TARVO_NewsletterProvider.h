#pragma once
// The mailing-list service behind the newsletter sign-up; one provider per process.
#include <string>

#include "engine/base/Ref.h"

// Outcomes arrive as "NOTIFY_ResponseMessage" with a TARVO_NotifyResponse of 6000, 6001 or 6002.
class TARVO_NewsletterProvider : public eng::Ref {
public:
    // The provider of the app, created on first use and kept for the whole run.
    static TARVO_NewsletterProvider* instance();

    // Signs the address up for the newsletter; the base does nothing.
    virtual void subscribe(const std::string& email);
    // Brings the member's data at the service up to date; the base does nothing.
    virtual void updateData(const std::string& email);
};
