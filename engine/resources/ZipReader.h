#pragma once
// Reads single entries of zip archives, from a file or from bytes in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class ZipReader {
public:
    // The entry's bytes from the archive at the resolved file name; empty when the file, archive or entry is missing.
    static std::vector<uint8_t> readEntryFromFile(const std::string& archiveFile, const std::string& entryName);
    // The same from an archive held in memory (the bytes are not copied or kept); also empty when the entry
    // unpacks to more than maxBytes (archives from the network can unpack to far more than they weigh).
    static std::vector<uint8_t> readEntryFromMemory(const uint8_t* archive, size_t size, const std::string& entryName,
                                                    size_t maxBytes = SIZE_MAX);
};

}  // namespace eng
