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
        try {
            Path folder = picturesFolder().resolve(DesktopSettings.appName());
            Files.createDirectories(folder);
            Path file = freeFile(folder);
            // Hidden and without the picture's extension until whole, so no viewer takes it up half-written.
            WholeFiles.write(file, "." + file.getFileName(), ".part", out -> {
                if (!ImageIO.write(image, "png", out)) throw new IOException("no PNG writer");
            });
        } catch (IOException notSaved) {
            // The picture is lost, as when the photo library is full.
        }
    }

    // The setting "pictures_dir", else $XDG_PICTURES_DIR, else ~/Pictures.
    static Path picturesFolder() {
        String environment = System.getenv("XDG_PICTURES_DIR");
        String fallback = environment != null && !environment.isEmpty()
                ? environment
                : Paths.get(System.getProperty("user.home"), "Pictures").toString();
        return Paths.get(DesktopSettings.text("pictures_dir", fallback));
    }

    private static Path freeFile(Path folder) {
        String stem = DesktopSettings.appName() + "_" + new SimpleDateFormat("yyyyMMdd_HHmmss").format(new Date());
        Path file = folder.resolve(stem + ".png");
        for (int n = 2; Files.exists(file); n++) file = folder.resolve(stem + "_" + n + ".png");
        return file;
    }
}
