#pragma once
// The Memory game's pictures: four card sets, their menu previews, background, scores and end panels.
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// Jobs for every Memory picture; palette must outlive the jobs.
std::vector<PictureJob> memoryJobs(const Palette& palette);

}  // namespace assetgen
