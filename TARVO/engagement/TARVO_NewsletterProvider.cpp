/*
 * Chooses the concrete mailing-list provider in one place, so callers depend only on the base
 * class, whose own operations are empty.
 */
#include "TARVO/engagement/TARVO_NewsletterProvider.h"

#include "TARVO/engagement/TARVO_MailChimpProvider.h"
#include "TARVO/frame/TARVO_Settings.h"

TARVO_NewsletterProvider* TARVO_NewsletterProvider::instance() {
    // Never deleted, so the pointer that the provider hands to the HTTP client as callback target
    // stays valid.
    static TARVO_NewsletterProvider* const provider = new TARVO_MailChimpProvider(TARVO_Settings::sharedSettings());
    return provider;
}

void TARVO_NewsletterProvider::subscribe(const std::string&) {}

void TARVO_NewsletterProvider::updateData(const std::string&) {}
