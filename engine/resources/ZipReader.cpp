/*
 * Unpacks one named entry of a zip archive into memory with libzip. Both public calls wrap their
 * input in a libzip source and share one path that opens the archive, reads the entry and closes
 * everything again. Every failure ends in an empty vector, which an entry of zero length also
 * gives.
 */
#include "engine/resources/ZipReader.h"

#include <zip.h>

#include <cstdint>

#include "engine/resources/FileUtils.h"

namespace eng {

namespace {

constexpr size_t kReadChunk = 64 * 1024;

// Reads until the end of the entry rather than trusting the size the archive declares.
std::vector<uint8_t> readWholeEntry(zip_file_t* entry, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    for (;;) {
        size_t used = bytes.size();
        // Grows by a full chunk to make room, then shrinks below to the bytes that really arrived.
        bytes.resize(used + kReadChunk);
        zip_int64_t got = zip_fread(entry, bytes.data() + used, kReadChunk);
        if (got < 0) return {};
        bytes.resize(used + static_cast<size_t>(got));
        // Checked after each chunk, so the excess held is at most one chunk. With a limit of
        // 100000, 65536 bytes pass, and a second full chunk makes 131072 and fails.
        if (bytes.size() > maxBytes) return {};
        if (got == 0) return bytes;
    }
}

// Takes ownership of the source, as zip_open_from_source does on success.
std::vector<uint8_t> readEntryFromSource(zip_source_t* source, const std::string& entryName, size_t maxBytes) {
    if (source == nullptr) return {};
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (archive == nullptr) {
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // open the archive owns it.
        zip_source_free(source);
        return {};
    }
    std::vector<uint8_t> bytes;
    if (zip_file_t* entry = zip_fopen(archive, entryName.c_str(), 0)) {
        bytes = readWholeEntry(entry, maxBytes);
        zip_fclose(entry);
    }
    // Closes the archive without writing anything and frees its source.
    zip_discard(archive);
    return bytes;
}

}  // namespace

std::vector<uint8_t> ZipReader::readEntryFromFile(const std::string& archiveFile, const std::string& entryName) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(archiveFile);
    if (path.empty()) return {};
    return readEntryFromSource(zip_source_file_create(path.c_str(), 0, -1, nullptr), entryName, SIZE_MAX);
}

std::vector<uint8_t> ZipReader::readEntryFromMemory(const uint8_t* archive, size_t size, const std::string& entryName,
                                                    size_t maxBytes) {
    if (archive == nullptr || size == 0) return {};
    // The 0 tells libzip not to free the buffer, which stays the caller's and must live until this
    // returns.
    return readEntryFromSource(zip_source_buffer_create(archive, size, 0, nullptr), entryName, maxBytes);
}

}  // namespace eng
