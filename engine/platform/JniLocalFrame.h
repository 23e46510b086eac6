#pragma once
// A scope whose Java local references are all deleted when it closes.
#include <jni.h>

namespace eng {

class JniLocalFrame {
public:
    // Opens room for `capacity` references (more are allowed); isOpen() is false when the VM refuses.
    explicit JniLocalFrame(JNIEnv* env, jint capacity = 16) : _env(env), _open(env->PushLocalFrame(capacity) == 0) {}
    ~JniLocalFrame() {
        if (_open) _env->PopLocalFrame(nullptr);
    }
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

    bool isOpen() const { return _open; }

private:
    JNIEnv* _env;
    bool _open;
};

}  // namespace eng
