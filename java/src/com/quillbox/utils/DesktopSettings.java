package com.quillbox.utils;

import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Optional;

// The settings the native side hands over as system properties named "pebbleton." + setting name.
final class DesktopSettings {
    private static final String PREFIX = "pebbleton.";

    private DesktopSettings() {}

    // The setting's text; the fallback when it is missing or empty.
    static String text(String name, String fallback) {
        String value = System.getProperty(PREFIX + name);
        return value == null || value.isEmpty() ? fallback : value;
    }

    // The setting as a decimal number; the fallback when it is missing or not one.
    static int number(String name, int fallback) {
        try {
            return Integer.parseInt(text(name, "").trim());
        } catch (NumberFormatException notANumber) {
            return fallback;
        }
    }

    // The app's writable folder; empty until the native side has named it.
    static Optional<Path> dataFolder() {
        String folder = text("data_dir", "");
        return folder.isEmpty() ? Optional.empty() : Optional.of(Paths.get(folder));
    }

    // The setting "offline" is 1: nothing goes to any server and no analytics are kept.
    static boolean offline() {
        return number("offline", 0) == 1;
    }

    static String appName() {
        return text("app_name", "Pebbleton");
    }
}
