package com.quillbox.utils;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.text.SimpleDateFormat;
import java.util.Date;
import javax.imageio.ImageIO;

// Saves pictures as PNG files into the user's picture folder, in a folder named after the app; a picture
// bears its name only once it is whole.
final class DesktopPictures {
    private DesktopPictures() {}

    // rgba holds width x height pixels, four bytes each, rows from the top; other sizes save nothing.
    static synchronized void save(byte[] rgba, int width, int height) {
        if (rgba == null || width <= 0 || height <= 0 || (long) width * height * 4 != rgba.length) return;
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                int i = (y * width + x) * 4;
                int argb = (rgba[i + 3] & 0xff) << 24 | (rgba[i] & 0xff) << 16 | (rgba[i + 1] & 0xff) << 8
                        | (rgba[i + 2] & 0xff);
                image.setRGB(x, y, argb);
            }
        }
        Path folder = appFolder();
        try {
            Files.createDirectories(folder);
            Path file = freeFile(folder);
            // Hidden and without the picture's extension until whole, so no viewer takes it up half-written.
            WholeFiles.write(file, "." + file.getFileName(), ".part", out -> {
                if (!ImageIO.write(image, "png", out)) throw new IOException("no PNG writer");
            });
        } catch (IOException | RuntimeException notSaved) {
            tell("the picture could not be saved in " + folder + " (" + notSaved.getMessage() + ")");
        }
    }

    // Whether pictures can be saved now; when not, says once on stderr why.
    static synchronized boolean folderIsWritable() {
        Path folder = appFolder();
        try {
            Files.createDirectories(folder);
            if (Files.isWritable(folder)) return true;
            tell("cannot save pictures in " + folder + " (not writable)");
        } catch (IOException | RuntimeException notMade) {
            tell("cannot save pictures in " + folder + " (" + notMade.getMessage() + ")");
        }
        return false;
    }

    // The setting "pictures_dir" (the native side names the XDG pictures folder there), else the home folder.
    static Path picturesFolder() {
        return Paths.get(DesktopSettings.text("pictures_dir", System.getProperty("user.home")));
    }

    private static Path appFolder() {
        return picturesFolder().resolve(DesktopSettings.appName());
    }

    private static void tell(String message) {
        System.err.println("pebbleton: " + message);
    }

    private static Path freeFile(Path folder) {
        String stem = DesktopSettings.appName() + "_" + new SimpleDateFormat("yyyyMMdd_HHmmss").format(new Date());
        Path file = folder.resolve(stem + ".png");
        for (int n = 2; Files.exists(file); n++) file = folder.resolve(stem + "_" + n + ".png");
        return file;
    }
}
