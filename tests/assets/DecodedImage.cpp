/*
 * Loads a picture through SDL, converts it to one fixed pixel format and copies it into a tightly
 * packed buffer, so that checks need not care how the file stores its pixels.
 */
#include "tests/assets/DecodedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace asset_checks {

bool decodeImage(const std::string& file, DecodedImage& out) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return false;
    // On a little-endian machine this format lies in memory as red, green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        // Copied row by row because SDL may pad rows: pitch is the source's step, width * 4 the
        // packed one.
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * out.width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

std::string builtAsset(const std::string& name) { return std::string(PEBBLETON_ASSETS_DIR) + "/" + name; }

}  // namespace asset_checks
