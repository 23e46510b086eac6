#pragma once
// Packs region pictures into one atlas page and writes the atlas text the engine's skeleton player reads.
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/Picture.h"

namespace assetgen {

// Where a region lies in the page and in its original (untrimmed) picture; all in pixels.
struct AtlasRegion {
    std::string name;
    int x = 0, y = 0;                // top-left corner in the page
    int width = 0, height = 0;       // packed (trimmed) size
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0;    // packed part's place in the original, from its bottom-left
};

struct PackedAtlas {
    Picture page;
    std::vector<AtlasRegion> regions;
};

// Trims each named picture to its visible pixels and packs them into a page pageWidth wide, 2 transparent
// pixels apart; false and a message when a picture is blank or does not fit.
bool packAtlas(const std::vector<std::pair<std::string, Picture>>& pictures, int pageWidth, PackedAtlas& out,
               std::string& error);

// The atlas text of one page whose picture file is pageFile.
std::string atlasText(const PackedAtlas& atlas, const std::string& pageFile);

}  // namespace assetgen
