/*
 * Holds three views of the Java static methods against each other: what the app calls, what was
 * agreed, and what the Java classes really have. unresolved() asks the running VM, while
 * mismatches() compares two tables as text and needs no Java class. Both return an empty text when
 * everything fits and otherwise list each difference, so a failed comparison with "" prints what
 * is wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/platform/JniHelper.h"
#include "engine/platform/JniLocalFrame.h"
#include "jni/BaseMainActivityMethods.h"
#include "jni/NativeUtilsUserDefaultMethods.h"
#include "jni/UtilActivityNatives.h"
#include "tests/jni/JavaRecorder.h"
#include "tests/jni/TestVm.h"

namespace {

using eng::JniHelper;

// The static methods of the class that do not resolve, by name and signature.
template <size_t N>
std::string unresolved(const char* className, const jni::JavaMethod (&methods)[N]) {
    JNIEnv* env = JniHelper::getEnv();
    // Opened before the class is looked up, so that the reference to the class falls inside the
    // frame.
    eng::JniLocalFrame frame(env);
    jclass javaClass = JniHelper::findClass(env, className);
    // Without the class no method can be looked up, so the class itself is the only entry.
    if (!javaClass) return std::string("class ") + className;
    std::string missing;
    for (const jni::JavaMethod& method : methods) {
        // The lookup needs name and signature to match, so a method whose int became a long counts
        // as missing too. The loop goes on after a miss, and one run names them all.
        if (!JniHelper::getStaticMethod(env, javaClass, method.name, method.signature)) {
            missing += std::string(method.name) + method.signature + " ";
        }
    }
    return missing;
}

// The agreed methods written out here, apart from the app's constants, so a typo on both sides still shows.
struct AgreedMethod {
    const char* name;
    const char* signature;
};

// Seven texts and an int, with no result. Both event methods use it, so they must keep the same
// shape.
constexpr char kTrackEvent[] =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;I)V";

const AgreedMethod kAgreedUtilityMethods[] = {
    {"openURL", "(Ljava/lang/String;)V"},
    {"openFacebookUrlScheme", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"openReviewsPage", "()V"},
    {"openStore", "(Ljava/lang/String;)V"},
    {"openSettings", "()V"},
    {"isAppInstalled", "(Ljava/lang/String;)Z"},
    {"startGetConnectionStatus", "()I"},
    {"startGetAppVersion", "()Ljava/lang/String;"},
    {"startGetBundleID", "()Ljava/lang/String;"},
    {"isPhotoLibraryPermissionStatusDetermined", "(Z)Z"},
    {"hasPhotoLibraryPermission", "()Z"},
    {"takeScreenshot", "([BII)V"},
    {"startPrintPaintImage", "([BIII)V"},
    {"startTrackScreenFirebase", "(Ljava/lang/String;)V"},
    {"startTrackEventAmplitude", kTrackEvent},
    {"startTrackEventFirebase", kTrackEvent},
    {"startSetFirebaseAutoTracking", "(Z)Z"},
    {"startInitTrackingFirebase", "()V"},
    {"startInitTrackingAmplitude", "(Ljava/lang/String;)V"},
    {"getIsAmplitudeInitialized", "()Z"},
    {"startSetFirebaseUserTestAB", "(I)V"},
    {"getAttributionData", "()V"},
    {"startSendPendingAttributionData", "()V"},
    {"startGetCountry", "()Ljava/lang/String;"},
    {"startGetAndroidVersion", "()I"},
};

// In each getter the second argument has the same type as the result; the setters return nothing.
const AgreedMethod kAgreedSecureStoreMethods[] = {
    {"setEncryptedStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"getEncryptedStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
    {"setEncryptedIntegerForKey", "(Ljava/lang/String;I)V"},
    {"getEncryptedIntegerForKey", "(Ljava/lang/String;I)I"},
    {"setEncryptedBoolForKey", "(Ljava/lang/String;Z)V"},
    {"getEncryptedBoolForKey", "(Ljava/lang/String;Z)Z"},
    {"removeEncryptedKey", "(Ljava/lang/String;)V"},
};

// The agreed methods that the app does not call with exactly that name and signature, and the app's calls
// that are not agreed.
template <size_t A, size_t C>
std::string mismatches(const AgreedMethod (&agreed)[A], const jni::JavaMethod (&called)[C]) {
    // Compares the characters, since equal texts in the two tables may lie at different addresses.
    // The last parameter is generic because the two passes below hand in different structs.
    auto same = [](const char* name, const char* signature, const auto& method) {
        return std::strcmp(name, method.name) == 0 && std::strcmp(signature, method.signature) == 0;
    };
    std::string found;
    // A changed signature is found by both passes: the agreed form shows up here as not called,
    // and the app's form below as not agreed. The order of the tables plays no part.
    for (const AgreedMethod& method : agreed) {
        if (std::none_of(std::begin(called), std::end(called),
                         [&](const jni::JavaMethod& c) { return same(method.name, method.signature, c); })) {
            found += std::string("not called: ") + method.name + method.signature + " ";
        }
    }
    for (const jni::JavaMethod& method : called) {
        if (std::none_of(std::begin(agreed), std::end(agreed),
                         [&](const AgreedMethod& a) { return same(method.name, method.signature, a); })) {
            found += std::string("not agreed: ") + method.name + method.signature + " ";
        }
    }
    return found;
}

class JavaSideContract : public testing::Test {
protected:
    // Both the lookups and the registration need a running VM; a failed assertion here keeps the
    // test body from running.
    void SetUp() override { ASSERT_TRUE(jni_test::startTestVm()) << JniHelper::lastError(); }
};

TEST_F(JavaSideContract, EveryMethodTheAppCallsResolvesOnTheDesktopJavaSide) {
    // The tables are the app's own, so a method added to them is checked here without a change to
    // this test.
    EXPECT_EQ(unresolved(jni::BaseMainActivityMethods::kClassName, jni::BaseMainActivityMethods::kAll), "");
    EXPECT_EQ(unresolved(jni::NativeUtilsUserDefaultMethods::kClassName, jni::NativeUtilsUserDefaultMethods::kAll), "");
}

TEST_F(JavaSideContract, TheAppCallsExactlyTheAgreedMethodsOfTheAgreedClasses) {
    // The names are spelled out again, so a change to one of the constants alone makes the test
    // fail.
    EXPECT_STREQ(jni::BaseMainActivityMethods::kClassName, "com/quillbox/utils/BaseMainActivity");
    EXPECT_STREQ(jni::NativeUtilsUserDefaultMethods::kClassName, "com/quillbox/utils/NativeUtilsUserDefault");
    EXPECT_STREQ(kUtilActivityClassName, "com/quillbox/utils/UtilActivity");
    EXPECT_EQ(mismatches(kAgreedUtilityMethods, jni::BaseMainActivityMethods::kAll), "");
    EXPECT_EQ(mismatches(kAgreedSecureStoreMethods, jni::NativeUtilsUserDefaultMethods::kAll), "");
}

TEST_F(JavaSideContract, TheRecordingDoublesHaveTheSameMethods) {
    // A method missing from a double would look like an ordinary failed call in the tests that use
    // it; here it is named.
    EXPECT_EQ(unresolved(jni_test::kRecordingUtility, jni::BaseMainActivityMethods::kAll), "");
    EXPECT_EQ(unresolved(jni_test::kRecordingUserDefault, jni::NativeUtilsUserDefaultMethods::kAll), "");
}

TEST_F(JavaSideContract, TheNativeAnswerMethodIsDeclaredAndBindsToTheLibrary) {
    // unresolved() takes its size from the array type, so even a single method is passed as an
    // array.
    const jni::JavaMethod nativeSetResponse[] = {{"nativeSetResponse", "(II)V"}};
    EXPECT_EQ(unresolved(kUtilActivityClassName, nativeSetResponse), "");
    // The lookup above shows only that Java declares the method; this shows that the native
    // function can be bound to it.
    EXPECT_TRUE(registerUtilActivityNatives()) << JniHelper::lastError();
}

}  // namespace
