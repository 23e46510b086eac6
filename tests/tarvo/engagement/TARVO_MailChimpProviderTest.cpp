/*
 * Drives a newsletter sign-up against a local mailing list server and checks both ends: the HTTP
 * requests that arrive there and the response codes posted to the NotificationCenter. A sign-up
 * first looks the address up; the status in the answer then decides whether a member is created,
 * reactivated, retagged or left alone. Nothing moves by itself: the tests run frames that poll the
 * HTTP client until no request is pending, and read the results after that. Codes pile up in one
 * observer for the length of a test, so a second sign-up returns those of the first as well.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/NotificationCenter.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/DeviceLanguage.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/engagement/TARVO_MailChimpProvider.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "TARVO/frame/TARVO_Settings.h"
#include "tests/tarvo/LoopbackPort.h"
#include "tests/tarvo/engagement/MailingListStandIn.h"

namespace {

using testing_support::MailingListStandIn;
using Clock = std::chrono::steady_clock;

// The part after the hyphen, us21, is what the provider puts in place of {0} in the server
// address.
constexpr char kApiKey[] = "0123456789abcdef-us21";

// Collects the codes of "NOTIFY_ResponseMessage", as the settings panel observes them.
class ResponseObserver : public eng::Ref {
public:
    // The centre is given this object's address, so the destructor has to take the registration
    // back before the memory goes.
    ResponseObserver() {
        eng::NotificationCenter::getInstance()->addObserver(this, eng::selector(&ResponseObserver::onResponse),
                                                           NOTIFY_ResponseMessage);
    }
    ~ResponseObserver() override { eng::NotificationCenter::getInstance()->removeAllObservers(this); }
    // The cast is unchecked: whoever posts NOTIFY_ResponseMessage must send a
    // TARVO_NotifyResponse. Codes are kept in the order of posting, which the tests compare too.
    void onResponse(eng::Ref* sender) { codes.push_back(static_cast<TARVO_NotifyResponse*>(sender)->getResponse()); }

    std::vector<int> codes;
};

// Both arguments go into the XML unescaped, so a key or server address holding & or < would break
// the document.
TARVO_Settings settingsWith(const std::string& key, const std::string& server) {
    return TARVO_Settings("<settings><mailchimp_api_key>" + key + "</mailchimp_api_key><mailchimp_list_id>" +
                              MailingListStandIn::kListId + "</mailchimp_list_id><mailchimp_server>" + server +
                              "</mailchimp_server></settings>",
                          [](const char*) -> const char* { return nullptr; });
}

// A parse error marks the test as failed and prints the text, but the function still returns, so
// comparisons after it run on whatever value was left.
Json::Value parsed(const std::string& text) {
    Json::Value value;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text;
    return value;
}

// JSON arrays compare element by element, so the order of the pairs given here is part of the
// expectation.
Json::Value tagsWith(const std::vector<std::pair<std::string, std::string>>& tags) {
    Json::Value list(Json::arrayValue);
    for (const auto& [name, status] : tags) {
        Json::Value tag;
        tag["name"] = name;
        tag["status"] = status;
        list.append(tag);
    }
    return list;
}

class MailChimpProviderTest : public ::testing::Test {
protected:
    // The language is set before any sign-up because the request bodies carry it; the tests expect
    // "it" there.
    void SetUp() override {
        eng::DeviceLanguage::setCode("it");
        clearLocalizedString();
        _provider = new TARVO_MailChimpProvider(settingsWith(kApiKey, _standIn.serverTemplate()));
    }
    void TearDown() override {
        // Pending requests are run to their end first, so that late answers arrive while the
        // fixture still holds the provider and the observer. The pool is drained after both
        // releases, so nothing autoreleased is left for the next test.
        EXPECT_TRUE(runFramesUntil([] { return eng::HttpClient::shared().getPendingCount() == 0; }));
        _provider->release();
        _observer->release();
        eng::AutoreleasePool::shared().drain();
        // The language code is global, so it is put back for the tests that follow.
        eng::DeviceLanguage::setCode("");
    }

    // Frames as the director runs them, until done() or ten seconds have passed.
    bool runFramesUntil(const std::function<bool()>& done) {
        // A steady clock keeps the limit at ten seconds even if the system time is changed
        // meanwhile.
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            eng::HttpClient::shared().poll();
            eng::AutoreleasePool::shared().drain();
            // The condition is tested after the poll and the drain, so at least one whole frame
            // runs even if it held from the start.
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Signs up and waits until every request has been answered.
    std::vector<int> signUp(const std::string& email) {
        // The wait ends at the first frame that leaves no request pending. A follow-up request
        // must therefore be queued by the end of the frame that finishes the lookup, or the wait
        // would stop between the two.
        _provider->subscribe(email);
        EXPECT_TRUE(runFramesUntil([] { return eng::HttpClient::shared().getPendingCount() == 0; }));
        return _observer->codes;
    }
    // Expects the address already percent-encoded and adds it as it stands. The query limits the
    // answer to the two fields that the sign-up decides by.
    std::string lookupTarget(const std::string& encodedEmail) const {
        return std::string("/3.0/lists/") + MailingListStandIn::kListId + "/members/" + encodedEmail +
               "?fields=status,tags";
    }
    std::string memberTarget(const std::string& encodedEmail) const {
        return std::string("/3.0/lists/") + MailingListStandIn::kListId + "/members/" + encodedEmail;
    }

    // Has to be running before SetUp(), which asks it for the server address. As the first of
    // these members it is also destroyed last.
    MailingListStandIn _standIn;
    // Registered before SetUp() creates the provider, so no early code is missed. TearDown()
    // balances this new with release().
    ResponseObserver* _observer = new ResponseObserver();
    TARVO_MailChimpProvider* _provider = nullptr;
};

// Two requests lead to one notification: the lookup of an unknown address stays silent and the
// creation reports the result.
TEST_F(MailChimpProviderTest, NewAddressBecomesPendingMemberWithTheAppTags) {
    EXPECT_EQ(signUp("kid@example.org"), std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_NEW});

    const auto received = _standIn.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, lookupTarget("kid%40example.org"));
    EXPECT_EQ(received[0].body, "");
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].target, std::string("/3.0/lists/") + MailingListStandIn::kListId + "/members");
    for (const auto& request : received) {
        // The first 15 characters are exactly "us21.localhost:"; the port behind them is left out
        // of the comparison.
        EXPECT_EQ(request.host.substr(0, 15), "us21.localhost:") << "the key's data centre names the host";
        EXPECT_EQ(request.contentType, "application/json");
        EXPECT_EQ(request.authorization, std::string("apikey ") + kApiKey);
    }
    const Json::Value body = parsed(received[1].body);
    EXPECT_EQ(body["email_address"], "kid@example.org");
    EXPECT_EQ(body["status"], "pending");
    EXPECT_EQ(body["language"], "it");
    // A new member's tags are plain strings, unlike the name and status pairs sent to the /tags
    // address of an existing member.
    EXPECT_EQ(body["tags"], parsed(R"(["Orvane","android"])"));
    // regex_match has to cover the whole string, so fractions of a second or a numeric zone offset
    // would fail; the time must end in Z.
    EXPECT_TRUE(std::regex_match(body["timestamp_signup"].asString(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
    EXPECT_EQ(received[1].body.find('\n'), std::string::npos) << "bodies are written compactly";
}

// Of the four tags the member has, the two of the app are sent first as active, then "school" and
// "summer" as inactive in the order the lookup listed them. The member itself is not written
// again, hence the single POST.
TEST_F(MailChimpProviderTest, SubscribedMemberGetsTheAppTagsActiveAndForeignTagsInactive) {
    _standIn.addMember("kid@example.org", {"subscribed", {"Orvane", "school", "android", "summer"}});
    EXPECT_EQ(signUp("kid@example.org"), std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_EXISTING});

    const auto received = _standIn.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].target, memberTarget("kid%40example.org") + "/tags");
    const Json::Value body = parsed(received[1].body);
    EXPECT_EQ(body["email_address"], "kid@example.org");
    EXPECT_EQ(body["tags"], tagsWith({{"Orvane", "active"},
                                      {"android", "active"},
                                      {"school", "inactive"},
                                      {"summer", "inactive"}}));
}

// Reactivation takes two writes after the lookup, one for the status and one for the tags. Both
// report their own success, so the observer gets the same code twice.
TEST_F(MailChimpProviderTest, UnsubscribedMemberIsReactivatedAndRetaggedWithTwoNotifications) {
    _standIn.addMember("kid@example.org", {"unsubscribed", {"old"}});
    EXPECT_EQ(signUp("kid@example.org"),
              (std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_NEW, NOTIFY_RESPONSE_NEWSLETTER_NEW}));

    auto received = _standIn.received();
    ASSERT_EQ(received.size(), 3u);
    // The two writes may arrive in either order. Sorting by method in descending order puts PUT
    // before POST, since 'U' is greater than 'O'; the lookup at index 0 stays outside the sort.
    std::sort(received.begin() + 1, received.end(),
              [](const auto& a, const auto& b) { return a.method > b.method; });
    EXPECT_EQ(received[1].method, "PUT");
    EXPECT_EQ(received[1].target, memberTarget("kid%40example.org"));
    const Json::Value status = parsed(received[1].body);
    EXPECT_EQ(status["email_address"], "kid@example.org");
    EXPECT_EQ(status["status"], "pending");
    EXPECT_EQ(status["language"], "it");
    EXPECT_TRUE(status["timestamp_signup"].isString());
    // The status write leaves the tags out; they travel in the separate POST checked below.
    EXPECT_FALSE(status.isMember("tags"));
    EXPECT_EQ(received[2].method, "POST");
    EXPECT_EQ(parsed(received[2].body)["tags"],
              tagsWith({{"Orvane", "active"}, {"android", "active"}, {"old", "inactive"}}));
}

// An archived member takes the path of an unknown address: a POST to the list's members with plain
// tags. The former tag "old" is not mentioned in it, not even as inactive.
TEST_F(MailChimpProviderTest, ArchivedMemberIsAddedAgainAsNewMember) {
    _standIn.addMember("kid@example.org", {"archived", {"old"}});
    EXPECT_EQ(signUp("kid@example.org"), std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_NEW});

    const auto received = _standIn.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].target, std::string("/3.0/lists/") + MailingListStandIn::kListId + "/members");
    EXPECT_EQ(parsed(received[1].body)["tags"], parsed(R"(["Orvane","android"])"));
}

// The single request is the lookup. The address is already waiting for confirmation, so it counts
// as existing and neither status nor tags are sent.
TEST_F(MailChimpProviderTest, PendingMemberIsReportedAndNothingIsWritten) {
    _standIn.addMember("kid@example.org", {"pending", {}});
    EXPECT_EQ(signUp("kid@example.org"), std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_EXISTING});
    EXPECT_EQ(_standIn.received().size(), 1u);
}

// The lookup succeeds here, yet its status allows no write, so the failure has to be posted
// straight from the lookup's answer.
TEST_F(MailChimpProviderTest, MemberThatCannotSignUpAgainEndsTheWaitWithFailure) {
    _standIn.addMember("kid@example.org", {"cleaned", {}});
    EXPECT_EQ(signUp("kid@example.org"), std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_FAILED});
    EXPECT_EQ(_standIn.received().size(), 1u);
}

// The second address is unknown to the server and would report NEW in a fresh run, as the first
// test of this fixture shows. Here the outcome of the subscribed address carries over. The vector
// holds the codes of both sign-ups.
TEST_F(MailChimpProviderTest, LaterSignUpOfTheRunReportsExistingAfterASubscribedOne) {
    _standIn.addMember("first@example.org", {"subscribed", {}});
    signUp("first@example.org");
    EXPECT_EQ(signUp("second@example.org"),
              (std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_EXISTING, NOTIFY_RESPONSE_NEWSLETTER_EXISTING}));
}

// Slashes, question mark and hash would otherwise split the path or start a query or fragment.
// Encoded, "/../" becomes "%2F..%2F", and the dots can stay because no separator is left around
// them.
TEST_F(MailChimpProviderTest, AddressStaysOnePathSegmentWhateverItHolds) {
    const std::string email = "kid+news/../x?fields=y#z@example.org";
    signUp(email);
    const auto received = _standIn.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].target, lookupTarget("kid%2Bnews%2F..%2Fx%3Ffields%3Dy%23z%40example.org"));
    EXPECT_EQ(parsed(received[1].body)["email_address"], email) << "the body carries the address as typed";
}

// One row of the table below: the answer to the lookup, the status given to any write, and how
// many requests must arrive. writeStatus is 0 in the rows that end after the lookup.
struct FailureCase {
    const char* name;
    int lookupStatus;
    const char* lookupBody;
    int writeStatus;
    size_t requests;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase; without it a failing row would be printed as raw bytes.
void PrintTo(const FailureCase& entry, std::ostream* out) { *out << entry.name; }

class MailChimpFailureTest : public MailChimpProviderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MailChimpFailureTest, EndsWithOneFailure) {
    const FailureCase& failure = GetParam();
    // Both answers are set before the sign-up starts, as the lookup and the write follow each
    // other without a pause for the test.
    _standIn.answerLookup("kid@example.org", failure.lookupStatus, failure.lookupBody);
    _standIn.answerWrites(failure.writeStatus);
    EXPECT_EQ(signUp("kid@example.org"), std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_FAILED});
    EXPECT_EQ(_standIn.received().size(), failure.requests);
}

// The request count shows where a row fails. NewMemberRejected gets 404 for the lookup, tries the
// creation and fails on its 400, which makes 2. BodyNotAnObject is valid JSON but an array, so it
// stops at 1. TagsOfOddShape has a string for its tags and still reaches the write. The names
// become parts of test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, MailChimpFailureTest,
    ::testing::Values(FailureCase{"LookupServerError", 500, "oops", 0, 1},
                      FailureCase{"LookupRefused", 401, R"({"title":"API Key Invalid"})", 0, 1},
                      FailureCase{"NewMemberRejected", 404, "", 400, 2},
                      FailureCase{"TagsUpdateFails", 200, R"({"status":"subscribed","tags":[]})", 503, 2},
                      FailureCase{"BodyNotAnObject", 200, R"(["subscribed"])", 0, 1},
                      FailureCase{"TagsOfOddShape", 200, R"({"status":"archived","tags":"x"})", 500, 2}),
    [](const ::testing::TestParamInfo<FailureCase>& entry) { return std::string(entry.param.name); });

TEST_F(MailChimpProviderTest, MalformedLookupAnswerIsReportedOnStandardOutput) {
    _standIn.answerLookup("kid@example.org", 200, R"({"status": "subscribed", )");
    // Output is captured around the sign-up alone, and the capture is ended before the checks so
    // that their own messages are not swallowed.
    testing::internal::CaptureStdout();
    const auto codes = signUp("kid@example.org");
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(codes, std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_FAILED});
    // rfind with position 0 can match at the very start and nowhere else, which makes this a test
    // for the prefix.
    EXPECT_EQ(output.rfind("Failed to parse", 0), 0u) << output;
    EXPECT_GT(output.size(), std::string("Failed to parse\n").size()) << "the parser's messages follow";
    EXPECT_EQ(output.find(kApiKey), std::string::npos);
    EXPECT_EQ(_standIn.received().size(), 1u);
}

TEST_F(MailChimpProviderTest, NoNetworkGivesFailure) {
    // Nothing listens on this port, so the connection itself fails and no HTTP status exists. The
    // fixture's provider is released before its pointer is overwritten; TearDown() releases the
    // new one.
    const int port = testing_support::closedLoopbackPort();
    _provider->release();
    _provider = new TARVO_MailChimpProvider(settingsWith(kApiKey, "http://{0}.localhost:" + std::to_string(port)));
    EXPECT_EQ(signUp("kid@example.org"), std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_FAILED});
}

TEST_F(MailChimpProviderTest, WithoutKeySignUpFailsAtOnceWithoutRequest) {
    _provider->release();
    _provider = new TARVO_MailChimpProvider(settingsWith("", _standIn.serverTemplate()));
    // signUp() is avoided because it runs frames: the code must be there when subscribe() returns.
    _provider->subscribe("kid@example.org");
    EXPECT_EQ(_observer->codes, std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_FAILED}) << "before any frame";
    EXPECT_EQ(eng::HttpClient::shared().getPendingCount(), 0u);
    EXPECT_TRUE(_standIn.received().empty());
}

// {0} takes the text after the key's hyphen, or the whole key if it has none. In the last case {1}
// becomes the text "{2}" and the real {2} becomes x; searching again from the start would give
// "x/{2}" instead.
TEST_F(MailChimpProviderTest, BuildUrlPutsDataCentreAndArgumentsInPlace) {
    EXPECT_EQ(_provider->buildUrl("https://{0}.api.example/lists/{1}/members/{2}", "key-us7", {"L1", "m%40x"}),
              "https://us7.api.example/lists/L1/members/m%40x");
    EXPECT_EQ(_provider->buildUrl("https://{0}.api.example/", "plainkey", {}), "https://plainkey.api.example/");
    EXPECT_EQ(_provider->buildUrl("https://{0}.api.example/{1}/{2}", "key-us7", {"{2}", "x"}),
              "https://us7.api.example/{2}/x")
        << "an argument is not searched for the next placeholder";
    EXPECT_TRUE(_observer->codes.empty());
}

// Two mistakes give an empty address and one failure code each: an argument with no placeholder
// left for it, here "extra", and a key with nothing after its hyphen.
TEST_F(MailChimpProviderTest, BuildUrlWithMissingPlaceholderFails) {
    EXPECT_EQ(_provider->buildUrl("https://{0}.api.example/lists/{1}", "key-us7", {"L1", "extra"}), "");
    EXPECT_EQ(_observer->codes, std::vector<int>{NOTIFY_RESPONSE_NEWSLETTER_FAILED});
    EXPECT_EQ(_provider->buildUrl("https://{0}.api.example/", "key-", {}), "");
    EXPECT_EQ(_observer->codes.size(), 2u);
}

}  // namespace
