/*
 * Hands out one process-wide newsletter provider, a TARVO_MailChimpProvider created on first use
 * and never deleted; the base's own calls do nothing.
 */
#include "TARVO/TARVO_NewsletterProvider.h"

#include "TARVO/TARVO_MailChimpProvider.h"
#include "TARVO/TARVO_Settings.h"

TARVO_NewsletterProvider* TARVO_NewsletterProvider::instance() {
    static TARVO_NewsletterProvider* const provider = new TARVO_MailChimpProvider(TARVO_Settings::sharedSettings());
    return provider;
}

void TARVO_NewsletterProvider::subscribe(const std::string&) {}

void TARVO_NewsletterProvider::updateData(const std::string&) {}
