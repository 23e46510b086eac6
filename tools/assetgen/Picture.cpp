/*
 * Holds pixels row by row and saves them by packing the channels into a byte buffer, which SDL
 * wraps as a surface and SDL_image encodes.
 */
#include "tools/assetgen/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace assetgen {

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    // The size check comes first, since the unsigned subtraction would wrap for a text shorter
    // than tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

Picture::Picture(int width, int height, Rgba fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

bool Picture::save(const std::string& path, bool withAlpha, std::string& error) const {
    const bool jpeg = endsWith(path, ".jpg");
    std::vector<std::uint8_t> bytes;
    // JPEG has no alpha, so a .jpg path gets three channels whatever withAlpha says.
    const int channels = (withAlpha && !jpeg) ? 4 : 3;
    bytes.reserve(_pixels.size() * channels);
    for (const Rgba& p : _pixels) {
        bytes.push_back(p.r);
        bytes.push_back(p.g);
        bytes.push_back(p.b);
        if (channels == 4) bytes.push_back(p.a);
    }
    // The surface borrows bytes without copying, so the buffer must outlive it. ABGR8888 names a
    // packed 32-bit value, which lies in memory as r, g, b, a on little-endian machines.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        bytes.data(), _width, _height, channels * 8, _width * channels,
        channels == 4 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    const int result = jpeg ? IMG_SaveJPG(surface, path.c_str(), 88) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        error = path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace assetgen
