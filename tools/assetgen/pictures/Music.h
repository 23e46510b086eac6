#pragma once
// The Music game's pictures: background, seven xylophone bars and three percussion pads.
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// Jobs for every Music picture; palette must outlive the jobs.
std::vector<PictureJob> musicJobs(const Palette& palette);

}  // namespace assetgen
