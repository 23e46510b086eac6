#pragma once
// The suite's Java VM, started on first use and kept for the process (a process can make only one).
#include "engine/platform/JniHelper.h"

namespace jni_test {

// The doubles (their own package, named by the tests) and the app's classes on one class path.
inline bool startTestVm() { return eng::JniHelper::startVm({PEBBLETON_TEST_JAVA_JAR, PEBBLETON_JAVA_JAR}); }

}  // namespace jni_test
