package com.quillbox.utils;

// The secure settings store the native side reads and writes by key; on the desktop a private file.
public final class NativeUtilsUserDefault {
    private NativeUtilsUserDefault() {}

    public static void setEncryptedStringForKey(String key, String value) {
        DesktopSecureStore.put(key, value);
    }

    public static String getEncryptedStringForKey(String key, String defaultValue) {
        String value = DesktopSecureStore.get(key);
        return value == null ? defaultValue : value;
    }

    public static void setEncryptedIntegerForKey(String key, int value) {
        DesktopSecureStore.put(key, Integer.toString(value));
    }

    public static int getEncryptedIntegerForKey(String key, int defaultValue) {
        String value = DesktopSecureStore.get(key);
        if (value == null) return defaultValue;
        try {
            return Integer.parseInt(value);
        } catch (NumberFormatException notAnInteger) {
            return defaultValue;
        }
    }

    public static void setEncryptedBoolForKey(String key, boolean value) {
        DesktopSecureStore.put(key, Boolean.toString(value));
    }

    public static boolean getEncryptedBoolForKey(String key, boolean defaultValue) {
        String value = DesktopSecureStore.get(key);
        if ("true".equals(value)) return true;
        if ("false".equals(value)) return false;
        return defaultValue;
    }

    public static void removeEncryptedKey(String key) {
        DesktopSecureStore.remove(key);
    }
}
