package com.quillbox.utils;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Optional;
import java.util.Properties;

// The secure settings: text values by key in a file of the data folder that only the user may read
// ("secure_settings.properties", mode 0600), replaced whole on each change so a crash keeps the old one.
final class DesktopSecureStore {
    static final String FILE_NAME = "secure_settings.properties";

    private DesktopSecureStore() {}

    static synchronized String get(String key) {
        return load().getProperty(key);
    }

    static synchronized void put(String key, String value) {
        Properties values = load();
        values.setProperty(key, value);
        save(values);
    }

    static synchronized void remove(String key) {
        Properties values = load();
        if (values.remove(key) != null) save(values);
    }

    // Every get reads the file again: nothing is cached between calls.
    private static Properties load() {
        Properties values = new Properties();
        Optional<Path> file = file();
        if (file.isEmpty()) return values;
        try (InputStream in = Files.newInputStream(file.get())) {
            values.load(in);
        } catch (IOException | IllegalArgumentException missingOrUnreadable) {
            values.clear();
        }
        return values;
    }

    // Without a data folder the values are dropped, and later reads give their defaults.
    private static void save(Properties values) {
        Optional<Path> file = file();
        if (file.isEmpty()) return;
        try {
            Files.createDirectories(file.get().getParent());
            WholeFiles.write(file.get(), FILE_NAME, ".tmp", out -> values.store(out, null),
                    PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
        } catch (IOException notWritten) {
            // The previous file stays as it was.
        }
    }

    private static Optional<Path> file() {
        return DesktopSettings.dataFolder().map(folder -> folder.resolve(FILE_NAME));
    }
}
