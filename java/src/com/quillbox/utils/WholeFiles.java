package com.quillbox.utils;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.FileAttribute;

// Files written whole or not at all: into a temporary file beside the target, synced, then renamed over it,
// so a crash or a kill leaves the old file (or none) under the name, never a part of the new one.
final class WholeFiles {
    interface Contents {
        void writeTo(OutputStream out) throws IOException;
    }

    private WholeFiles() {}

    // The temporary file is named temporaryPrefix + random + temporarySuffix, with the given attributes.
    static void write(Path file, String temporaryPrefix, String temporarySuffix, Contents contents,
            FileAttribute<?>... attributes) throws IOException {
        Path temporary = Files.createTempFile(file.getParent(), temporaryPrefix, temporarySuffix, attributes);
        try {
            try (FileChannel channel = FileChannel.open(temporary, StandardOpenOption.WRITE)) {
                OutputStream out = Channels.newOutputStream(channel);
                contents.writeTo(out);
                out.flush();
                channel.force(true);
            }
            Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            try {
                Files.deleteIfExists(temporary);
            } catch (IOException ignored) {
                // Only a stray temporary file is left.
            }
        }
    }
}
