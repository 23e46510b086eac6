#pragma once
// One call of a static Java method with C++ values: look-up, conversions and clean-up of every local reference.
#include <string>

#include "engine/platform/JniHelper.h"
#include "engine/platform/JniLocalFrame.h"
#include "engine/platform/detail/StaticCall.h"

namespace eng {

class JniStaticCall {
public:
    // Calls the static method of className (slash-separated) with bool, int, string and byte-vector arguments
    // and returns its bool, int, string ("" for null) or byte-vector result; `fallback` when the VM, the class
    // or the method is missing or Java throws (see JniHelper::lastError()). Text results: call<std::string>.
    template <typename Result, typename... Args>
    static Result call(Result fallback, const char* className, const char* method, const char* signature,
                       const Args&... args) {
        JNIEnv* env = JniHelper::getEnv();
        if (!env) return fallback;
        JniLocalFrame frame(env, static_cast<jint>(sizeof...(Args)) + 4);
        if (!frame.isOpen()) {
            JniHelper::clearException(env, "local frame");
            return fallback;
        }
        jclass javaClass = JniHelper::findClass(env, className);
        jmethodID id = javaClass ? JniHelper::getStaticMethod(env, javaClass, method, signature) : nullptr;
        if (!id) return fallback;
        const jvalue arguments[] = {detail::toJava(env, args)..., jvalue{}};
        if (JniHelper::clearException(env, std::string("arguments of ") + method)) return fallback;
        Result result = detail::StaticCall<Result>::run(env, javaClass, id, arguments);
        if (JniHelper::clearException(env, std::string("call of ") + method)) return fallback;
        return result;
    }

    // The same for a method returning void; false when it did not run or threw.
    template <typename... Args>
    static bool callVoid(const char* className, const char* method, const char* signature, const Args&... args) {
        return call(detail::CallDone{false}, className, method, signature, args...).happened;
    }
};

}  // namespace eng
