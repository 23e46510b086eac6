#pragma once
// The twelve places of the sticker levels, each drawn w x h in its own pixels. The level data puts
// the pieces on them: water lies where the fish swims, a ledge where the lion rests, and the ground
// around the targets stays calm so that pieces and silhouettes stand out.
#include <string>

#include "tools/assetgen/pictures/Art.h"

namespace assetgen {

// Open country (DryLandscapes.cpp).
std::string savannahMorning(const Art& art, double w, double h);
std::string sunsetHills(const Art& art, double w, double h);
std::string baobabGrove(const Art& art, double w, double h);
std::string rockyKopje(const Art& art, double w, double h);
std::string bigPlain(const Art& art, double w, double h);
std::string desertDunes(const Art& art, double w, double h);

// Water, woods, night and the garden (GreenLandscapes.cpp).
std::string waterhole(const Art& art, double w, double h);
std::string forestEdge(const Art& art, double w, double h);
std::string riverBend(const Art& art, double w, double h);
std::string starryNight(const Art& art, double w, double h);
std::string lakeBeach(const Art& art, double w, double h);
std::string magicGarden(const Art& art, double w, double h);

}  // namespace assetgen
