/*
 * Fills an image from encoded or raw bytes and writes it back to disk. Both ways in start with
 * clear and set the fields only after the input has proved good, so a failed call leaves an empty
 * image and not the previous picture. Encoded bytes are recognised by their signature, never by a
 * file name, and pass through the decoder and then shrinkToCover before the image takes over the
 * buffer.
 */
#include "engine/resources/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "engine/resources/detail/PictureDecoders.h"

namespace eng {

namespace {

constexpr int kJpegQuality = 90;

// A dot inside a folder name does not count: "a.b/cover" gives an empty string, "a.b/cover.PNG"
// gives "png".
std::string lowerExtension(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

bool Image::initWithImageFile(const std::string& fileName, int drawnWidth, int drawnHeight) {
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(fileName);
    return initWithImageData(bytes.data(), bytes.size(), drawnWidth, drawnHeight);
}

bool Image::initWithImageData(const uint8_t* data, size_t length, int drawnWidth, int drawnHeight) {
    clear();
    if (data == nullptr) return false;
    detail::DecodedPixels decoded;
    if (detail::isPng(data, length)) {
        if (!detail::decodePng(data, length, decoded)) return false;
    } else if (!detail::isJpeg(data, length) || !detail::decodeJpeg(data, length, drawnWidth, drawnHeight, decoded)) {
        return false;
    }
    // Has to run before the fields are taken, as it may replace the buffer along with its length,
    // width and height.
    detail::shrinkToCover(decoded, drawnWidth, drawnHeight);
    _data = std::move(decoded.data);
    _dataLen = decoded.length;
    _width = decoded.width;
    _height = decoded.height;
    _hasAlpha = decoded.hasAlpha;
    return true;
}

bool Image::initWithRawData(const uint8_t* data, size_t length, int width, int height, bool hasAlpha) {
    clear();
    // Negative sides count as 0 and so end in the refusal below. A 2 x 3 picture with alpha needs
    // 2 * 3 * 4 = 24 bytes; bytes beyond that are ignored.
    size_t needed = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * (hasAlpha ? 4 : 3);
    if (data == nullptr || needed == 0 || length < needed) return false;
    _data.reset(new uint8_t[needed]);
    std::memcpy(_data.get(), data, needed);
    _dataLen = needed;
    _width = width;
    _height = height;
    _hasAlpha = hasAlpha;
    return true;
}

void Image::clear() {
    _data.reset();
    _dataLen = 0;
    _width = 0;
    _height = 0;
    _hasAlpha = false;
}

bool Image::saveToFile(const std::string& path) const {
    if (_data == nullptr) return false;
    std::string extension = lowerExtension(path);
    bool png = extension == "png";
    bool jpeg = extension == "jpg" || extension == "jpeg";
    if (!png && !jpeg) return false;

    // The surface borrows the pixels without copying them, so freeing it leaves _data alone. Rows
    // are packed, hence a pitch of exactly width times bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        _data.get(), _width, _height, getBytesPerPixel() * 8, _width * getBytesPerPixel(),
        _hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) return false;
    int result = png ? IMG_SavePNG(surface, path.c_str()) : IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
    SDL_FreeSurface(surface);
    return result == 0;
}

}  // namespace eng
