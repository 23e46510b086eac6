package com.pebbleton.jnitest;

// The secure store's methods, recording each call; gets answer the recorder's text or the default passed.
public final class RecordingUserDefault {
    private RecordingUserDefault() {}

    public static void setEncryptedStringForKey(String key, String value) {
        Recorder.record("setEncryptedStringForKey", key, value);
    }

    public static String getEncryptedStringForKey(String key, String defaultValue) {
        Recorder.record("getEncryptedStringForKey", key, defaultValue);
        return Recorder.text("getEncryptedStringForKey", defaultValue);
    }

    public static void setEncryptedIntegerForKey(String key, int value) {
        Recorder.record("setEncryptedIntegerForKey", key, value);
    }

    public static int getEncryptedIntegerForKey(String key, int defaultValue) {
        Recorder.record("getEncryptedIntegerForKey", key, defaultValue);
        return Recorder.number("getEncryptedIntegerForKey", defaultValue);
    }

    public static void setEncryptedBoolForKey(String key, boolean value) {
        Recorder.record("setEncryptedBoolForKey", key, value);
    }

    public static boolean getEncryptedBoolForKey(String key, boolean defaultValue) {
        Recorder.record("getEncryptedBoolForKey", key, defaultValue);
        return Recorder.bool("getEncryptedBoolForKey", defaultValue);
    }

    public static void removeEncryptedKey(String key) {
        Recorder.record("removeEncryptedKey", key);
    }
}
