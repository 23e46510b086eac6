/*
 * Sends requests of the three registered methods through one handler, which records them first and
 * then works out an answer from the path, the method and the answers set by the test. The server
 * runs on its own thread, so the handler and the setters share their state under one mutex. Writes
 * are recorded but do not alter the stored members: a later lookup still returns what addMember or
 * answerLookup put there.
 */
#include "tests/tarvo/engagement/MailingListStandIn.h"

#include <json/json.h>

#include <chrono>

namespace testing_support {

namespace {

std::string percentDecoded(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string memberJson(const MailingListStandIn::Member& member) {
    Json::Value body;
    body["status"] = member.status;
    // Set explicitly so that a member without tags gives an empty array rather than null.
    body["tags"] = Json::Value(Json::arrayValue);
    int id = 1;
    for (const std::string& tag : member.tags) {
        Json::Value entry;
        // Ids are just positions counted from 1, so the same tag can have different ids for
        // different members.
        entry["id"] = id++;
        entry["name"] = tag;
        body["tags"].append(entry);
    }
    return Json::writeString(Json::StreamWriterBuilder(), body);
}

}  // namespace

MailingListStandIn::MailingListStandIn() {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    // The patterns match any path, so a request to a wrong address is recorded too and can be
    // examined by the test.
    _server.Get(".*", handler);
    _server.Post(".*", handler);
    _server.Put(".*", handler);
    _server.set_keep_alive_max_count(1);  // no idle connection holds up stop()
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // The wait is bounded, so a server that does not come up shows as failing requests and not as
    // a hanging test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

MailingListStandIn::~MailingListStandIn() {
    _server.stop();
    _thread.join();
}

// The placeholder stays in the text for the provider to fill in; the Host header in the recorded
// request then shows what it put there.
std::string MailingListStandIn::serverTemplate() const {
    return "http://{0}.localhost:" + std::to_string(_port);
}

void MailingListStandIn::answerLookup(const std::string& email, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _lookupAnswers[email] = {status, body};
}

// Zero brings back the normal answers, 200 for a member and 204 for tags.
void MailingListStandIn::answerWrites(int status) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writeStatus = status;
}

void MailingListStandIn::addMember(const std::string& email, const Member& member) {
    std::lock_guard<std::mutex> lock(_mutex);
    _members[email] = member;
}

std::vector<MailingListStandIn::Received> MailingListStandIn::received() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

// Answers like the real service for the paths of one list; writes answer 200 (member) or 204 (tags).
void MailingListStandIn::handle(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Recorded before the path is looked at, so requests answered with 404 appear in the list as
    // well.
    _received.push_back({request.method, request.target, request.get_header_value("Host"),
                         request.get_header_value("Content-Type"), request.get_header_value("Authorization"),
                         request.body});
    const std::string members = std::string("/3.0/lists/") + kListId + "/members";
    const std::string& target = request.target;
    if (target.compare(0, members.size(), members) != 0) {
        response.status = 404;
        return;
    }
    const std::string rest = target.substr(members.size());
    if (request.method == "GET") {
        const std::string lookupQuery = "?fields=status,tags";
        // Cuts the leading slash and the 19 characters of the query by length. For
        // /a%40b.c?fields=status,tags that is 27 - 1 - 19 = 7 characters, a%40b.c. Lookups must
        // therefore carry exactly this query.
        const std::string segment = rest.substr(1, rest.size() - 1 - lookupQuery.size());
        const std::string email = percentDecoded(segment);
        // A prepared answer wins over a stored member, so a test can make the lookup of an
        // existing address fail.
        if (const auto answer = _lookupAnswers.find(email); answer != _lookupAnswers.end()) {
            response.status = answer->second.first;
            response.set_content(answer->second.second, "application/json");
        } else if (const auto member = _members.find(email); member != _members.end()) {
            response.set_content(memberJson(member->second), "application/json");
        } else {
            response.status = 404;
            response.set_content(R"({"title":"Resource Not Found"})", "application/problem+json");
        }
        return;
    }
    // Longer than five characters means that something stands before /tags, namely the member's
    // part of the path.
    const bool tagsWrite = rest.size() > 5 && rest.compare(rest.size() - 5, 5, "/tags") == 0;
    response.status = _writeStatus != 0 ? _writeStatus : (tagsWrite ? 204 : 200);
    // The empty object goes out with 200 alone; a 204 must not have a body, and forced error
    // statuses are sent bare.
    if (response.status == 200) response.set_content("{}", "application/json");
}

}  // namespace testing_support
