#pragma once
// One call of a static Java method with C++ values: look-up, conversions and clean-up of every local reference.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/JniHelper.h"
#include "engine/platform/JniLocalFrame.h"

namespace eng {

namespace detail {

inline jvalue toJava(JNIEnv*, bool value) {
    jvalue converted;
    converted.z = value ? JNI_TRUE : JNI_FALSE;
    return converted;
}
inline jvalue toJava(JNIEnv*, int value) {
    jvalue converted;
    converted.i = value;
    return converted;
}
inline jvalue toJava(JNIEnv* env, const std::string& value) {
    jvalue converted;
    converted.l = JniHelper::newString(env, value);
    return converted;
}
inline jvalue toJava(JNIEnv* env, const char* value) { return toJava(env, std::string(value)); }
inline jvalue toJava(JNIEnv* env, const std::vector<uint8_t>& value) {
    jvalue converted;
    converted.l = JniHelper::newByteArray(env, value);
    return converted;
}

// What a void method returns: that it ran.
struct CallDone {
    bool happened;
};

template <typename Result>
struct StaticCall;
template <>
struct StaticCall<CallDone> {
    static CallDone run(JNIEnv* env, jclass javaClass, jmethodID method, const jvalue* arguments) {
        env->CallStaticVoidMethodA(javaClass, method, arguments);
        return CallDone{true};
    }
};
template <>
struct StaticCall<bool> {
    static bool run(JNIEnv* env, jclass javaClass, jmethodID method, const jvalue* arguments) {
        return env->CallStaticBooleanMethodA(javaClass, method, arguments) != JNI_FALSE;
    }
};
template <>
struct StaticCall<int> {
    static int run(JNIEnv* env, jclass javaClass, jmethodID method, const jvalue* arguments) {
        return env->CallStaticIntMethodA(javaClass, method, arguments);
    }
};
template <>
struct StaticCall<std::string> {
    static std::string run(JNIEnv* env, jclass javaClass, jmethodID method, const jvalue* arguments) {
        return JniHelper::toString(env, static_cast<jstring>(env->CallStaticObjectMethodA(javaClass, method, arguments)));
    }
};
template <>
struct StaticCall<std::vector<uint8_t>> {
    static std::vector<uint8_t> run(JNIEnv* env, jclass javaClass, jmethodID method, const jvalue* arguments) {
        auto array = static_cast<jbyteArray>(env->CallStaticObjectMethodA(javaClass, method, arguments));
        return JniHelper::toBytes(env, array);
    }
};

}  // namespace detail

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
