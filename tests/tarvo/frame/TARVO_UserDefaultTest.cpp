/*
 * Exercises one user-default interface in two forms: the store shared by the process, which here
 * is the Java-backed class, and a plain instance of the base class that keeps its values in the
 * engine's key-value store. The fixture points the engine store at a scratch file named after the
 * running test before the test body starts. Tests then write through one of the two objects and
 * read back through the same object, through the engine store or from the saved file. The shared
 * pointer and the engine store are global state, so a test that swaps the shared object has to put
 * it back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TARVO/frame/TARVO_UserDefault.h"
#include "TARVO/frame/TARVO_UserDefaultANDROID.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/harness/TestPaths.h"

namespace {

// A file that cannot be opened gives an empty string and no error, so check for some expected
// content before checking that a text is absent.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class UserDefault : public testing::Test {
protected:
    void SetUp() override {
        _file = testing_support::scratchDir("tarvo_user_default_" +
                                            std::string(testing::UnitTest::GetInstance()->current_test_info()->name())) +
                "/settings.xml";
        eng::KeyValueStore::setSharedFilePath(_file);
    }

    std::string _file;
    TARVO_UserDefault _plain;
};

TEST_F(UserDefault, IsOneStoreForTheProcessUnlessATestPutsItsOwn) {
    TARVO_UserDefault* shared = TARVO_UserDefault::sharedUserDefault();
    EXPECT_EQ(TARVO_UserDefault::sharedUserDefault(), shared);
    TARVO_UserDefault::setSharedUserDefaultForTesting(&_plain);
    EXPECT_EQ(TARVO_UserDefault::sharedUserDefault(), &_plain);
    // Null brings the process store back. It has to happen before the test ends, because _plain
    // dies with the fixture and the shared pointer would be left pointing at it.
    TARVO_UserDefault::setSharedUserDefaultForTesting(nullptr);
    EXPECT_EQ(TARVO_UserDefault::sharedUserDefault(), shared);
}

// This suite runs no Java VM: the process store is the Java side's all the same, whose calls answer the
// defaults until a VM runs, and never the engine store.
TEST_F(UserDefault, WithoutAJavaVmTheProcessStoreKeepsTheSecureIdsOutOfTheEngineFile) {
    TARVO_UserDefault* secure = TARVO_UserDefault::sharedUserDefault();
    EXPECT_NE(dynamic_cast<TARVO_UserDefaultANDROID*>(secure), nullptr);
    secure->setEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE, "user-42");
    secure->setEncryptedStringForKey(UDEF_CAMPAIGN_ID, "spring");
    secure->setEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, 3);
    // The writes above are not remembered: the string reads as empty, and the integer as the -1
    // passed in, not the 3 that was set.
    EXPECT_EQ(secure->getEncryptedStringForKey(UDEF_USER_ID_AMPLITUDE), "");
    EXPECT_EQ(secure->getEncryptedIntegerForKey(UDEF_RESET_AMPLITUDE_ID, -1), -1);
    secure->flush();
    const std::string saved = readFile(_file);
    // Shows that the flush really wrote a file. Without this, the searches below would also
    // succeed on the empty string of a missing one.
    EXPECT_NE(saved.find("keyValueStore"), std::string::npos);
    for (const char* text :
         {UDEF_USER_ID_AMPLITUDE, UDEF_CAMPAIGN_ID, UDEF_RESET_AMPLITUDE_ID, "user-42", "spring"}) {
        EXPECT_EQ(saved.find(text), std::string::npos) << text;
    }
}

TEST_F(UserDefault, PlainKeysNeverWrittenReadAsTheDefaults) {
    EXPECT_EQ(_plain.getEncryptedStringForKey("UDEF_CAMPAIGN_ID"), "");
    EXPECT_FALSE(_plain.getEncryptedBoolForKey("never"));
    EXPECT_EQ(_plain.getEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID"), 0);
    EXPECT_EQ(_plain.getEncryptedStringForKey("never", "fallback"), "fallback");
    EXPECT_TRUE(_plain.getEncryptedBoolForKey("never", true));
    EXPECT_EQ(_plain.getEncryptedIntegerForKey("never", -7), -7);
}

TEST_F(UserDefault, PlainValuesLiveInTheEngineStoreUnderTheSameKeyAcrossLaunches) {
    _plain.setEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE", "user-42");
    _plain.setEncryptedBoolForKey("flag", true);
    _plain.setEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID", 3);
    // Reads past the wrapper, which shows that the key is used unchanged and the value is stored
    // as plain text.
    EXPECT_EQ(eng::KeyValueStore::shared().getStringForKey("UDEF_USER_ID_AMPLITUDE"), "user-42");
    // Has to come before the reload, so that the checks after it cover what was saved and not what
    // was still in memory.
    _plain.flush();

    eng::KeyValueStore::setSharedFilePath(_file);  // as the next launch loads it
    EXPECT_EQ(_plain.getEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE"), "user-42");
    EXPECT_TRUE(_plain.getEncryptedBoolForKey("flag"));
    EXPECT_EQ(_plain.getEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID", 0), 3);
}

TEST_F(UserDefault, PlainRemoveDoesNothingInTheEngineStore) {
    _plain.setEncryptedStringForKey("UDEF_PREVIOUS_AMPLITUDE_ID", "old");
    // On the plain store this call leaves the entry in place, so code that needs a key gone cannot
    // count on it here.
    _plain.removeEncryptedKey("UDEF_PREVIOUS_AMPLITUDE_ID");
    EXPECT_EQ(_plain.getEncryptedStringForKey("UDEF_PREVIOUS_AMPLITUDE_ID"), "old");
}

}  // namespace
