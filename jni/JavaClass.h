#pragma once
// A Java class whose static methods the app calls by name and signature.
#include <string>
#include <utility>

#include "engine/platform/JniStaticCall.h"

namespace jni {

struct JavaMethod {
    const char* name;
    const char* signature;
};

// Every call gets the VM and the thread's environment (attaching on demand), finds the class and method,
// converts the arguments, calls and deletes every local reference. A missing class or method, or an
// exception thrown by Java (which is cleared, so the next call works), gives the caller's fallback.
class JavaClass {
public:
    // className is slash-separated, as "com/quillbox/utils/BaseMainActivity".
    explicit JavaClass(std::string className) : _className(std::move(className)) {}

    const std::string& getClassName() const { return _className; }

    // The method's bool, int or text result; fallback when Java cannot answer.
    template <typename Result, typename... Args>
    Result call(const Result& fallback, const JavaMethod& method, const Args&... args) const {
        return eng::JniStaticCall::call<Result>(fallback, _className.c_str(), method.name, method.signature, args...);
    }
    // Runs a method returning void; false when it could not run or threw.
    template <typename... Args>
    bool run(const JavaMethod& method, const Args&... args) const {
        return eng::JniStaticCall::callVoid(_className.c_str(), method.name, method.signature, args...);
    }

private:
    std::string _className;
};

}  // namespace jni
