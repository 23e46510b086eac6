/*
 * Signs an address up in steps, each started by the answer to the one before. A lookup asks for
 * the member's status; its answer leads to adding the address, re-activating it, updating its tags
 * or reporting at once. Request tags tell lookup answers from write answers, and a write answer
 * ends in a notification. The address and the member's tags are kept in fields between the steps,
 * so they belong to the latest sign-up.
 */
#include "TARVO/engagement/TARVO_MailChimpProvider.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/base/NotificationCenter.h"
#include "engine/network/HttpClient.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_Settings.h"

namespace {

// The paths start at "{1}" because "{0}", the data centre, has to come from the server setting put
// in front of them. The query limits the answer to the two fields that onMemberFound reads.
constexpr char kLookupPath[] = "/3.0/lists/{1}/members/{2}?fields=status,tags";
constexpr char kMembersPath[] = "/3.0/lists/{1}/members";
constexpr char kTagsPath[] = "/3.0/lists/{1}/members/{2}/tags";
constexpr char kMemberPath[] = "/3.0/lists/{1}/members/{2}";

// Only the lookup tag changes how an answer is handled; both write tags take the same path.
constexpr char kTagLookup[] = "1001";
constexpr char kTagWrite[] = "1003";
constexpr char kTagStatusUpdate[] = "1004";

constexpr long kHttpOk = 200;
// The service answers a tags update with 204 and no body, so it counts as success next to 200.
constexpr long kHttpNoContent = 204;
constexpr long kHttpNotFound = 404;

// An address is outside input: encoded, it stays one path segment whatever it holds.
std::string percentEncoded(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

// Any method other than POST and PUT, even a misspelt one, becomes a GET.
eng::HttpRequest::Type requestType(const std::string& method) {
    if (method == "POST") return eng::HttpRequest::Type::Post;
    if (method == "PUT") return eng::HttpRequest::Type::Put;
    return eng::HttpRequest::Type::Get;
}

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    // An empty indentation makes the writer put everything on one line.
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

}  // namespace

TARVO_MailChimpProvider::TARVO_MailChimpProvider(const TARVO_Settings& settings)
    : _apiKey(settings.getString("mailchimp_api_key")),
      _listId(settings.getString("mailchimp_list_id")),
      _server(settings.getString("mailchimp_server")),
      _language(currentLanguage()) {}

void TARVO_MailChimpProvider::subscribe(const std::string& email) {
    _email = email;
    // readMemberTags appends, so without this the tags of an earlier address would be sent as
    // inactive for this one.
    _memberTags.clear();
    sendRequest(buildUrl(_server + kLookupPath, _apiKey, {_listId, percentEncoded(email)}), "GET", "", kTagLookup);
}

void TARVO_MailChimpProvider::subscribeNewMember(const std::string& email) {
    _email = email;
    // "pending" makes the service ask the owner of the address to confirm before the subscription
    // counts. Status and time must be set before jsonifyParameters, which reads them from the
    // fields.
    _status = "pending";
    _timestampSignup = getCurrentTimeISO8601();
    sendRequest(buildUrl(_server + kMembersPath, _apiKey, {_listId}), "POST", jsonifyParameters(NEWSLETTER_NEW_MEMBER),
                kTagWrite);
}

void TARVO_MailChimpProvider::updateMemberStatus(const std::string& email) {
    _email = email;
    _status = "pending";
    _timestampSignup = getCurrentTimeISO8601();
    // The PUT goes to the member's own path, while a new member is posted to the list. This body
    // carries no tags; onMemberFound follows up with updateData for those.
    sendRequest(buildUrl(_server + kMemberPath, _apiKey, {_listId, percentEncoded(email)}), "PUT",
                jsonifyParameters(NEWSLETTER_STATUS_UPDATE), kTagStatusUpdate);
}

void TARVO_MailChimpProvider::updateData(const std::string& email) {
    _email = email;
    // The inactive part of the body comes from _memberTags, so only tags read by the latest lookup
    // can be switched off.
    sendRequest(buildUrl(_server + kTagsPath, _apiKey, {_listId, percentEncoded(email)}), "POST",
                jsonifyParameters(NEWSLETTER_TAGS_UPDATE), kTagWrite);
}

std::string TARVO_MailChimpProvider::buildUrl(const std::string& urlTemplate, const std::string& apiKey,
                                              const std::vector<std::string>& arguments) {
    // The data centre is the part after the last dash: a key ending in "-us6" gives "us6". An
    // empty key gives an empty part, which stops the sign-up here.
    const std::string dataCentre = apiKey.substr(apiKey.rfind('-') + 1);
    if (dataCentre.empty()) {
        post(NOTIFY_RESPONSE_NEWSLETTER_FAILED);
        return "";
    }
    std::vector<std::string> values{dataCentre};
    values.insert(values.end(), arguments.begin(), arguments.end());
    std::string url = urlTemplate;
    size_t searchFrom = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const size_t at = url.find(placeholder, searchFrom);
        if (at == std::string::npos) {
            post(NOTIFY_RESPONSE_NEWSLETTER_FAILED);
            return "";
        }
        url.replace(at, placeholder.size(), values[i]);
        searchFrom = at + values[i].size();
    }
    return url;
}

void TARVO_MailChimpProvider::sendRequest(const std::string& address, const std::string& method,
                                          const std::string& body, const std::string& tag) {
    // buildUrl has already posted the failure when it returns an empty address, so nothing is
    // posted here.
    if (address.empty()) return;
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(requestType(method));
    request->setUrl(address);
    request->setHeaders({"Content-Type:application/json", "Authorization:apikey " + _apiKey});
    request->setRequestData(body.data(), body.size());
    // The tag is read back from the request in onHttpRequestCompleted to tell which step was
    // answered.
    request->setTag(tag);
    request->setResponseCallback(this, eng::httpResponseHandler(&TARVO_MailChimpProvider::onHttpRequestCompleted));
    eng::HttpClient::shared().send(request);
}

std::string TARVO_MailChimpProvider::jsonifyParameters(NewsletterRequest kind) const {
    Json::Value body(Json::objectValue);
    body["email_address"] = _email;
    // The tags call takes objects with a name and a status, the new-member call plain strings. For
    // a member tagged "android" and "News", this branch sends the app's tags as active and "News"
    // as inactive.
    if (kind == NEWSLETTER_TAGS_UPDATE) {
        Json::Value tags(Json::arrayValue);
        const auto addTag = [&tags](const std::string& name, const char* status) {
            Json::Value tag(Json::objectValue);
            tag["name"] = name;
            tag["status"] = status;
            tags.append(tag);
        };
        for (const std::string& tag : _appTags) addTag(tag, "active");
        for (const std::string& tag : _memberTags) {
            // Skipping the app's own tags keeps one tag from being listed both as active and as
            // inactive.
            if (std::find(_appTags.begin(), _appTags.end(), tag) == _appTags.end()) addTag(tag, "inactive");
        }
        body["tags"] = tags;
        return compact(body);
    }
    if (kind == NEWSLETTER_NEW_MEMBER) {
        Json::Value tags(Json::arrayValue);
        for (const std::string& tag : _appTags) tags.append(tag);
        body["tags"] = tags;
    }
    body["status"] = _status;
    body["language"] = _language;
    body["timestamp_signup"] = _timestampSignup;
    return compact(body);
}

std::string TARVO_MailChimpProvider::getCurrentTimeISO8601() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The trailing Z in the format stands for UTC, so local time would be wrong here. The text
    // takes 20 characters and a terminator, well within the buffer.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%FT%TZ", &utc);
    return text;
}

void TARVO_MailChimpProvider::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (response->getHttpRequest()->getTag() == kTagLookup) {
        onLookupCompleted(response);
        return;
    }
    const long code = response->getResponseCode();
    if (code != kHttpOk && code != kHttpNoContent) {
        post(NOTIFY_RESPONSE_NEWSLETTER_FAILED);
        return;
    }
    // The subscribed branch of onMemberFound clears _newSubscription before its write, which makes
    // that write's answer report an existing member.
    post(_newSubscription ? NOTIFY_RESPONSE_NEWSLETTER_NEW : NOTIFY_RESPONSE_NEWSLETTER_EXISTING);
}

void TARVO_MailChimpProvider::onLookupCompleted(eng::HttpResponse* response) {
    const long code = response->getResponseCode();
    // Not found is a normal outcome here: the address is not on the list yet. Codes other than 404
    // and 200 end the sign-up with a failure.
    if (code == kHttpNotFound) {
        subscribeNewMember(_email);
    } else if (code == kHttpOk) {
        const std::vector<char>& data = response->getResponseData();
        onMemberFound(std::string(data.begin(), data.end()));
    } else {
        post(NOTIFY_RESPONSE_NEWSLETTER_FAILED);
    }
}

void TARVO_MailChimpProvider::onMemberFound(const std::string& body) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value member;
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), &member, &errors)) {
        std::cout << "Failed to parse" << errors << std::endl;
        post(NOTIFY_RESPONSE_NEWSLETTER_FAILED);
        return;
    }
    // The object test comes first because jsoncpp does not allow a name lookup on, say, an array
    // or a number. A missing or non-text status becomes empty and ends in the failure branch.
    const std::string status =
        member.isObject() && member["status"].isString() ? member["status"].asString() : std::string();
    if (status == "archived") {
        readMemberTags(member);
        subscribeNewMember(_email);
    } else if (status == "subscribed") {
        // The tags update turns the member's foreign tags off, so it needs them.
        readMemberTags(member);
        _newSubscription = false;
        updateData(_email);
    } else if (status == "unsubscribed") {
        readMemberTags(member);
        updateMemberStatus(_email);
        updateData(_email);
    } else if (status == "pending") {
        // This address already awaits confirmation, so no request is sent and the outcome is
        // posted directly.
        post(NOTIFY_RESPONSE_NEWSLETTER_EXISTING);
    } else {
        // A member that cannot be signed up again ("cleaned" and the like) must still end the wait.
        post(NOTIFY_RESPONSE_NEWSLETTER_FAILED);
    }
}

// The member must be a JSON object, which the status test in onMemberFound ensures. A missing
// "tags" reads as null and leaves the list unchanged, and entries without a text name are skipped.
void TARVO_MailChimpProvider::readMemberTags(const Json::Value& member) {
    const Json::Value& tags = member["tags"];
    if (!tags.isArray()) return;
    for (const Json::Value& tag : tags) {
        if (tag.isObject() && tag["name"].isString()) _memberTags.push_back(tag["name"].asString());
    }
}

void TARVO_MailChimpProvider::post(enNotifyResponse response) {
    // The notification name is the same for each outcome; observers tell them apart by the
    // response inside the object.
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_ResponseMessage,
                                                             TARVO_NotifyResponse::create(response, nullptr));
}
