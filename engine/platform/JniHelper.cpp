/*
 * Owns the process's one VM pointer and wraps the raw JNI calls so that failures become null or
 * false plus a per-thread message. getEnv is the usual way in: it runs a deferred start if one is
 * waiting, reads the VM pointer under its lock, and attaches the calling thread when the VM
 * doesn't know it yet. The look-up helpers clear the Java exception they cause, because most JNI
 * functions must not be called while one is pending.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <clocale>
#include <limits>
#include <mutex>
#include <utility>

#include "engine/platform/JavaRuntime.h"
#include "engine/platform/JniLocalFrame.h"
#include "engine/platform/Utf16.h"

namespace eng {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// Guards sVm. It is separate from sDeferredMutex because the deferred start calls startVm, which
// takes this lock itself.
std::mutex sVmMutex;
JavaVM* sVm = nullptr;
thread_local std::string tLastError;

// Held while the deferred start runs: the starting thread's own calls pass, other threads wait for the VM.
std::recursive_mutex sDeferredMutex;
std::function<void()> sDeferredStart;
// Lets getEnv skip the recursive lock when no start is waiting.
std::atomic<bool> sStartDeferred{false};

// Detaches, when its thread ends, a thread that getEnv attached.
struct ThreadAttachment {
    bool attached = false;
    ~ThreadAttachment() {
        if (attached) sVm->DetachCurrentThread();
    }
};
// One per thread, so its destructor runs as that thread ends; a thread must not exit while still
// attached.
thread_local ThreadAttachment tAttachment;

std::string joinClassPath(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries) {
        if (!joined.empty()) joined += ':';
        joined += entry;
    }
    return joined;
}

// Asks the exception's class for its name through Java itself. The exception must already be
// cleared, and anything thrown on the way is cleared here too, so none is left pending. The name
// is copied into a C++ string before the frame drops its references.
std::string exceptionType(JNIEnv* env, jthrowable thrown) {
    JniLocalFrame frame(env);
    jclass classOfClass = env->FindClass("java/lang/Class");
    jmethodID getName = classOfClass ? env->GetMethodID(classOfClass, "getName", "()Ljava/lang/String;") : nullptr;
    jobject name = getName ? env->CallObjectMethod(env->GetObjectClass(thrown), getName) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "unknown exception";
    }
    return JniHelper::toString(env, static_cast<jstring>(name));
}

}  // namespace

bool JniHelper::startVm(const std::vector<std::string>& classPath) {
    std::lock_guard<std::mutex> lock(sVmMutex);
    if (sVm) return true;
    if (!JavaRuntime::load(&tLastError)) return false;
    jsize running = 0;
    // Adopts a VM that is already running, since a process can't create a second one; classPath is
    // then unused.
    if (JavaRuntime::getCreatedJavaVms()(&sVm, 1, &running) == JNI_OK && running > 0) return true;
    sVm = nullptr;

    std::string classPathOption = "-Djava.class.path=" + joinClassPath(classPath);
    // -Xrs leaves SIGINT, SIGTERM and SIGHUP to the native program. Without the attach mechanism and the
    // performance data the VM puts nothing in the temporary folder, which a killed run would leave behind.
    std::string reduceSignals = "-Xrs";
    std::string noAttachSocket = "-XX:+DisableAttachMechanism";
    std::string noPerformanceFile = "-XX:-UsePerfData";
    // The options point into the strings above, which must stay alive and unchanged until the VM
    // is created.
    JavaVMOption options[] = {{classPathOption.data(), nullptr},
                              {reduceSignals.data(), nullptr},
                              {noAttachSocket.data(), nullptr},
                              {noPerformanceFile.data(), nullptr}};
    JavaVMInitArgs arguments{};
    arguments.version = kJniVersion;
    arguments.nOptions = sizeof(options) / sizeof(options[0]);
    arguments.options = options;
    // The VM refuses to start if it doesn't know one of the options, instead of running without
    // it.
    arguments.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    // The VM sets the process's locale from the environment; the program reads and writes its numbers and
    // texts as it did before, so its locale is put back (Java keeps the one it read).
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    const jint created = JavaRuntime::createJavaVm()(&sVm, reinterpret_cast<void**>(&env), &arguments);
    std::setlocale(LC_ALL, locale.c_str());
    if (created != JNI_OK) {
        // Null again, so that getEnv reports a missing VM and a later startVm tries from the
        // beginning.
        sVm = nullptr;
        tLastError = "the Java VM could not be created";
        return false;
    }
    return true;
}

void JniHelper::deferVmStart(std::function<void()> start) {
    std::lock_guard<std::recursive_mutex> lock(sDeferredMutex);
    sDeferredStart = std::move(start);
    // An empty function switches the deferral off.
    sStartDeferred = sDeferredStart != nullptr;
}

void JniHelper::runDeferredVmStart() {
    if (!sStartDeferred) return;
    std::lock_guard<std::recursive_mutex> lock(sDeferredMutex);
    // Empty when it ran already, or when the start itself asks for its environment.
    std::function<void()> start = std::exchange(sDeferredStart, nullptr);
    if (!start) return;
    start();
    // Lowered only after start returns. Until then other threads still see the flag, block on the
    // mutex, and find the function empty once they get in, by which time the start is over.
    sStartDeferred = false;
}

JavaVM* JniHelper::getJavaVM() {
    std::lock_guard<std::mutex> lock(sVmMutex);
    return sVm;
}

JNIEnv* JniHelper::getEnv() {
    // Has to come before the VM pointer is read, as the start is what sets it.
    runDeferredVmStart();
    JavaVM* vm = getJavaVM();
    if (!vm) {
        tLastError = "no Java VM";
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    if (state == JNI_OK) return env;
    if (state == JNI_EDETACHED && vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        // Only a thread attached here is marked. One the VM already knew, such as the thread that
        // created it, returned earlier and is not detached by tAttachment.
        tAttachment.attached = true;
        return env;
    }
    tLastError = "this thread could not be attached to the Java VM";
    return nullptr;
}

jclass JniHelper::findClass(JNIEnv* env, const char* className) {
    jclass found = env->FindClass(className);
    // A failed look-up leaves a Java exception pending; clearing it also records the class name in
    // lastError.
    if (!found) clearException(env, std::string("class ") + className);
    return found;
}

jmethodID JniHelper::getStaticMethod(JNIEnv* env, jclass javaClass, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(javaClass, name, signature);
    if (!method) clearException(env, std::string("static method ") + name + signature);
    return method;
}

bool JniHelper::clearException(JNIEnv* env, const std::string& context) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before exceptionType runs, because that function makes further JNI calls.
    env->ExceptionClear();
    tLastError = context + ": " + exceptionType(env, thrown);
    env->DeleteLocalRef(thrown);
    return true;
}

const std::string& JniHelper::lastError() { return tLastError; }

jstring JniHelper::newString(JNIEnv* env, const std::string& text) {
    // Goes through UTF-16 because JNI's own UTF-8 functions use a modified form that encodes
    // U+0000 and characters above U+FFFF differently.
    std::u16string units = utf16FromUtf8(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JniHelper::toString(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    // The length counts UTF-16 units, so a character above U+FFFF takes two; GetStringRegion fills
    // exactly that many.
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

jbyteArray JniHelper::newByteArray(JNIEnv* env, const std::vector<uint8_t>& bytes) {
    // jsize is a signed 32-bit number, so more than 2147483647 bytes can't be one Java array.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    jsize length = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(length);
    // A null array means the VM could not allocate it; the exception stays pending for the caller
    // to clear.
    if (array) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

std::vector<uint8_t> JniHelper::toBytes(JNIEnv* env, jbyteArray bytes) {
    if (!bytes) return {};
    std::vector<uint8_t> copy(env->GetArrayLength(bytes));
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

}  // namespace eng
