package com.quillbox.utils;

// Carries the platform's answers to the native side.
public final class UtilActivity {
    private UtilActivity() {}

    // Hands an answer (type and status) to the native library.
    public static native void nativeSetResponse(int type, int status);
}
