#pragma once
// The suite's Java VM, started on first use and kept for the process (a process can make only one).
#include "engine/platform/JniHelper.h"

namespace jni_test {

// The doubles come first on the class path, so a double wins over a real class of the same name.
inline bool startTestVm() { return eng::JniHelper::startVm({PEBBLETON_TEST_JAVA_JAR, PEBBLETON_JAVA_JAR}); }

}  // namespace jni_test
