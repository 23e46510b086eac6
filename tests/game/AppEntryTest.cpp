/*
 * Calls the app's entry function three times in one process and checks what each call leaves
 * behind: its output on stderr with the debug log off and then on, and an AppDelegate as the
 * current application instance.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DebugLog.h"
#include "game/AppDelegate.h"
#include "jni/AppEntry.h"

namespace {

TEST(AppEntry, LogsUnderMainOnlyWhenTheDebugLogIsOnAndCreatesTheDelegateReplacingAnEarlierOne) {
    testing::internal::CaptureStderr();
    pebbletonAppInit(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the debug log is off by default";
    eng::DebugLog::setEnabled(true);
    testing::internal::CaptureStderr();
    pebbletonAppInit(nullptr);
    std::string log = testing::internal::GetCapturedStderr();
    eng::DebugLog::setEnabled(false);
    EXPECT_EQ(log, "D/main: pebbletonAppInit\n");
    EXPECT_NE(dynamic_cast<AppDelegate*>(eng::Application::getInstance()), nullptr);

    // Starting the silent engine makes the replacement observable: a started engine that is found
    // stopped after the next call shows the earlier delegate was destroyed.
    ASSERT_TRUE(eng::AudioEngine::shared().start(eng::AudioEngine::Output::Silent));
    testing::internal::CaptureStderr();
    pebbletonAppInit(nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(eng::AudioEngine::shared().isStarted()) << "the earlier delegate was deleted";
    EXPECT_NE(dynamic_cast<AppDelegate*>(eng::Application::getInstance()), nullptr);
}

}  // namespace
