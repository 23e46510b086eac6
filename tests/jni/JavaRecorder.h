#pragma once
// The native side of the recording Java doubles: their calls, the answers they give, the methods that throw.
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/JniStaticCall.h"

namespace jni_test {

inline constexpr char kRecordingUtility[] = "com/pebbleton/jnitest/RecordingBaseMainActivity";
inline constexpr char kRecordingUserDefault[] = "com/pebbleton/jnitest/RecordingUserDefault";
inline constexpr char kMissingClass[] = "com/pebbleton/jnitest/Missing";
inline constexpr char kClassWithoutMethods[] = "com/pebbleton/jnitest/Empty";

class JavaRecorder {
public:
    static void reset() { eng::JniStaticCall::callVoid(kRecorder, "reset", "()V"); }
    // The double's method answers this text ("true", "42" or any text) from now on.
    static void answer(const std::string& method, const std::string& value) {
        eng::JniStaticCall::callVoid(kRecorder, "answer", "(Ljava/lang/String;Ljava/lang/String;)V", method, value);
    }
    static void throwFrom(const std::string& method) {
        eng::JniStaticCall::callVoid(kRecorder, "throwFrom", "(Ljava/lang/String;)V", method);
    }
    // The calls since the last take, as "method(argument|argument)"; byte arrays in hex.
    static std::vector<std::string> takeCalls() {
        std::istringstream lines(eng::JniStaticCall::call<std::string>("", kRecorder, "takeCalls", "()Ljava/lang/String;"));
        std::vector<std::string> calls;
        for (std::string line; std::getline(lines, line);) calls.push_back(line);
        return calls;
    }

private:
    static constexpr const char* kRecorder = "com/pebbleton/jnitest/Recorder";
};

}  // namespace jni_test
