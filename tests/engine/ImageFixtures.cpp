/*
 * Builds PNG files byte by byte, with no image library involved. encodePng lays out the signature
 * and the chunks and puts a filter byte before each row; zlibStored wraps those rows without
 * compressing them, and putChunk adds length and checksum. quadrantPicture makes RGBA pixels, and
 * writeRgbaPng takes such pixels through encodePng and writeBytes to disk. The scratch folder
 * helper works only while a GoogleTest test is running.
 */
#include "tests/engine/ImageFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "tests/harness/TestPaths.h"

namespace testing_support {

namespace {

// Table-driven CRC-32, low bit first. The inversion on entry undoes the one on return, so passing
// an earlier result as `crc` continues that checksum.
uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    putBigEndian(out, static_cast<uint32_t>(body.size()));
    // An index, not a pointer, because the inserts below may reallocate the buffer. The checksum
    // covers type and body but not the length.
    size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, crc32(out.data() + typeStart, out.size() - typeStart));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t offset = 0;
    // Runs at least once, so empty data still yields a final block. The length field has 16 bits:
    // 70000 bytes become blocks of 65535 and 4465.
    do {
        size_t length = std::min<size_t>(data.size() - offset, 65535);
        bool last = offset + length == data.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), data.begin() + offset, data.begin() + offset + length);
        offset += length;
    } while (offset < data.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // Adler-32 of the uncompressed bytes, high byte first unlike the block lengths. A single byte
    // 1 gives a = 2 and b = 2, so 0x00020002.
    putBigEndian(out, (b << 16) | a);
    return out;
}

int channels(PngColour colour) {
    switch (colour) {
        case PngColour::kGrey: return 1;
        case PngColour::kRgb: return 3;
        case PngColour::kPalette: return 1;
        case PngColour::kGreyAlpha: return 2;
        case PngColour::kRgba: return 4;
    }
    return 1;
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, PngColour colour, const std::vector<uint8_t>& samples,
                               const std::vector<uint8_t>& paletteRgb, const std::vector<uint8_t>& paletteAlpha) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, static_cast<uint8_t>(colour), 0, 0, 0});
    putChunk(png, "IHDR", header);
    // The format wants the palette before its alpha table, and both before the pixel data.
    if (!paletteRgb.empty()) putChunk(png, "PLTE", paletteRgb);
    if (!paletteAlpha.empty()) putChunk(png, "tRNS", paletteAlpha);

    size_t rowBytes = static_cast<size_t>(width) * channels(colour);
    std::vector<uint8_t> filtered;
    for (int row = 0; row < height; ++row) {
        // Filter type 0 leaves the row as it is, so a 2-pixel RGB row takes 1 + 6 bytes. `samples`
        // must hold height * rowBytes bytes.
        filtered.push_back(0);
        auto start = samples.begin() + static_cast<long>(row * rowBytes);
        filtered.insert(filtered.end(), start, start + static_cast<long>(rowBytes));
    }
    putChunk(png, "IDAT", zlibStored(filtered));
    putChunk(png, "IEND", {});
    return png;
}

std::string scratchDirForThisTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised tests have slashes in their names, which would otherwise be read as nested
    // folders.
    std::replace(name.begin(), name.end(), '/', '_');
    return scratchDir(name);
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Row picks 0 or 2, column adds 0 or 1. In an odd side the middle falls right and down: for side
// 5, x = 2 is in the right half.
int quadrantAt(int x, int y, int side) { return (y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1); }

std::vector<uint8_t> quadrantPicture(int side) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const uint8_t* colour = kQuadrantColours[quadrantAt(x, y, side)];
            rgba.insert(rgba.end(), colour, colour + 4);
        }
    }
    return rgba;
}

std::string writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    writeBytes(path, encodePng(width, height, PngColour::kRgba, rgba));
    return path;
}

}  // namespace testing_support
