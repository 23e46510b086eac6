#pragma once
// The Java VM library, found when the program runs: $JAVA_HOME, then the system's default Java.
#include <jni.h>

#include <string>
#include <vector>

namespace eng {

class JavaRuntime {
public:
    using CreateJavaVm = jint (*)(JavaVM**, void**, void*);
    using GetCreatedJavaVms = jint (*)(JavaVM**, jsize, jsize*);

    // Where libjvm.so is looked for, in order: under $JAVA_HOME (when set), then under the Java the system
    // runs by default (the `java` alternative, then default-java). rootPrefix stands before every system
    // path.
    static std::vector<std::string> candidates(const char* javaHome, const std::string& rootPrefix = "");

    // Loads the library once (or takes the one already in the process); false with a message for people
    // (what was searched, what to install) when there is none.
    static bool load(std::string* error);
    // Entry points of the loaded library; null before load().
    static CreateJavaVm createJavaVm();
    static GetCreatedJavaVms getCreatedJavaVms();
};

}  // namespace eng
