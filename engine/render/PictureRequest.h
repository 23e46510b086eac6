#pragma once
// A picture file asked of the texture cache, with the size it is drawn at (zero: its own), as a texture or as
// pixels its reader keeps.
#include <string>
#include <utility>

#include "engine/math/Size.h"

namespace eng {

struct PictureRequest {
    // Implicit, so that a list of pictures reads as a list of names: {{"a.png"}, {"b.jpg", window}}.
    PictureRequest(std::string name = std::string(), Size drawn = Size(), bool asPixels = false)  // NOLINT
        : fileName(std::move(name)), drawnSize(drawn), pixels(asPixels) {}

    std::string fileName;
    Size drawnSize;
    // Decoded pixels for a reader that reads or changes them (TextureCache::readPixels), not a texture.
    bool pixels = false;

    bool operator==(const PictureRequest& other) const {
        return fileName == other.fileName && drawnSize == other.drawnSize && pixels == other.pixels;
    }
};

}  // namespace eng
