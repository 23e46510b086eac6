#pragma once
// Newsletter sign-up on the Mailchimp Marketing API 3.0: double opt-in, re-activation and the app's tags.
#include <string>
#include <vector>

#include "TARVO/engagement/TARVO_NewsletterProvider.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng
namespace Json {
class Value;
}  // namespace Json

class TARVO_Settings;

enum NewsletterRequest { NEWSLETTER_NEW_MEMBER = 0, NEWSLETTER_TAGS_UPDATE = 1, NEWSLETTER_STATUS_UPDATE = 2 };

// Requests go through the engine's HTTP client; every answer is handled on the main thread. The API key
// is never logged; without one every sign-up fails at once, before any request.
class TARVO_MailChimpProvider : public TARVO_NewsletterProvider {
public:
    // Takes the API key, list id and server ("mailchimp_…" settings) and the current language.
    explicit TARVO_MailChimpProvider(const TARVO_Settings& settings);

    // Looks the address up, then adds, re-activates or re-tags it.
    void subscribe(const std::string& email) override;
    // Sends the app's tags as active and the member's other tags as inactive.
    void updateData(const std::string& email) override;
    // Adds the address as a member awaiting confirmation.
    void subscribeNewMember(const std::string& email);
    // Sets an existing member back to awaiting confirmation.
    void updateMemberStatus(const std::string& email);

    // The template with "{0}" replaced by the key's data centre and "{1}", "{2}" … by the arguments;
    // empty, after posting 6001, when the data centre is empty or a placeholder is missing.
    std::string buildUrl(const std::string& urlTemplate, const std::string& apiKey,
                         const std::vector<std::string>& arguments);
    // Sends one request with the JSON and authorisation headers; an empty address sends nothing.
    void sendRequest(const std::string& address, const std::string& method, const std::string& body,
                     const std::string& tag);
    // The compact JSON body of a request kind for the current address.
    std::string jsonifyParameters(NewsletterRequest kind) const;
    // The current UTC time as 2024-05-01T09:30:00Z.
    static std::string getCurrentTimeISO8601();
    // A lookup answer leads to the next request; a write answer to a notification.
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);

private:
    void onLookupCompleted(eng::HttpResponse* response);
    void onMemberFound(const std::string& body);
    void readMemberTags(const Json::Value& member);
    void post(enNotifyResponse response);

    std::string _apiKey;
    std::string _listId;
    std::string _server;
    std::string _email;
    std::string _status;
    std::string _language;
    std::string _timestampSignup;
    std::vector<std::string> _appTags{"Orvane", "android"};
    std::vector<std::string> _memberTags;
    bool _newSubscription = true;
};
