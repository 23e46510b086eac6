#pragma once
// The paint palette of art/palette.txt: the colours of the guide dots and of the art.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/Picture.h"

namespace assetgen {

struct PaletteColour {
    int tag = 0;
    Rgba rgb;
    std::string name;
};

class Palette {
public:
    // Reads "tag r g b name" lines; false and a message on a malformed file.
    bool load(const std::filesystem::path& file, std::string& error);

    const std::vector<PaletteColour>& colours() const { return _colours; }
    // The colour called name, or null.
    const PaletteColour* find(const std::string& name) const;
    // The colour with exactly these r, g, b, or null.
    const PaletteColour* find(Rgba rgb) const;
    // "#rrggbb" of the colour called name (magenta when missing, to show the mistake).
    std::string hex(const std::string& name) const;

private:
    std::vector<PaletteColour> _colours;
};

}  // namespace assetgen
