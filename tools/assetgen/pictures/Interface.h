#pragma once
// The app's frame pictures: curtain, splash, menus, buttons, panels, gate, paint panels, confetti.
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

std::vector<PictureJob> interfaceJobs(const Palette& palette);

}  // namespace assetgen
