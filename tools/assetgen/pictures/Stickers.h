#pragma once
// Sticker landscapes, foregrounds, pieces, silhouettes, level buttons, bubble and tray, as art/stickers.txt lists.
#include <filesystem>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// Jobs for every Stickers picture; palette must outlive the jobs.
std::vector<PictureJob> stickerJobs(const std::filesystem::path& levelsFile, const Palette& palette);

}  // namespace assetgen
