#pragma once
// The studio logo's skeleton and its two-second animation, laid out around the measured letters.
#include <string>
#include <vector>

#include "tools/assetgen/pictures/LogoArt.h"
#include "tools/assetgen/skeleton/SkeletonText.h"

namespace assetgen {

// Where one letter of the word sits, measured from its drawn (trimmed) picture.
struct LogoLetter {
    LogoPart part;
    double inkLeft = 0, inkRight = 0;  // cell columns of its visible pixels
    double inkTop = 0;                 // cell row of its topmost visible pixel
};

// The skeleton: the word set side by side on one baseline, the sun and the pebble above its middle; the
// animation "animation" pops the letters up, bounces the pebble in over them and ends on the whole logo.
// figures are the parts of logoFigures; letters the word's letters in order.
SkeletonDocument logoSkeleton(const std::vector<LogoPart>& figures, const std::vector<LogoLetter>& letters);

}  // namespace assetgen
