#pragma once
// The twelve sticker landscapes and the foreground layers of the panoramic ones.
#include <string>

#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/pictures/StickerLevels.h"

namespace assetgen {

// The landscape body of level (in its own pixels), leaving its pieces' places free.
std::string landscapeBody(const Art& art, const StickerLevel& level);
// The foreground body: front grass, plants and rocks at the lower edge, transparent elsewhere.
std::string foregroundBody(const Art& art, const StickerLevel& level);

}  // namespace assetgen
