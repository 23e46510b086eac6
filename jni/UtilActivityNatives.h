#pragma once
// The native method of the Java class "com/quillbox/utils/UtilActivity": the platform's answers.
#include <jni.h>

inline constexpr char kUtilActivityClassName[] = "com/quillbox/utils/UtilActivity";

extern "C" {

// Hands the answer to the platform bridge (TARVO_Bridge::setResponse), on the calling (engine) thread.
JNIEXPORT void JNICALL Java_com_quillbox_utils_UtilActivity_nativeSetResponse(JNIEnv* env, jobject caller, jint type,
                                                                              jint status);
}

// Binds the native method to this library where the VM does not find it by name (a VM created in this
// process rather than one that loaded the library); false when the class is missing.
bool registerUtilActivityNatives();
