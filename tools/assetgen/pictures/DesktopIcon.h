#pragma once
// The program's icon for the desktop's launchers: a giraffe on the savannah in a rounded tile, one PNG per
// size of the icon theme ("pebbleton_icon_N.png").
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// The square sizes in pixels the icon is drawn at, smallest first.
const std::vector<int>& desktopIconSizes();

std::vector<PictureJob> desktopIconJobs(const Palette& palette);

}  // namespace assetgen
