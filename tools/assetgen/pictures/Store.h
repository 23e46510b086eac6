#pragma once
// Pictures of the more-games store: backgrounds, header logo, close buttons and the default store's banners and icons.
#include <filesystem>
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// Jobs for the store panel and for every picture listed in picturesFile; palette must outlive the jobs.
std::vector<PictureJob> storeJobs(const std::filesystem::path& picturesFile, const Palette& palette);

}  // namespace assetgen
