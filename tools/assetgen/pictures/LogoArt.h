#pragma once
// The pictures of the studio logo's parts, each an SVG document of its own cell, one unit a pixel.
#include <string>
#include <vector>

#include "tools/assetgen/pictures/Art.h"
#include "tools/assetgen/skeleton/SkeletonText.h"

namespace assetgen {

struct LogoPart {
    std::string name;  // atlas region and attachment name
    std::string svg;
    int width = 0, height = 0;
    Point anchor;  // the cell point (from the top-left, y down) that sits on the part's bone
};

// The pebble's foot, where it stands, lies this far below the centre of its body.
inline constexpr double kPebbleFootBelowCentre = 140;

// The parts of the logo other than the letters: "sun_rays", "sun", "pebble", "eyes", "eyes_happy", "sparkle".
std::vector<LogoPart> logoFigures(const Art& art);
// The letters of the studio's name in order, "letter_0" ..., each in a colour of its own.
std::vector<LogoPart> logoLetters(const Art& art);

}  // namespace assetgen
