/*
 * Finds a picture's dimensions from its leading bytes, so that a caller can reject a huge picture
 * before decoding it. The signature picks the format; PNG has the size at fixed offsets, while
 * JPEG needs a walk over its segments.
 */
#include "TARVO/localisation/detail/PictureSize.h"

#include <cstring>

namespace tarvo_detail {
namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The most significant byte comes first: 0x01, 0x2C gives 300. Callers check the bounds.
uint32_t bigEndian16(const uint8_t* bytes) {
    return (uint32_t{bytes[0]} << 8) | bytes[1];
}
uint32_t bigEndian32(const uint8_t* bytes) {
    return (bigEndian16(bytes) << 16) | bigEndian16(bytes + 2);
}

// The first chunk of a PNG is IHDR: width and height come first in it.
std::optional<PictureSize> pngSize(const uint8_t* data, size_t length) {
    // 8 signature bytes, 4 of chunk length, 4 of type and 8 of dimensions make 24.
    if (length < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PictureSize{bigEndian32(data + 16), bigEndian32(data + 20)};
}

bool isStartOfFrame(uint8_t marker) {
    // 0xc4, 0xc8 and 0xcc lie in the range but do not start a frame.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the marker segments up to the first start-of-frame, which holds height then width.
std::optional<PictureSize> jpegSize(const uint8_t* data, size_t length) {
    size_t at = 2;
    while (at + 4 <= length) {
        if (data[at] != 0xff)
            return std::nullopt;
        const uint8_t marker = data[at + 1];
        // A marker may be preceded by extra 0xff fill bytes.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        const size_t segment = bigEndian16(data + at + 2);
        if (isStartOfFrame(marker)) {
            if (segment < 7 || at + 9 > length)
                return std::nullopt;
            return PictureSize{bigEndian16(data + at + 7), bigEndian16(data + at + 5)};
        }
        if (segment < 2)
            return std::nullopt;
        // The stored length includes its own two bytes but not the marker: a length of 16 at
        // offset 2 leads to offset 20.
        at += 2 + segment;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> declaredPictureSize(const uint8_t* data, size_t length) {
    if (data == nullptr)
        return std::nullopt;
    if (length >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
        return pngSize(data, length);
    }
    if (length >= 2 && data[0] == 0xff && data[1] == 0xd8)
        return jpegSize(data, length);
    return std::nullopt;
}

}  // namespace tarvo_detail
