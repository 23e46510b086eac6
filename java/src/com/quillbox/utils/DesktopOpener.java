package com.quillbox.utils;

import java.io.IOException;
import java.net.URI;
import java.net.URISyntaxException;
import java.nio.file.Path;

// Hands web addresses and folders to the desktop's opener program (a setting, "xdg-open" by default).
final class DesktopOpener {
    private DesktopOpener() {}

    // Opens an http or https address; anything else (other schemes, option-like text) is refused.
    static void openWebAddress(String address) {
        if (isWebAddress(address)) run(address);
    }

    static void openFolder(Path folder) {
        run(folder.toAbsolutePath().toString());
    }

    static boolean isWebAddress(String address) {
        if (address == null) return false;
        try {
            URI uri = new URI(address);
            String scheme = uri.getScheme();
            return uri.getHost() != null && ("http".equalsIgnoreCase(scheme) || "https".equalsIgnoreCase(scheme));
        } catch (URISyntaxException malformed) {
            return false;
        }
    }

    // The target travels as one argument of the program, never through a shell.
    private static void run(String target) {
        ProcessBuilder opener = new ProcessBuilder(DesktopSettings.text("desktop_opener", "xdg-open"), target);
        opener.redirectOutput(ProcessBuilder.Redirect.DISCARD);
        opener.redirectError(ProcessBuilder.Redirect.DISCARD);
        try {
            opener.start();
        } catch (IOException notStarted) {
            // No opener on this desktop: the page stays closed, as with no browser on a phone.
        }
    }
}
