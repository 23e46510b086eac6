/*
 * Decodes pictures through SDL_image into one tightly packed pixel buffer, and encodes that buffer
 * back to disk. File loading only fetches the bytes and hands them to the in-memory decoder, which
 * picks RGB or RGBA by whether the picture can be transparent. Each load clears the buffer first,
 * so an empty buffer is the mark of failure that isEmpty, getData and saveToFile rely on.
 */
#include "engine/resources/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/resources/FileUtils.h"

namespace eng {

namespace {

constexpr int kJpegQuality = 90;

// Palette and colour-keyed pictures (SDL's form of PNG transparency) count as having alpha.
bool surfaceHasAlpha(SDL_Surface* surface) {
    // A colour key marks transparent pixels without an alpha channel, so testing the pixel format
    // alone would lose that transparency in the RGB conversion.
    if (SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || SDL_HasColorKey(surface)) return true;
    const SDL_Palette* palette = surface->format->palette;
    if (palette == nullptr) return false;
    return std::any_of(palette->colors, palette->colors + palette->ncolors,
                       [](const SDL_Color& c) { return c.a != SDL_ALPHA_OPAQUE; });
}

std::string lowerExtension(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "shots.v2/pic" has no extension, while
    // "shots.v2/pic.JPG" gives "jpg".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

bool Image::initWithImageFile(const std::string& fileName) {
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(fileName);
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
    _data.clear();
    // SDL takes the length as an int, so larger buffers are refused before the cast. A missing
    // file arrives here as length 0.
    if (data == nullptr || length == 0 || length > static_cast<size_t>(INT32_MAX)) return false;
    // The final 1 makes SDL_image close the stream, also when decoding fails.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(length)), 1);
    if (decoded == nullptr) return false;
    bool alpha = surfaceHasAlpha(decoded);
    SDL_Surface* converted =
        SDL_ConvertSurfaceFormat(decoded, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr) return false;

    _width = converted->w;
    _height = converted->h;
    // Must be set before getBytesPerPixel is called below, since that depends on it.
    _hasAlpha = alpha;
    size_t rowBytes = static_cast<size_t>(_width) * getBytesPerPixel();
    _data.resize(rowBytes * _height);
    const auto* pixels = static_cast<const uint8_t*>(converted->pixels);
    for (int row = 0; row < _height; ++row) {
        // SDL may pad its rows, so they are copied one by one: 5 RGB pixels fill 15 bytes, but the
        // pitch can be 16.
        std::memcpy(_data.data() + row * rowBytes, pixels + static_cast<size_t>(row) * converted->pitch, rowBytes);
    }
    SDL_FreeSurface(converted);
    return !_data.empty();
}

bool Image::initWithRawData(const uint8_t* data, size_t length, int width, int height, bool hasAlpha) {
    _data.clear();
    // Negative sizes count as 0 and are then refused. A 2 by 2 RGBA picture needs 2 * 2 * 4 = 16
    // bytes; bytes beyond that are ignored.
    size_t needed = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * (hasAlpha ? 4 : 3);
    if (data == nullptr || needed == 0 || length < needed) return false;
    _data.assign(data, data + needed);
    _width = width;
    _height = height;
    _hasAlpha = hasAlpha;
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    if (_data.empty()) return false;
    std::string extension = lowerExtension(path);
    bool png = extension == "png";
    bool jpeg = extension == "jpg" || extension == "jpeg";
    if (!png && !jpeg) return false;

    // The surface borrows the pixels of _data without copying them, so the buffer must stay
    // unchanged until the surface is freed. Saving only reads them, which is what makes the
    // const_cast acceptable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(_data.data()), _width, _height, getBytesPerPixel() * 8, _width * getBytesPerPixel(),
        _hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) return false;
    int result = png ? IMG_SavePNG(surface, path.c_str()) : IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
    SDL_FreeSurface(surface);
    return result == 0;
}

}  // namespace eng
