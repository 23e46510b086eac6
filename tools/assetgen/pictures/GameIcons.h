#pragma once
// The pictures on the menu's game buttons, each telling its game at a glance, in a 256 x 256 box.
#include <string>

#include "tools/assetgen/pictures/Art.h"

namespace assetgen {

// game: "memory" (a pair of cards), "paint" (a palette and a brush), "stickers" (a sticker going onto its
// shadow) or "music" (a xylophone and a note).
std::string gameIcon(const Art& art, const std::string& game);

}  // namespace assetgen
