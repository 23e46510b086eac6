/*
 * Carries the Java side's answers to the platform bridge and registers that callback by hand with
 * the VM. Registration reports success only if the class was found, the binding worked and no Java
 * exception was left behind.
 */
#include "jni/UtilActivityNatives.h"

#include "TARVO/bridge/TARVO_Bridge.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/JniLocalFrame.h"

extern "C" JNIEXPORT void JNICALL Java_com_quillbox_utils_UtilActivity_nativeSetResponse(JNIEnv*, jobject, jint type,
                                                                                         jint status) {
    TARVO_Bridge::sharedBridge()->setResponse(type, status);
}

bool registerUtilActivityNatives() {
    JNIEnv* env = eng::JniHelper::getEnv();
    if (!env) return false;
    // The class reference found below is local, and the frame releases it on each return path.
    eng::JniLocalFrame frame(env);
    if (!frame.isOpen()) {
        eng::JniHelper::clearException(env, "local frame");
        return false;
    }
    jclass utilActivity = eng::JniHelper::findClass(env, kUtilActivityClassName);
    if (!utilActivity) return false;
    // The signature "(II)V" must match the two jint parameters of the function, after the
    // environment and the caller that JNI adds itself.
    JNINativeMethod method{const_cast<char*>("nativeSetResponse"), const_cast<char*>("(II)V"),
                           reinterpret_cast<void*>(&Java_com_quillbox_utils_UtilActivity_nativeSetResponse)};
    const bool registered = env->RegisterNatives(utilActivity, &method, 1) == JNI_OK;
    // The exception is cleared first, so it is gone even when registration failed.
    return !eng::JniHelper::clearException(env, "native methods of UtilActivity") && registered;
}
