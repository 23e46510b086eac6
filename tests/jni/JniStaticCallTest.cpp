#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/JniStaticCall.h"
#include "tests/jni/TestVm.h"

namespace {

using eng::JniHelper;
using eng::JniStaticCall;
using Bytes = std::vector<uint8_t>;

constexpr const char* kEcho = "com/pebbleton/jnitest/Echo";

// Taken before any test starts the VM: a file older than this was left by an earlier process of the same id.
const std::filesystem::file_time_type kProcessStart = std::filesystem::file_time_type::clock::now();

class JniStaticCallTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(jni_test::startTestVm()) << JniHelper::lastError(); }

    // No test sends the fallback text, so a failed call cannot be mistaken for a text that came
    // back.
    static std::string echo(const std::string& text) {
        return JniStaticCall::call<std::string>("<failed>", kEcho, "echo", "(Ljava/lang/String;)Ljava/lang/String;", text);
    }
};

TEST_F(JniStaticCallTest, StringIntAndBoolArgumentsGiveStringResult) {
    const char* signature = "(Ljava/lang/String;IZ)Ljava/lang/String;";
    // A literal and a std::string both arrive as Java strings. The flag picks the ending, "!" for
    // true and "." for false.
    EXPECT_EQ(JniStaticCall::call<std::string>("", kEcho, "describe", signature, "lion", 3, true), "lion x3!");
    EXPECT_EQ(JniStaticCall::call<std::string>("", kEcho, "describe", signature, std::string("zebra"), -1, false),
              "zebra x-1.");
}

// With no result type named, the fallback decides it: -1 asks for an int, false for a bool.
TEST_F(JniStaticCallTest, IntAndBoolResults) {
    // Two UTF-16 units for the emoji, one for each other letter.
    EXPECT_EQ(JniStaticCall::call(-1, kEcho, "utf16Length", "(Ljava/lang/String;)I", "h\xC3\xA9llo\xF0\x9F\x98\x80"), 7);
    // Three bytes are more than 2, and below zero bytes are not more than 0; each fallback is the
    // opposite of the right answer.
    EXPECT_TRUE(JniStaticCall::call(false, kEcho, "isLonger", "([BI)Z", Bytes{1, 2, 3}, 2));
    EXPECT_FALSE(JniStaticCall::call(true, kEcho, "isLonger", "([BI)Z", Bytes{}, 0));
}

TEST_F(JniStaticCallTest, ByteArraysGoBothWays) {
    const char* signature = "([B)[B";
    // Java bytes are signed, so 128 and 255 are negative there and must come back as the same
    // unsigned values.
    EXPECT_EQ(JniStaticCall::call(Bytes{9}, kEcho, "reversed", signature, Bytes{0, 1, 128, 255}),
              (Bytes{255, 128, 1, 0}));
    // An empty array is a real answer, to be told apart from the fallback {9}.
    EXPECT_EQ(JniStaticCall::call(Bytes{9}, kEcho, "reversed", signature, Bytes{}), Bytes{});
}

TEST_F(JniStaticCallTest, TextSurvivesTheTripThroughJava) {
    // The emoji and the zero byte are what JNI's modified UTF-8 encodes differently from standard
    // UTF-8. The last text is given its length of 3, or it would end at the zero byte.
    for (const std::string& text : {std::string(), std::string("plain"), std::string("\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"),
                                    std::string("a\0b", 3)}) {
        EXPECT_EQ(echo(text), text);
    }
}

TEST_F(JniStaticCallTest, BrokenUtf8ArrivesAsReplacementCharacters) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        std::string sent;
        std::string received;
    };
    // One broken sequence gives one replacement character, even the last one with its four bytes.
    // The first literal is split because "b" would otherwise be read as another hex digit.
    const Case cases[] = {
        {"a\xFF" "b", "a" + kReplacement + "b"},
        {"\x80", kReplacement},
        {"\xC0\xAF", kReplacement},      // overlong '/'
        {"\xED\xA0\x80", kReplacement},  // a surrogate written as UTF-8
        {"\xE2\x82", kReplacement},      // cut short
        {"\xF4\x90\x80\x80", kReplacement},  // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(echo(c.sent), c.received);
}

TEST_F(JniStaticCallTest, NullStringResultIsEmpty) {
    // Null counts as a successful call, so the fallback is not used and a caller cannot tell null
    // from an empty text.
    EXPECT_EQ(JniStaticCall::call<std::string>("fallback", kEcho, "nothing", "()Ljava/lang/String;"), "");
}

TEST_F(JniStaticCallTest, VoidMethodRuns) {
    // A void call returns only whether it worked, so a second call reads back what Java kept.
    EXPECT_TRUE(JniStaticCall::callVoid(kEcho, "record", "(Ljava/lang/String;)V", "giraffe"));
    EXPECT_EQ(JniStaticCall::call<std::string>("", kEcho, "lastRecorded", "()Ljava/lang/String;"), "giraffe");
}

TEST_F(JniStaticCallTest, MissingClassOrMethodIsReportedNotFatal) {
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
        const char* report;
    };
    // The rows fail on the class, on the method name and on the signature. In the last two the
    // report gives name and signature together, as a lookup cannot tell which was wrong.
    const Case cases[] = {
        {"com/pebbleton/jnitest/Missing", "echo", "(Ljava/lang/String;)Ljava/lang/String;",
         "class com/pebbleton/jnitest/Missing: java.lang.NoClassDefFoundError"},
        {kEcho, "absent", "(Ljava/lang/String;)Ljava/lang/String;",
         "static method absent(Ljava/lang/String;)Ljava/lang/String;: java.lang.NoSuchMethodError"},
        {kEcho, "echo", "(I)Ljava/lang/String;", "static method echo(I)Ljava/lang/String;: java.lang.NoSuchMethodError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(JniStaticCall::call<std::string>("fallback", c.className, c.method, c.signature, "x"), "fallback");
        // Read before callVoid(), which fails as well and would set a report of its own.
        EXPECT_EQ(JniHelper::lastError(), c.report);
        EXPECT_FALSE(JniStaticCall::callVoid(c.className, c.method, c.signature, "x"));
    }
    EXPECT_EQ(echo("still fine"), "still fine") << "no exception is left pending";
}

TEST_F(JniStaticCallTest, JavaExceptionIsClearedAndReportedWithoutItsMessage) {
    EXPECT_EQ(JniStaticCall::call(-1, kEcho, "fail", "(Ljava/lang/String;)I", "hunter2"), -1);
    // The report ends with the exception class, so text passed to Java does not leak into it
    // through the message.
    EXPECT_EQ(JniHelper::lastError(), "call of fail: java.lang.IllegalStateException");
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    // Pending exceptions belong to a thread, and this is the thread that made the call.
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniStaticCallTest, OtherThreadsAreAttachedOnDemandAndDetachedWhenTheyEnd) {
    auto attachedThreads = [] { return JniStaticCall::call(-1, kEcho, "attachedNativeThreads", "()I"); };
    const int attachedBefore = attachedThreads();
    // Sized before the threads start, so each writes to an element of its own and needs no lock.
    std::vector<std::string> answers(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < answers.size(); ++i) {
        // The index is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&answers, i] {
            answers[i] = JniStaticCall::call<std::string>("", kEcho, "describe", "(Ljava/lang/String;IZ)Ljava/lang/String;",
                                                          "hippo", static_cast<int>(i), false);
        });
    }
    // Joining comes first: only then are the answers complete and the ended threads gone from the
    // count.
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], "hippo x" + std::to_string(i) + ".");
    EXPECT_EQ(attachedThreads(), attachedBefore);
}

// The desktop leaves the VM's start until its first frame is shown: a call made before that runs the start first
// (Java called by the start itself gets through) and then gets the answer of a VM that was always there.
TEST_F(JniStaticCallTest, ACallBeforeTheDeferredStartRunsItFirstAndOnlyOnce) {
    const char* getProperty = "(Ljava/lang/String;)Ljava/lang/String;";
    int starts = 0;
    JniHelper::deferVmStart([&starts] {
        ++starts;
        ASSERT_TRUE(jni_test::startTestVm()) << JniHelper::lastError();
        EXPECT_TRUE(JniStaticCall::callVoid("java/lang/System", "setProperty",
                                            "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                            "pebbleton.test.started", "yes"));
    });
    EXPECT_EQ(JniStaticCall::call<std::string>("", "java/lang/System", "getProperty", getProperty,
                                               "pebbleton.test.started"),
              "yes");
    EXPECT_EQ(echo("later"), "later");
    JniHelper::runDeferredVmStart();
    EXPECT_EQ(starts, 1);
}

TEST_F(JniStaticCallTest, SecondStartKeepsTheRunningVm) {
    // A process can hold one Java VM, so another start must report success and leave the same
    // pointer in place.
    JavaVM* running = JniHelper::getJavaVM();
    EXPECT_TRUE(JniHelper::startVm({}));
    EXPECT_EQ(JniHelper::getJavaVM(), running);
    EXPECT_EQ(echo("same"), "same");
}

// The VM keeps its attach socket and performance-data file in the system's temporary folder and removes them
// only on a clean exit, so a killed run would leave both behind.
TEST_F(JniStaticCallTest, TheVmLeavesNothingInTheTemporaryFolder) {
    const std::string pid = std::to_string(getpid());
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    auto madeByThisProcess = [](const std::string& path) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(path, error);
        return !error && written >= kProcessStart;
    };
    EXPECT_FALSE(madeByThisProcess("/tmp/.java_pid" + pid)) << "attach socket";
    EXPECT_FALSE(madeByThisProcess("/tmp/hsperfdata_" + std::string(user->pw_name) + "/" + pid))
        << "performance data";
}

// The VM takes the locale of the environment while it starts; the program formats and reads its numbers as C
// does, so a family's German desktop must not turn "0.5" into 0 once Java is up.
TEST(JavaVmLocale, TheProgramKeepsItsLocaleWhenTheVmStarts) {
    setenv("LC_ALL", "C.UTF-8", 1);
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(jni_test::startTestVm()) << JniHelper::lastError();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

}  // namespace
