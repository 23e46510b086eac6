package com.quillbox.utils;

import java.io.IOException;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Optional;

// The two analytics services of the desktop: each started service appends its reports as JSON lines to
// "analytics.log" in the data folder. The first service starts only with an API key, which is never written.
// A log that has reached its cap becomes "analytics.log.1" (replacing the one before), so the two stay small.
final class DesktopAnalytics {
    static final String FILE_NAME = "analytics.log";
    static final String OLD_FILE_NAME = "analytics.log.1";
    static final long MAX_LOG_BYTES = 256 * 1024;
    static final String FIRST_SERVICE = "amplitude";
    static final String SECOND_SERVICE = "firebase";

    private static boolean firstServiceStarted;
    private static boolean secondServiceStarted;
    private static boolean secondServiceAutoCollection = true;

    private DesktopAnalytics() {}

    static synchronized void startFirstService(String apiKey) {
        if (apiKey != null && !apiKey.isEmpty()) firstServiceStarted = true;
    }

    static synchronized boolean isFirstServiceStarted() {
        return firstServiceStarted;
    }

    static synchronized void startSecondService() {
        secondServiceStarted = true;
    }

    static synchronized boolean setSecondServiceAutoCollection(boolean enabled) {
        secondServiceAutoCollection = enabled;
        return secondServiceAutoCollection;
    }

    // Appends one report of the service when that service runs, never offline; fields keep their order.
    static synchronized void report(String service, Map<String, Object> fields) {
        boolean started = FIRST_SERVICE.equals(service) ? firstServiceStarted : secondServiceStarted;
        Optional<Path> folder = DesktopSettings.dataFolder();
        if (!started || folder.isEmpty() || DesktopSettings.offline()) return;
        Map<String, Object> line = new LinkedHashMap<>();
        line.put("service", service);
        line.put("time", System.currentTimeMillis());
        line.putAll(fields);
        try {
            Files.createDirectories(folder.get());
            Path log = folder.get().resolve(FILE_NAME);
            if (Files.isRegularFile(log) && Files.size(log) >= MAX_LOG_BYTES) {
                Files.move(log, folder.get().resolve(OLD_FILE_NAME), StandardCopyOption.REPLACE_EXISTING,
                        StandardCopyOption.ATOMIC_MOVE);
            }
            try (Writer out = Files.newBufferedWriter(log, StandardCharsets.UTF_8,
                    StandardOpenOption.CREATE, StandardOpenOption.APPEND)) {
                out.write(toJson(line));
                out.write('\n');
            }
        } catch (IOException notWritten) {
            // A report that cannot be written is lost, as one sent while offline.
        }
    }

    private static String toJson(Map<String, Object> fields) {
        StringBuilder json = new StringBuilder("{");
        for (Map.Entry<String, Object> field : fields.entrySet()) {
            if (json.length() > 1) json.append(',');
            appendString(json, field.getKey());
            json.append(':');
            Object value = field.getValue();
            if (value instanceof Number || value instanceof Boolean) {
                json.append(value);
            } else {
                appendString(json, String.valueOf(value));
            }
        }
        return json.append('}').toString();
    }

    private static void appendString(StringBuilder json, String text) {
        json.append('"');
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '"' || c == '\\') {
                json.append('\\').append(c);
            } else if (c < 0x20) {
                json.append(String.format("\\u%04x", (int) c));
            } else {
                json.append(c);
            }
        }
        json.append('"');
    }
}
