#include <gtest/gtest.h>

#include "engine/platform/JniStaticCall.h"

namespace {

using eng::JniHelper;
using eng::JniStaticCall;

// This suite's process never has a VM, as a machine without Java: the deferred start finds none, every call
// answers its default, and the start is not tried again at each call.
TEST(JniDeferredStart, WithoutAVmTheStartRunsOnceAndEveryCallAnswersItsDefault) {
    int starts = 0;
    JniHelper::deferVmStart([&starts] { ++starts; });
    EXPECT_EQ(JniStaticCall::call<std::string>("default", "java/lang/System", "getProperty",
                                               "(Ljava/lang/String;)Ljava/lang/String;", "user.dir"),
              "default");
    EXPECT_EQ(JniHelper::lastError(), "no Java VM");
    EXPECT_FALSE(JniStaticCall::callVoid("java/lang/System", "gc", "()V"));
    JniHelper::runDeferredVmStart();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
}

}  // namespace
