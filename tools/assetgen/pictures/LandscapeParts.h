#pragma once
// Small scenery pieces that the sticker landscapes share, in landscape pixels.
#include <string>

#include "tools/assetgen/pictures/Art.h"

namespace assetgen {

// "x,y" for path data.
std::string pt(double x, double y);
// content outlined in ink, line pixels wide, with round joins.
std::string inked(const std::string& content, double line = 6);
// The subject called name standing on bottom, centred on cx, height tall.
std::string standing(const std::string& name, double cx, double bottom, double height, const std::string& ids,
                     double opacity = 1);
// The three rolling hill bands of a plain whose horizon is at horizon.
std::string rollingHills(double w, double h, double horizon, const std::string& far, const std::string& near,
                         const std::string& ground);
// Three soft clouds high in the sky, placed by the fractions of the width.
std::string clouds(double w, double h, double x1, double x2, double x3);
// The two rows of grass blades across a plain.
std::string grassRows(const Art& art, double w, double h, double horizon, int seed);
// A clump of count cattails from x rightwards.
std::string reeds(double x, double bottom, int count);
// A round leafy bush.
std::string bush(double cx, double bottom, double size, const std::string& fill);
// A palm with a bending trunk; lean is how far its crown sits right of its foot.
std::string palm(double cx, double bottom, double height, double lean);
// A small flock of birds far away: ink ticks.
std::string birds(double cx, double cy, double size);
// A glowing sun disc without outline, for a sky that is part of the picture.
std::string glowingSun(double cx, double cy, double r, const std::string& fill);
// A spiky aloe with a red flower spike.
std::string aloe(double cx, double bottom, double size);

}  // namespace assetgen
