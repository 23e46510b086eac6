#pragma once
// Whole-screen scenes: the splash's title card and the Paint game's calm background.
#include <string>

#include "tools/assetgen/pictures/Art.h"

namespace assetgen {

// The app's one name, the same word in every language (as the strings files write it).
inline constexpr const char* kAppName = "Pebbleton";

// The app's title card, w x h: its name over a sunny savannah with the animals gathered on the grass.
std::string titleCard(const Art& art, double w, double h);
// A soft, pale savannah for the Paint game, quiet in the middle where the page lies.
std::string paintBackground(const Art& art, double w, double h);

}  // namespace assetgen
