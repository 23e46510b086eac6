#pragma once
// The process's Java VM and the chores of every JNI call: threads, classes, methods, exceptions, strings, bytes.
#include <jni.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class JniHelper {
public:
    // Creates the process's VM with these class-path entries, or takes the VM already running
    // (with its own class path); false when there is none. A process has one VM for its whole life.
    static bool startVm(const std::vector<std::string>& classPath);
    // Leaves the VM's start to the first getEnv() or runDeferredVmStart(), whichever comes first: `start` (which
    // calls startVm and may call Java itself) runs once, on that thread. Creating a VM takes long enough to matter.
    static void deferVmStart(std::function<void()> start);
    // Runs the deferred start now, unless it ran already; another thread asking for its environment meanwhile
    // waits for it.
    static void runDeferredVmStart();
    // The VM; null before startVm.
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread on demand; null without a VM. A deferred start runs
    // first, so a call made before the VM is up gets the answer it would get from a VM started long before.
    static JNIEnv* getEnv();

    // A class by its slash-separated name, as a local reference; null when missing.
    static jclass findClass(JNIEnv* env, const char* className);
    // A static method of a class; null when missing.
    static jmethodID getStaticMethod(JNIEnv* env, jclass javaClass, const char* name, const char* signature);
    // Clears a pending Java exception and keeps "context: exception type" as lastError(); true when there was one.
    static bool clearException(JNIEnv* env, const std::string& context);
    // The last failure on this thread, "" when none: which step failed and the Java exception type, never values.
    static const std::string& lastError();

    // A Java string of UTF-8 text (bad bytes become U+FFFD), as a local reference.
    static jstring newString(JNIEnv* env, const std::string& text);
    // The UTF-8 text of a Java string; "" for null.
    static std::string toString(JNIEnv* env, jstring text);
    // A Java byte array of the bytes, as a local reference.
    static jbyteArray newByteArray(JNIEnv* env, const std::vector<uint8_t>& bytes);
    // The bytes of a Java byte array; empty for null.
    static std::vector<uint8_t> toBytes(JNIEnv* env, jbyteArray bytes);
};

}  // namespace eng
