#include <gtest/gtest.h>

#include <string>

#include "TARVO/frame/TARVO_UserDefault.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/harness/TestPaths.h"

namespace {

class UserDefault : public testing::Test {
protected:
    void SetUp() override {
        _file = testing_support::scratchDir("tarvo_user_default_" +
                                            std::string(testing::UnitTest::GetInstance()->current_test_info()->name())) +
                "/settings.xml";
        eng::KeyValueStore::setSharedFilePath(_file);
    }

    static TARVO_UserDefault* secure() { return TARVO_UserDefault::sharedUserDefault(); }

    std::string _file;
};

TEST_F(UserDefault, IsOneStoreForTheProcess) { EXPECT_EQ(TARVO_UserDefault::sharedUserDefault(), secure()); }

TEST_F(UserDefault, KeysNeverWrittenReadAsTheDefaults) {
    EXPECT_EQ(secure()->getEncryptedStringForKey("UDEF_CAMPAIGN_ID"), "");
    EXPECT_FALSE(secure()->getEncryptedBoolForKey("never"));
    EXPECT_EQ(secure()->getEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID"), 0);
    EXPECT_EQ(secure()->getEncryptedStringForKey("never", "fallback"), "fallback");
    EXPECT_TRUE(secure()->getEncryptedBoolForKey("never", true));
    EXPECT_EQ(secure()->getEncryptedIntegerForKey("never", -7), -7);
}

TEST_F(UserDefault, ValuesLiveInTheEngineStoreUnderTheSameKeyAcrossLaunches) {
    secure()->setEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE", "user-42");
    secure()->setEncryptedBoolForKey("flag", true);
    secure()->setEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID", 3);
    EXPECT_EQ(eng::KeyValueStore::shared().getStringForKey("UDEF_USER_ID_AMPLITUDE"), "user-42");
    secure()->flush();

    eng::KeyValueStore::setSharedFilePath(_file);  // as the next launch loads it
    EXPECT_EQ(secure()->getEncryptedStringForKey("UDEF_USER_ID_AMPLITUDE"), "user-42");
    EXPECT_TRUE(secure()->getEncryptedBoolForKey("flag"));
    EXPECT_EQ(secure()->getEncryptedIntegerForKey("UDEF_RESET_AMPLITUDE_ID", 0), 3);
}

TEST_F(UserDefault, RemoveDoesNothingInTheEngineStore) {
    secure()->setEncryptedStringForKey("UDEF_PREVIOUS_AMPLITUDE_ID", "old");
    secure()->removeEncryptedKey("UDEF_PREVIOUS_AMPLITUDE_ID");
    EXPECT_EQ(secure()->getEncryptedStringForKey("UDEF_PREVIOUS_AMPLITUDE_ID"), "old");
}

}  // namespace
