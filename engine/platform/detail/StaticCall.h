/*
 * Overloads pack each C++ argument into the JNI union, and one specialisation per result type
 * picks the matching JNI call and converts what comes back. JniStaticCall does the look-up first,
 * checks for exceptions after the packing and again after the call, and holds the local frame that
 * releases the references made here.
 */
#pragma once
// How JniStaticCall turns C++ arguments into jvalues and calls a static method of each return type.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/JniHelper.h"

namespace eng {
namespace detail {

inline jvalue toJava(JNIEnv*, bool value) {
    jvalue converted;
    // A jvalue is a union, so the field written has to agree with the method's signature: z for
    // boolean, i for int, l for objects.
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
// Without this overload a string literal would pick the bool one, since C++ prefers
// pointer-to-bool over building a std::string.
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

// Left undefined, so a result type without a specialisation fails to compile.
template <typename Result>
struct StaticCall;
template <>
struct StaticCall<CallDone> {
    static CallDone run(JNIEnv* env, jclass javaClass, jmethodID method, const jvalue* arguments) {
        env->CallStaticVoidMethodA(javaClass, method, arguments);
        // Returned even when Java threw; JniStaticCall then finds the exception and returns its
        // fallback, where happened is false.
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
        // The returned reference is copied into C++ text here, before the caller's local frame
        // closes and deletes it.
        return JniHelper::toString(env, static_cast<jstring>(env->CallStaticObjectMethodA(javaClass, method, arguments)));
    }
};
template <>
struct StaticCall<std::vector<uint8_t>> {
    static std::vector<uint8_t> run(JNIEnv* env, jclass javaClass, jmethodID method, const jvalue* arguments) {
        auto array = static_cast<jbyteArray>(env->CallStaticObjectMethodA(javaClass, method, arguments));
        // A null array comes back as an empty vector, so callers cannot tell it from an array of
        // length zero.
        return JniHelper::toBytes(env, array);
    }
};

}  // namespace detail
}  // namespace eng
