/*
 * Checks the secure settings store, which passes each operation on to a Java class. One group of
 * tests points a store at recording or unusable Java classes, to see the exact calls and what a
 * failure returns. The other uses the process-wide store with the desktop Java side and looks at
 * the file it writes. Every fixture test starts that Java side in its own folder, so no values
 * carry over between tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_UserDefaultANDROID.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/storage/KeyValueStore.h"
#include "jni/DesktopJavaSide.h"
#include "tests/jni/JavaRecorder.h"
#include "tests/jni/JavaSideFiles.h"

namespace {

using jni_test::JavaRecorder;
using Calls = std::vector<std::string>;

// Appended directly to folder paths, which therefore have to end with a slash.
constexpr char kStoreFile[] = "secure_settings.properties";

// A file that cannot be opened gives an empty string, so a check that some text is absent would
// pass on a missing file too.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ctest runs each test in a process of its own: there the first call below comes before the VM starts.
TEST(UserDefaultAndroidStartUp, ACallBeforeTheVmStartsLeavesTheSecureIdsOnTheJavaSide) {
    TARVO_UserDefault* early = TARVO_UserDefault::sharedUserDefault();
    // The result does not matter. The call makes the store work once without a VM, and that must
    // not tie it to another place for the rest of the process.
    early->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE);
    const std::string folder = jni_test::startJavaSideInFreshFolder(jni_test::currentTestName());
    ASSERT_FALSE(folder.empty()) << eng::JniHelper::lastError();

    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    // The early pointer has to stay valid, since callers may have kept it from before the VM
    // started.
    EXPECT_EQ(secure, early);
    secure->setEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE, "user-42");
    secure->setEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, 3);
    secure->flush();
    EXPECT_EQ(secure->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE), "user-42");
    EXPECT_EQ(secure->getEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID), 3);
    EXPECT_NE(readFile(folder + kStoreFile).find("user-42"), std::string::npos);
    const std::string plain = readFile(folder + "UserDefault.xml");
    // Proves that the plain file exists and was read. Without this the absence checks below would
    // also pass on an empty text.
    EXPECT_NE(plain.find("keyValueStore"), std::string::npos);
    for (const char* text : {UDEF_USER_ID_AMPLITUDE, UDEF_RESET_AMPLITUDE_ID, "user-42"}) {
        EXPECT_EQ(plain.find(text), std::string::npos) << text;
    }
}

// Keeps the folder for tests that look at the file itself, and offers a second store that talks to
// the recording class.
class UserDefaultAndroid : public testing::Test {
protected:
    void SetUp() override {
        _folder = jni_test::startJavaSideInFreshFolder(jni_test::currentTestName());
        ASSERT_FALSE(_folder.empty()) << eng::JniHelper::lastError();
        JavaRecorder::reset();
    }

    std::string _folder;
    // Constructed before SetUp runs, so creating a store must not need the Java side.
    TARVO_UserDefaultANDROID _recorded{jni_test::kRecordingUserDefault};
};

// Each row runs one operation and expects exactly one Java call. Reads with one argument must pass
// an empty string, false or 0 as the default. The prepared answers differ from the defaults, so a
// result such as 42 against a default of 9 can only have come from Java.
TEST_F(UserDefaultAndroid, EachOperationCallsTheJavaMethodOfItsName) {
    struct Case {
        const char* javaMethod;
        const char* javaAnswer;
        std::function<std::string(TARVO_UserDefault&)> operation;
        std::string expectedCall;
        std::string expectedResult;
    };
    const Case cases[] = {
        {"setEncryptedStringForKey", nullptr, [](TARVO_UserDefault& s) { s.setEncryptedStringForKey("k", "v"); return ""; },
         "setEncryptedStringForKey(k|v)", ""},
        {"getEncryptedStringForKey", "java", [](TARVO_UserDefault& s) { return s.getEncryptedStringForKey("k"); },
         "getEncryptedStringForKey(k|)", "java"},
        {"getEncryptedStringForKey", "java", [](TARVO_UserDefault& s) { return s.getEncryptedStringForKey("k", "d"); },
         "getEncryptedStringForKey(k|d)", "java"},
        {"setEncryptedBoolForKey", nullptr, [](TARVO_UserDefault& s) { s.setEncryptedBoolForKey("b", true); return ""; },
         "setEncryptedBoolForKey(b|true)", ""},
        {"getEncryptedBoolForKey", "true", [](TARVO_UserDefault& s) { return std::to_string(s.getEncryptedBoolForKey("b")); },
         "getEncryptedBoolForKey(b|false)", "1"},
        {"getEncryptedBoolForKey", "false",
         [](TARVO_UserDefault& s) { return std::to_string(s.getEncryptedBoolForKey("b", true)); },
         "getEncryptedBoolForKey(b|true)", "0"},
        {"setEncryptedIntegerForKey", nullptr,
         [](TARVO_UserDefault& s) { s.setEncryptedIntegerForKey("i", -3); return ""; }, "setEncryptedIntegerForKey(i|-3)", ""},
        {"getEncryptedIntegerForKey", "42",
         [](TARVO_UserDefault& s) { return std::to_string(s.getEncryptedIntegerForKey("i")); },
         "getEncryptedIntegerForKey(i|0)", "42"},
        {"getEncryptedIntegerForKey", "42",
         [](TARVO_UserDefault& s) { return std::to_string(s.getEncryptedIntegerForKey("i", 9)); },
         "getEncryptedIntegerForKey(i|9)", "42"},
        {"removeEncryptedKey", nullptr, [](TARVO_UserDefault& s) { s.removeEncryptedKey("k"); return ""; },
         "removeEncryptedKey(k)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedCall);
        JavaRecorder::reset();
        // Setters and removal return nothing, so their rows have no answer to prepare.
        if (c.javaAnswer != nullptr) JavaRecorder::answer(c.javaMethod, c.javaAnswer);
        EXPECT_EQ(c.operation(_recorded), c.expectedResult);
        EXPECT_EQ(JavaRecorder::takeCalls(), Calls{c.expectedCall});
    }
}

// Covers three failures: a class that does not exist, a class without the methods, and methods
// that throw. Each read must give the caller's default, and writes and removals must simply
// return.
TEST_F(UserDefaultAndroid, ReadsGiveTheDefaultsWhenJavaCannotAnswer) {
    TARVO_UserDefaultANDROID missing(jni_test::kMissingClass);
    TARVO_UserDefaultANDROID withoutMethods(jni_test::kClassWithoutMethods);
    for (const char* method : {"getEncryptedStringForKey", "getEncryptedBoolForKey", "getEncryptedIntegerForKey"}) {
        // The answer "1" differs from every default used below, so a read that overlooked the
        // exception would be noticed.
        JavaRecorder::answer(method, "1");
        JavaRecorder::throwFrom(method);
    }
    for (TARVO_UserDefault* store : {static_cast<TARVO_UserDefault*>(&missing), static_cast<TARVO_UserDefault*>(&withoutMethods),
                                     static_cast<TARVO_UserDefault*>(&_recorded)}) {
        store->setEncryptedStringForKey("k", "v");
        EXPECT_EQ(store->getEncryptedStringForKey("k"), "");
        EXPECT_EQ(store->getEncryptedStringForKey("k", "fallback"), "fallback");
        EXPECT_FALSE(store->getEncryptedBoolForKey("k"));
        EXPECT_TRUE(store->getEncryptedBoolForKey("k", true));
        EXPECT_EQ(store->getEncryptedIntegerForKey("k"), 0);
        EXPECT_EQ(store->getEncryptedIntegerForKey("k", -7), -7);
        store->removeEncryptedKey("k");
    }
    // A Java exception left pending would make most later JNI calls invalid, so the store has to
    // clear what it catches.
    EXPECT_FALSE(eng::JniHelper::getEnv()->ExceptionCheck());
}

TEST_F(UserDefaultAndroid, TheProcessStoreIsTheJavaSidesPrivateFileAndNeverTheEngineStore) {
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    ASSERT_NE(dynamic_cast<TARVO_UserDefaultANDROID*>(secure), nullptr);
    // The value mixes a two-byte UTF-8 letter with =, : and #, which have a meaning in a
    // properties file. It must come back unchanged.
    secure->setEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE", "user-42 \xC3\xA9=:#");
    secure->setEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID", 3);
    secure->setEncryptedBoolForKey("flag", true);
    EXPECT_EQ(secure->getEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE"), "user-42 \xC3\xA9=:#");
    EXPECT_EQ(secure->getEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID", -1), 3);
    EXPECT_TRUE(secure->getEncryptedBoolForKey("flag"));
    EXPECT_EQ(eng::KeyValueStore::shared().getStringForKey("UDEF_USER_ID_AMPLITUDE", "absent"), "absent");

    struct stat status {};
    ASSERT_EQ(stat((_folder + kStoreFile).c_str(), &status), 0);
    // The mask keeps only the permission bits: the owner may read and write, and nobody else has
    // access.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    secure->removeEncryptedKey("UDEF_USER_ID_AMPLITUDE");
    EXPECT_EQ(secure->getEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE", "gone"), "gone");
}

TEST_F(UserDefaultAndroid, KeysNeverWrittenReadAsTheOneArgumentDefaults) {
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    EXPECT_EQ(secure->getEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE"), "");
    EXPECT_FALSE(secure->getEncryptedBoolForKey("never"));
    EXPECT_EQ(secure->getEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID"), 0);
}

// Restarting the Java side on another folder hides the value, and returning to the first brings it
// back. A copy kept on the native side would fail the first of these checks.
TEST_F(UserDefaultAndroid, ValuesAreReadFromTheFileOnEveryGet) {
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    secure->setEncryptedStringForKey("UDEF_CAMPAIGN_ID", "spring");
    const std::string otherFolder = testing_support::scratchDir(jni_test::currentTestName() + "_other") + "/";
    ASSERT_TRUE(startDesktopJavaSide(otherFolder));
    EXPECT_EQ(secure->getEncryptedStringForKey("UDEF_CAMPAIGN_ID"), "") << "another install";
    ASSERT_TRUE(startDesktopJavaSide(_folder));
    EXPECT_EQ(secure->getEncryptedStringForKey("UDEF_CAMPAIGN_ID"), "spring") << "the next launch";
}

TEST_F(UserDefaultAndroid, ValuesOfAnotherTypeOrABrokenFileReadAsTheDefault) {
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    secure->setEncryptedStringForKey("text", "abc");
    // The text "abc" is neither a number nor a boolean, so the caller's 5 and true come back
    // rather than 0 and false.
    EXPECT_EQ(secure->getEncryptedIntegerForKey("text", 5), 5);
    EXPECT_TRUE(secure->getEncryptedBoolForKey("text", true));
    std::ofstream(_folder + kStoreFile, std::ios::binary | std::ios::trunc) << "\\u12";
    EXPECT_EQ(secure->getEncryptedStringForKey("text", "default"), "default");
    // A broken file must not block later writes: the value stored now has to be readable again.
    secure->setEncryptedIntegerForKey("number", 8);
    EXPECT_EQ(secure->getEncryptedIntegerForKey("number"), 8);
}

}  // namespace
