#include <gtest/gtest.h>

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
    eng::JniLocalFrame frame(env);
    jclass javaClass = JniHelper::findClass(env, className);
    if (!javaClass) return std::string("class ") + className;
    std::string missing;
    for (const jni::JavaMethod& method : methods) {
        if (!JniHelper::getStaticMethod(env, javaClass, method.name, method.signature)) {
            missing += std::string(method.name) + method.signature + " ";
        }
    }
    return missing;
}

class JavaSideContract : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(jni_test::startTestVm()) << JniHelper::lastError(); }
};

TEST_F(JavaSideContract, EveryMethodTheAppCallsResolvesOnTheDesktopJavaSide) {
    EXPECT_EQ(unresolved(jni::BaseMainActivityMethods::kClassName, jni::BaseMainActivityMethods::kAll), "");
    EXPECT_EQ(unresolved(jni::NativeUtilsUserDefaultMethods::kClassName, jni::NativeUtilsUserDefaultMethods::kAll), "");
}

TEST_F(JavaSideContract, TheRecordingDoublesHaveTheSameMethods) {
    EXPECT_EQ(unresolved(jni_test::kRecordingUtility, jni::BaseMainActivityMethods::kAll), "");
    EXPECT_EQ(unresolved(jni_test::kRecordingUserDefault, jni::NativeUtilsUserDefaultMethods::kAll), "");
}

TEST_F(JavaSideContract, TheNativeAnswerMethodIsDeclaredAndBindsToTheLibrary) {
    const jni::JavaMethod nativeSetResponse[] = {{"nativeSetResponse", "(II)V"}};
    EXPECT_EQ(unresolved(kUtilActivityClassName, nativeSetResponse), "");
    EXPECT_TRUE(registerUtilActivityNatives()) << JniHelper::lastError();
}

}  // namespace
