#pragma once
// The animated studio logo: skeleton "LogoSpine.json", atlas "LogoSpine.atlas" and its page "LogoSpine.png".
#include <vector>

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PictureJob.h"

namespace assetgen {

// The one job that draws the logo's parts, packs them into the page and writes both texts.
std::vector<PictureJob> logoJobs(const Palette& palette);

}  // namespace assetgen
