#pragma once
// The width and height a PNG or JPEG file declares, read from its header without decoding it.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tarvo_detail {

struct PictureSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// Empty when the bytes are neither a PNG nor a JPEG, or their header is cut short.
std::optional<PictureSize> declaredPictureSize(const uint8_t* data, size_t length);

}  // namespace tarvo_detail
