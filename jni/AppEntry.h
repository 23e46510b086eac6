#pragma once
// The native start-up entry that the Java side calls once the library is loaded.
#include <jni.h>

extern "C" {

// Writes the start-up line to the platform log and creates the application delegate, deleting any
// earlier one. env is the calling thread's Java environment, null from a host whose VM starts later (unused: the
// JNI helper attaches on demand).
JNIEXPORT void pebbletonAppInit(JNIEnv* env);
}
