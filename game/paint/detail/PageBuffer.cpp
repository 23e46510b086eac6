/*
 * Decodes a page picture and returns it unchanged if it has alpha, or copies it into a new image
 * with four bytes a pixel.
 */
#include "game/paint/detail/PageBuffer.h"

#include <vector>

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"

namespace paint_detail {

eng::RefPtr<eng::Image> loadPageBuffer(const std::string& fileName) {
    eng::RefPtr<eng::Image> decoded = eng::TextureCache::getInstance()->readPixels(fileName);
    if (!decoded || decoded->hasAlpha()) return decoded;
    // Widened before multiplying, so a large picture does not overflow int.
    const size_t pixels = static_cast<size_t>(decoded->getWidth()) * decoded->getHeight();
    std::vector<uint8_t> rgba(pixels * 4);
    const uint8_t* rgb = decoded->getData();
    // Pixel 2 is read from bytes 6 to 8 and written to bytes 8 to 11.
    for (size_t i = 0; i < pixels; ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    eng::RefPtr<eng::Image> expanded(eng::autoreleased(new eng::Image()));
    if (!expanded->initWithRawData(rgba.data(), rgba.size(), decoded->getWidth(), decoded->getHeight(), true)) {
        return nullptr;
    }
    return expanded;
}

}  // namespace paint_detail
