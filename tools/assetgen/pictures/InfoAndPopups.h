#pragma once
// Pictures of the info and settings panel, the newsletter form and the rating and banner popups.
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// Jobs for the info panel, newsletter form and popup pictures; palette must outlive the jobs.
std::vector<PictureJob> infoAndPopupJobs(const Palette& palette);

}  // namespace assetgen
