/*
 * Picks the header reader by signature, PNG first and then JPEG, and returns a size only when that
 * reader succeeds, so half-read values never reach the caller.
 */
#include "engine/resources/PictureSize.h"

#include "engine/resources/detail/PictureDecoders.h"

namespace eng {

std::optional<PictureSize> PictureSize::declaredBy(const uint8_t* data, size_t length) {
    if (data == nullptr) return std::nullopt;
    PictureSize size;
    if (detail::isPng(data, length)) {
        if (detail::readPngHeader(data, length, size.width, size.height)) return size;
    } else if (detail::isJpeg(data, length) && detail::readJpegHeader(data, length, size.width, size.height)) {
        return size;
    }
    return std::nullopt;
}

}  // namespace eng
