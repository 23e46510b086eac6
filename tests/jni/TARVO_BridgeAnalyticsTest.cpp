/*
 * The tests run an Android bridge against a recording Java class and compare the calls it makes,
 * written as text, with the expected ones. A test puts switches in the plain store and ids in the
 * secure store, prepares Java's answers, calls the bridge, then takes the recorded calls. The
 * custom-id tests add a loopback web server, whose reply arrives only while the HTTP client is
 * being polled. Stores, environment variables, the shared bridge and the clock belong to the whole
 * process, so the fixture prepares them before each test and takes its overrides back afterwards.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TARVO/bridge/TARVO_BridgeANDROID.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/network/HttpClient.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/jni/JavaRecorder.h"
#include "tests/jni/JavaSideFiles.h"

namespace {

using jni_test::JavaRecorder;
using Calls = std::vector<std::string>;

constexpr char kApiKey[] = "test-api-key";

// The recorded calls whose method name starts with one of the prefixes.
Calls callsStartingWith(const std::vector<std::string>& prefixes) {
    Calls kept;
    // Taking the calls also empties the recorder, so each check sees only what happened since the
    // last one. Calls that match no prefix are lost as well.
    for (const std::string& call : JavaRecorder::takeCalls()) {
        for (const std::string& prefix : prefixes) {
            // The search is pinned to position 0, so a prefix found later in the text does not
            // count. There is no break after a match: overlapping prefixes such as "start" and
            // "startInit" would list one call twice.
            if (call.rfind(prefix, 0) == 0) kept.push_back(call);
        }
    }
    return kept;
}

// Gives each test a fresh Java side and a recording bridge that is also installed as the shared
// one.
class BridgeAnalytics : public testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here makes the test framework skip the test body, so no test runs
        // without a Java side. TearDown still runs.
        ASSERT_FALSE(jni_test::startJavaSideInFreshFolder(jni_test::currentTestName()).empty())
            << eng::JniHelper::lastError();
        setenv("PEBBLETON_AMPLITUDE_API_KEY", kApiKey, 1);
        JavaRecorder::reset();
        TARVO_Bridge::setSharedBridgeForTesting(&_bridge);
    }
    void TearDown() override {
        // Both variables are removed here rather than in the tests, because a failed ASSERT leaves
        // a test body early. Removing one that was never set does no harm.
        unsetenv("PEBBLETON_AMPLITUDE_API_KEY");
        unsetenv("PEBBLETON_ANALYTICS_SCRIPT_URL");
        // The shared pointer refers to a member of this fixture, so it has to be dropped before
        // the fixture is destroyed.
        TARVO_Bridge::setSharedBridgeForTesting(nullptr);
        TARVO_Bridge::setGameNumbersSource(nullptr);
        TARVO_Clock::setNowInMinutesForTesting(std::nullopt);
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static TARVO_UserDefault* secure() { return TARVO_UserDefault::sharedUserDefault(); }

    // The second argument is the AMPLITUDE switch and the third the FIREBASE one. The bridge sees
    // new values on its next call, which lets one test go through several combinations with the
    // same bridge.
    void setSwitches(bool user, bool first, bool second) {
        store().setBoolForKey(UDEF_USER_ENABLE_TRACK, user);
        store().setBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, first);
        store().setBoolForKey(UDEF_TRACK_VOLUME_FIREBASE_ENABLED, second);
    }
    // Keeps only service starts and the sending of pending attribution. Questions to Java, such as
    // the Android version, are filtered out, so the tests do not depend on how often they are
    // asked.
    Calls initTrackingCalls() {
        _bridge.initTracking();
        return callsStartingWith({"startInit", "startSend"});
    }

    // Built together with the fixture, before SetUp has started the Java side, so the constructor
    // must not need a running VM.
    TARVO_BridgeANDROID _bridge{jni_test::kRecordingUtility};
};

// The user switch blocks everything, and each service then needs its own switch. AMPLITUDE must
// also report that it is initialized, while FIREBASE has no such condition. Screens go to FIREBASE
// alone, so the row with only AMPLITUDE on expects one call although both an event and a screen
// are reported.
TEST_F(BridgeAnalytics, ReportsFollowTheUserSwitchTheServiceSwitchesAndTheFirstServiceState) {
    struct Case {
        bool user, first, second, firstRuns;
        Calls expected;
    };
    // After category, action and label come install age 0, empty game numbers, version 1.0, test
    // group 0 and the value 4. No install date, numbers source or group is set in this test, so
    // those fields show their defaults.
    const std::string event = "(Game|Start|Memory|0||1.0|0|4)";
    const Case cases[] = {
        {false, true, true, true, {}},
        {true, false, false, true, {}},
        {true, true, false, false, {}},
        {true, true, false, true, {"startTrackEventAmplitude" + event}},
        {true, false, true, false, {"startTrackEventFirebase" + event, "startTrackScreenFirebase(MenuScene)"}},
        {true, true, true, true,
         {"startTrackEventAmplitude" + event, "startTrackEventFirebase" + event, "startTrackScreenFirebase(MenuScene)"}},
    };
    JavaRecorder::answer("startGetAppVersion", "1.0");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.user << c.first << c.second << c.firstRuns);
        setSwitches(c.user, c.first, c.second);
        JavaRecorder::answer("getIsAmplitudeInitialized", c.firstRuns ? "true" : "false");
        _bridge.trackEvent("Game", "Start", "Memory", 4);
        _bridge.trackScreen("MenuScene");
        EXPECT_EQ(callsStartingWith({"startTrack"}), c.expected);
    }
}

// Nothing is stored here, so a missing user switch and a missing FIREBASE switch must both read as
// on.
TEST_F(BridgeAnalytics, UnsetSwitchesAllowReports) {
    JavaRecorder::answer("getIsAmplitudeInitialized", "true");
    _bridge.trackScreen("PaintScene");
    EXPECT_EQ(callsStartingWith({"startTrack"}), Calls{"startTrackScreenFirebase(PaintScene)"});
}

TEST_F(BridgeAnalytics, EventsCarryInstallAgeGameNumbersVersionAndTestGroup) {
    const int32_t now = 28000000;
    TARVO_Clock::setNowInMinutesForTesting(now);
    // The install date is in minutes. 3 * 1440 + 5 = 4325 minutes have passed, and the report must
    // say 3: the five extra minutes show that only whole days count.
    store().setIntegerForKey(INSTALL_DATE, now - 3 * 24 * 60 - 5);
    store().setIntegerForKey(GROUP_TEST_AB, 2);
    // The four numbers travel as one field joined with underscores, 2_1_3_7.
    TARVO_Bridge::setGameNumbersSource([] { return TARVO_Bridge::GameNumbers{2, 1, 3, 7}; });
    JavaRecorder::answer("startGetAppVersion", "3.1");
    _bridge.trackEvent("Paint", "Save", "page 7", 9);
    EXPECT_EQ(callsStartingWith({"startTrack"}), Calls{"startTrackEventFirebase(Paint|Save|page 7|3|2_1_3_7|3.1|2|9)"});
}

// Tests both sides of the limit: 22 starts FIREBASE alone, 23 starts both, with FIREBASE first.
// The second expectation names FIREBASE again because every initTracking call starts it anew.
TEST_F(BridgeAnalytics, FirstServiceStartsOnlyAboveApiLevel22) {
    JavaRecorder::answer("startGetAndroidVersion", "22");
    EXPECT_EQ(initTrackingCalls(), Calls{"startInitTrackingFirebase()"});
    JavaRecorder::answer("startGetAndroidVersion", "23");
    EXPECT_EQ(initTrackingCalls(),
              (Calls{"startInitTrackingFirebase()", "startInitTrackingAmplitude(" + std::string(kApiKey) + ")"}));
}

// With only FIREBASE on, the stored attribution data stays unsent. Once AMPLITUDE starts it is
// sent, and it must come after that start.
TEST_F(BridgeAnalytics, EachServiceStartsOnlyWhenItsSwitchIsOnAndPendingAttributionFollowsTheFirst) {
    JavaRecorder::answer("startGetAndroidVersion", "23");
    store().setStringForKey(UDEF_PENDING_ATTRIBUTION_DATA, "pending");
    setSwitches(true, false, true);
    EXPECT_EQ(initTrackingCalls(), Calls{"startInitTrackingFirebase()"});
    setSwitches(true, true, false);
    EXPECT_EQ(initTrackingCalls(),
              (Calls{"startInitTrackingAmplitude(" + std::string(kApiKey) + ")", "startSendPendingAttributionData()"}));
}

TEST_F(BridgeAnalytics, CampaignOnlyTrackingStartsTheSwitchedOffFirstServiceForCampaignInstalls) {
    struct Case {
        bool onlyCampaign;
        const char* campaign;
        bool starts;
    };
    // A campaign id counts only if it is neither empty nor "-1", and only while the campaign
    // setting is on. Both service switches are off, so a single recorded call can only be the
    // exception at work.
    const Case cases[] = {{true, "spring-22", true}, {true, "-1", false}, {true, "", false}, {false, "spring-22", false}};
    JavaRecorder::answer("startGetAndroidVersion", "23");
    setSwitches(true, false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        store().setBoolForKey(UDEF_TRACK_ONLY_CAMPAIGN, c.onlyCampaign);
        secure()->setEncryptedStringForKey(UDEF_CAMPAIGN_ID, c.campaign);
        EXPECT_EQ(initTrackingCalls().size(), c.starts ? 1u : 0u);
    }
}

// No connection status is prepared, which the bridge takes as offline. Without a stored id it must
// neither start AMPLITUDE nor leave a request waiting. With "user-5" stored it starts straight
// away, still without a request.
TEST_F(BridgeAnalytics, CustomIdStartsWithAStoredIdAndAsksNothingOffline) {
    JavaRecorder::answer("startGetAndroidVersion", "23");
    store().setBoolForKey(UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID, true);
    setSwitches(true, true, false);
    EXPECT_TRUE(initTrackingCalls().empty()) << "offline: no id, no start";
    EXPECT_EQ(eng::HttpClient::shared().getPendingCount(), 0u);
    secure()->setEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE, "user-5");
    EXPECT_EQ(initTrackingCalls(), Calls{"startInitTrackingAmplitude(" + std::string(kApiKey) + ")"});
}

// The maker's analytics-id script on loopback, answering the text it is given.
class AnalyticsIdScript {
public:
    explicit AnalyticsIdScript(std::string answer, int status = 200) : _answer(std::move(answer)), _status(status) {
        _server.Post("/script/get_amplitude_id.php", [this](const httplib::Request& request, httplib::Response& response) {
            // Requests are handled on server threads while the test reads the lists from its own,
            // so both sides take the lock.
            std::lock_guard<std::mutex> lock(_mutex);
            _bodies.push_back(request.body);
            _contentTypes.push_back(request.get_header_value("Content-Type"));
            response.status = _status;
            response.set_content(_answer, "text/xml");
        });
        // One request per connection, so that stopping never waits for an idle kept-alive one.
        _server.set_keep_alive_max_count(1);
        // Binding before the thread starts settles the port, so address() is usable as soon as the
        // constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        // Started in the constructor body, when every member exists, including the mutex and lists
        // declared after the thread.
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~AnalyticsIdScript() {
        // Stopping makes the listening call return. Without it the join below would wait forever.
        _server.stop();
        _thread.join();
    }
    // Ends with a slash because the bridge appends the script's file name to it.
    std::string address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/script/"; }
    std::vector<std::string> bodies() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _bodies;
    }
    std::vector<std::string> contentTypes() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _contentTypes;
    }

private:
    httplib::Server _server;
    std::string _answer;
    int _status;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<std::string> _bodies;
    std::vector<std::string> _contentTypes;
};

// Adds what the bridge needs before it asks the script for an id: a high enough Android version, a
// connection, a country and the custom-id setting. Pending attribution data is stored too, so a
// test can see whether it follows the start.
class BridgeAnalyticsCustomId : public BridgeAnalytics {
protected:
    void SetUp() override {
        BridgeAnalytics::SetUp();
        JavaRecorder::answer("startGetAndroidVersion", "23");
        JavaRecorder::answer("startGetConnectionStatus", "1");
        JavaRecorder::answer("startGetCountry", "IT");
        store().setBoolForKey(UDEF_ENABLE_CUSTOM_AMPLTITUDE_ID, true);
        store().setStringForKey(UDEF_PENDING_ATTRIBUTION_DATA, "pending");
    }
    // Frames of the HTTP client until the request has been answered.
    static bool runUntilAnswered() {
        // The deadline turns a reply that never comes into a failed test instead of a hang. With
        // nothing pending the loop is skipped and the result is true at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (eng::HttpClient::shared().getPendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            eng::HttpClient::shared().poll();
            eng::AutoreleasePool::shared().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(BridgeAnalyticsCustomId, AUserIdFromTheScriptIsStoredAndStartsTheFirstService) {
    AnalyticsIdScript script("<subscription><error>0</error><user_id>user-77</user_id></subscription>");
    store().setStringForKey(UDEF_DOMAIN_SCRIPT, script.address());
    // The space, ampersand and equals sign must arrive as %20, %26 and %3D. Left as they are, they
    // would split the previous id into an extra form field.
    secure()->setEncryptedStringForKey(UDEF_PREVIOUS_AMPLITUDE_ID, "old id&x=1");
    // Only FIREBASE starts right away. AMPLITUDE has to wait for the id, so its start shows up in
    // the calls taken after the reply.
    EXPECT_EQ(initTrackingCalls(), Calls{"startInitTrackingFirebase()"});
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(script.bodies(),
              std::vector<std::string>{"country=IT&appId=Orvane&projFamily=CorvelApp&previousId=old%20id%26x%3D1"});
    EXPECT_EQ(script.contentTypes(), std::vector<std::string>{"application/x-www-form-urlencoded"});
    EXPECT_EQ(secure()->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE), "user-77");
    EXPECT_EQ(callsStartingWith({"startInit", "startSend"}),
              (Calls{"startInitTrackingAmplitude(" + std::string(kApiKey) + ")", "startSendPendingAttributionData()"}));
}

// A nonzero error outweighs the user id in the same answer: the id is not stored and the service's
// switch is saved as off. With no previous id stored, the request leaves that field out.
TEST_F(BridgeAnalyticsCustomId, AnErrorAnswerSwitchesTheFirstServiceOff) {
    AnalyticsIdScript script("<subscription><error>3</error><user_id>ignored</user_id></subscription>");
    store().setStringForKey(UDEF_DOMAIN_SCRIPT, script.address());
    initTrackingCalls();
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(script.bodies(), std::vector<std::string>{"country=IT&appId=Orvane&projFamily=CorvelApp"});
    EXPECT_FALSE(store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, true));
    // Setting the same path again makes the store read its file, so the next check sees the saved
    // value and not the one in memory. Both checks pass true as default, so false must have been
    // stored.
    eng::KeyValueStore::setSharedFilePath(store().getFilePath());
    EXPECT_FALSE(store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, true)) << "flushed";
    EXPECT_EQ(secure()->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE), "");
    EXPECT_TRUE(callsStartingWith({"startInitTrackingAmplitude"}).empty());
}

TEST_F(BridgeAnalyticsCustomId, TheScriptIsAskedOncePerRunAndAFailedAnswerStartsNothing) {
    AnalyticsIdScript script("<html>busy</html>", 503);
    setenv("PEBBLETON_ANALYTICS_SCRIPT_URL", script.address().c_str(), 1);
    initTrackingCalls();
    ASSERT_TRUE(runUntilAnswered());
    // The second wait matters: a request sent by mistake would still reach the script and be
    // counted. Unlike an error answer, the 503 leaves the switch on.
    initTrackingCalls();
    ASSERT_TRUE(runUntilAnswered());
    EXPECT_EQ(script.bodies().size(), 1u) << "the setting's address, asked once";
    EXPECT_TRUE(callsStartingWith({"startInitTrackingAmplitude"}).empty());
    EXPECT_TRUE(store().getBoolForKey(UDEF_TRACK_VOLUME_AMPLITUDE_ENABLED, true));
    EXPECT_EQ(secure()->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE), "");
}

}  // namespace
