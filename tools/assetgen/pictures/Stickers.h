#pragma once
// Sticker landscapes, foregrounds, pieces and silhouettes, as listed in art/stickers.txt.
#include <filesystem>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// Plain first drawings: a savannah landscape per level and a round badge per piece.
std::vector<PictureJob> stickerJobs(const std::filesystem::path& levelsFile, const Palette& palette);

}  // namespace assetgen
