/*
 * Runs the bridge against a Java class that records its calls, and checks both directions: the
 * call that arrives in Java and the value that comes back. The table from operationCases() serves
 * the test of working calls as well as those for a missing class or method and for thrown
 * exceptions, where a plain TARVO_Bridge supplies the expected defaults. The recorder is Java
 * state that outlasts a test, so SetUp() resets it, and takeCalls() returns only what was called
 * since it was last asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_BridgeANDROID.h"
#include "TARVO/frame/TARVO_Clock.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/jni/JavaRecorder.h"
#include "tests/jni/JavaSideFiles.h"

namespace {

using jni_test::JavaRecorder;

// Turns a bool into the same words the recorder uses, so that every operation can return text.
std::string text(bool value) { return value ? "true" : "false"; }

// One row of the table: what the double is told to answer, the call it should then have recorded,
// and the C++ result as text, which stays empty for an operation that returns nothing.
struct OperationCase {
    const char* javaMethod;
    const char* javaAnswer;  // nullptr: the method answers nothing
    std::function<std::string(TARVO_Bridge&)> operation;
    std::string expectedCall;
    std::string expectedResult;
};

// Every operation of the utility class, the call it makes and what it gives back.
std::vector<OperationCase> operationCases() {
    // The rows at index 6, 7 and 8 are looked up by position in a later test, so new rows belong
    // after them. Bytes are recorded in hex: {1, 2, 255, 0} becomes 0102ff00. The last 0 of
    // startPrintPaintImage is added by the bridge, as the operation passes only 2 and 1.
    // setFirebaseAutoTracking(false) is answered with true, so handing back the argument would not
    // pass.
    return {
        {"openURL", nullptr, [](TARVO_Bridge& b) { b.openURL("https://a.example/p?q=1"); return ""; },
         "openURL(https://a.example/p?q=1)", ""},
        {"openFacebookUrlScheme", nullptr,
         [](TARVO_Bridge& b) { b.openFacebookUrlScheme("fb://page/1", "https://w.example/"); return ""; },
         "openFacebookUrlScheme(fb://page/1|https://w.example/)", ""},
        {"openReviewsPage", nullptr, [](TARVO_Bridge& b) { b.openReviewsPage(); return ""; }, "openReviewsPage()", ""},
        {"openStore", nullptr, [](TARVO_Bridge& b) { b.openStore("com.corvelapp.other"); return ""; },
         "openStore(com.corvelapp.other)", ""},
        {"openSettings", nullptr, [](TARVO_Bridge& b) { b.openSettings(); return ""; }, "openSettings()", ""},
        {"isAppInstalled", "true", [](TARVO_Bridge& b) { return text(b.isAppInstalled("com.x")); },
         "isAppInstalled(com.x)", "true"},
        {"startGetConnectionStatus", "3", [](TARVO_Bridge& b) { return std::to_string(b.getConnectionStatus()); },
         "startGetConnectionStatus()", "3"},
        {"startGetAppVersion", "2.5.1", [](TARVO_Bridge& b) { return b.getAppVersion(); }, "startGetAppVersion()",
         "2.5.1"},
        {"startGetBundleID", "com.from.java", [](TARVO_Bridge& b) { return b.getBundleIdentifier(); },
         "startGetBundleID()", "com.from.java"},
        {"isPhotoLibraryPermissionStatusDetermined", "true",
         [](TARVO_Bridge& b) { return text(b.isPhotoLibraryPermissionStatusDetermined(true)); },
         "isPhotoLibraryPermissionStatusDetermined(true)", "true"},
        {"hasPhotoLibraryPermission", "true", [](TARVO_Bridge& b) { return text(b.hasPhotoLibraryPermission()); },
         "hasPhotoLibraryPermission()", "true"},
        {"takeScreenshot", nullptr, [](TARVO_Bridge& b) { b.takeScreenshot({1, 2, 255, 0}, 1, 1); return ""; },
         "takeScreenshot(0102ff00|1|1)", ""},
        {"startPrintPaintImage", nullptr,
         [](TARVO_Bridge& b) { b.printPaintImage({9, 8, 7, 6, 5, 4, 3, 2}, 2, 1); return ""; },
         "startPrintPaintImage(0908070605040302|2|1|0)", ""},
        {"startSetFirebaseAutoTracking", "true", [](TARVO_Bridge& b) { return text(b.setFirebaseAutoTracking(false)); },
         "startSetFirebaseAutoTracking(false)", "true"},
        {"startInitTrackingFirebase", nullptr, [](TARVO_Bridge& b) { b.initTrackingFirebase(); return ""; },
         "startInitTrackingFirebase()", ""},
        {"startInitTrackingAmplitude", nullptr, [](TARVO_Bridge& b) { b.initTrackingAmplitude("key-1"); return ""; },
         "startInitTrackingAmplitude(key-1)", ""},
        {"getIsAmplitudeInitialized", "true", [](TARVO_Bridge& b) { return text(b.getIsAmplitudeInitialized()); },
         "getIsAmplitudeInitialized()", "true"},
        {"startSetFirebaseUserTestAB", nullptr, [](TARVO_Bridge& b) { b.setFirebaseUserTestAB(7); return ""; },
         "startSetFirebaseUserTestAB(7)", ""},
        {"startGetCountry", "IT", [](TARVO_Bridge& b) { return b.getCountry(); }, "startGetCountry()", "IT"},
        {"startGetAndroidVersion", "23", [](TARVO_Bridge& b) { return std::to_string(b.getAndroidVersion()); },
         "startGetAndroidVersion()", "23"},
    };
}

class BridgeAndroid : public testing::Test {
protected:
    void SetUp() override {
        // The fresh folder also gives an empty key-value store, which the attribution test needs
        // for its case with nothing pending.
        ASSERT_FALSE(jni_test::startJavaSideInFreshFolder(jni_test::currentTestName()).empty())
            << eng::JniHelper::lastError();
        JavaRecorder::reset();
        TARVO_Bridge::setSharedBridgeForTesting(&_bridge);
    }
    void TearDown() override {
        // These three settings are static and outlive the fixture; the shared pointer would
        // otherwise keep pointing at a destroyed _bridge.
        TARVO_Bridge::setSharedBridgeForTesting(nullptr);
        TARVO_Bridge::setGameNumbersSource(nullptr);
        TARVO_Clock::setNowInMinutesForTesting(std::nullopt);
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

    // The class name is a constructor argument, which is how the tests aim the bridge at the
    // recording double or at a class that cannot answer.
    TARVO_BridgeANDROID _bridge{jni_test::kRecordingUtility};
};

TEST_F(BridgeAndroid, EachOperationCallsItsMethodWithItsArgumentsAndGivesTheJavaAnswer) {
    for (const OperationCase& c : operationCases()) {
        SCOPED_TRACE(c.javaMethod);
        // Rows without an answer are skipped, since a std::string must not be built from nullptr.
        if (c.javaAnswer != nullptr) JavaRecorder::answer(c.javaMethod, c.javaAnswer);
        EXPECT_EQ(c.operation(_bridge), c.expectedResult);
        // Compared with a list of exactly one call, so an extra call to Java fails as well. Taking
        // the calls also clears them for the next row.
        EXPECT_EQ(JavaRecorder::takeCalls(), std::vector<std::string>{c.expectedCall});
    }
}

TEST_F(BridgeAndroid, TextArgumentsAndAnswersKeepEveryCharacter) {
    // The texts hold characters of two, three and four UTF-8 bytes, checked as an answer here and
    // as an argument below.
    JavaRecorder::answer("startGetCountry", "C\xC3\xB4te \xF0\x9F\x98\x80");
    EXPECT_EQ(_bridge.getCountry(), "C\xC3\xB4te \xF0\x9F\x98\x80");
    _bridge.openURL("https://a.example/\xE4\xB8\xAD");
    EXPECT_EQ(JavaRecorder::takeCalls(),
              (std::vector<std::string>{"startGetCountry()", "openURL(https://a.example/\xE4\xB8\xAD)"}));
}

// The answers of the base, which every failing call gives.
std::vector<std::string> defaultAnswers(TARVO_Bridge& bridge) {
    // The answers keep the order of the table, so an index means the same row in both.
    std::vector<std::string> answers;
    for (const OperationCase& c : operationCases()) answers.push_back(c.operation(bridge));
    return answers;
}

TEST_F(BridgeAndroid, EveryOperationGivesItsDefaultWhenTheClassOrMethodIsMissing) {
    // The plain bridge does not go through the Java class, so its answers are what the Android one
    // must fall back to.
    TARVO_Bridge base;
    const std::vector<std::string> expected = defaultAnswers(base);
    // Fixed values for three rows, so that two bridges that are wrong in the same way do not pass.
    // They also differ from the Java answers in the table: 3, 2.5.1 and com.from.java.
    EXPECT_EQ(expected[6], "0");
    EXPECT_EQ(expected[7], "1.0");
    EXPECT_EQ(expected[8], "com.corvelapp.pebbleton") << "the bundle_identifier setting";
    // One class does not exist and the other exists without the methods, so both lookups get to
    // fail.
    for (const char* className : {jni_test::kMissingClass, jni_test::kClassWithoutMethods}) {
        SCOPED_TRACE(className);
        TARVO_BridgeANDROID unreachable(className);
        EXPECT_EQ(defaultAnswers(unreachable), expected);
    }
}

TEST_F(BridgeAndroid, AJavaExceptionIsClearedAndTheOperationGivesItsDefault) {
    TARVO_Bridge base;
    const std::vector<std::string> expected = defaultAnswers(base);
    for (const OperationCase& c : operationCases()) {
        JavaRecorder::throwFrom(c.javaMethod);
        // The answer is set in addition to the exception, so a method that failed to throw would
        // return a value such as 2.5.1 and be noticed.
        if (c.javaAnswer != nullptr) JavaRecorder::answer(c.javaMethod, c.javaAnswer);
    }
    EXPECT_EQ(defaultAnswers(_bridge), expected);
    // Equal results alone could also come from calls that never got to Java; one recorded call per
    // row rules that out.
    EXPECT_EQ(JavaRecorder::takeCalls().size(), expected.size()) << "each method was reached and threw";
    EXPECT_FALSE(eng::JniHelper::getEnv()->ExceptionCheck());
}

TEST_F(BridgeAndroid, AttributionIsRequestedOnlyOnlineAndSentOnlyWhenDataIsPending) {
    // No answer is set yet, so the status counts as offline and the bridge stops after asking for
    // it.
    _bridge.requestAttributionData();
    EXPECT_EQ(JavaRecorder::takeCalls(), std::vector<std::string>{"startGetConnectionStatus()"});
    // With status 1 the same request goes on to the second call, after asking for the status
    // again.
    JavaRecorder::answer("startGetConnectionStatus", "1");
    _bridge.requestAttributionData();
    EXPECT_EQ(JavaRecorder::takeCalls(),
              (std::vector<std::string>{"startGetConnectionStatus()", "getAttributionData()"}));

    _bridge.sendPendingAttributionData();
    EXPECT_TRUE(JavaRecorder::takeCalls().empty());
    // A stored text is what makes the data pending. The Java call carries no argument, so the text
    // itself is not passed along.
    store().setStringForKey(UDEF_PENDING_ATTRIBUTION_DATA, "{\"campaign\":\"spring\"}");
    _bridge.sendPendingAttributionData();
    EXPECT_EQ(JavaRecorder::takeCalls(), std::vector<std::string>{"startSendPendingAttributionData()"});
}

TEST_F(BridgeAndroid, TheProcessBridgeAsksTheDesktopJavaSide) {
    // With the fixture's bridge withdrawn, sharedBridge() gives the one the process itself uses.
    TARVO_Bridge::setSharedBridgeForTesting(nullptr);
    TARVO_Bridge* shared = TARVO_Bridge::sharedBridge();
    EXPECT_NE(dynamic_cast<TARVO_BridgeANDROID*>(shared), nullptr);
    // The default without Java is "1.0", so "1.0.0" shows that the answer came from the Java side.
    EXPECT_EQ(shared->getAppVersion(), "1.0.0") << "the app_version setting, as the Java side reports it";
}

TEST_F(BridgeAndroid, OperationsAnsweredWithoutJavaCallNothing) {
    // The agreed Java methods include none for these operations, so the bridge answers by itself
    // and the recorder stays empty.
    EXPECT_FALSE(_bridge.requestReview());
    EXPECT_FALSE(_bridge.isPrintingAvailable());
    EXPECT_EQ(_bridge.getVideoPlayerPlaybackStatus(), -1);
    _bridge.playVideo("intro.mp4");
    EXPECT_TRUE(JavaRecorder::takeCalls().empty());
}

}  // namespace
