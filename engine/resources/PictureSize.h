#pragma once
// The width and height a PNG or JPEG declares, read by the decoders' own header readers without decoding.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace eng {

struct PictureSize {
    uint32_t width = 0;
    uint32_t height = 0;

    // Read from the header; empty when the bytes are neither a PNG nor a JPEG, or their header is unreadable.
    static std::optional<PictureSize> declaredBy(const uint8_t* data, size_t length);
};

}  // namespace eng
