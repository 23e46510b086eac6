#pragma once
// The colouring pages: the page, its guide dots, its outline and its menu thumbnail.
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// "dacolorare%d.png", "dacolorare%ddots.png", "dacolorare%dborders.png" and "minpaint%d.png", 1..20.
std::vector<PictureJob> colouringPageJobs(const Palette& palette);

}  // namespace assetgen
