/*
 * Reads the palette into a list in file order and answers lookups by scanning it. The pointers
 * that find returns point into that list, so another load invalidates them. When names or colours
 * repeat, the first entry wins.
 */
#include "tools/assetgen/Palette.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace assetgen {

bool Palette::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot read";
        return false;
    }
    _colours.clear();
    std::string line;
    // Blank and comment lines count too, so the number in a message matches the line in an editor.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        PaletteColour colour;
        // Read as int because >> into an 8-bit type would take one character; it also lets 300 be
        // seen and rejected.
        int r = -1, g = -1, b = -1;
        fields >> colour.tag >> r >> g >> b >> colour.name;
        if (!fields || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) {
            error = file.string() + ":" + std::to_string(number) + ": expected tag r g b name";
            return false;
        }
        colour.rgb = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        _colours.push_back(colour);
    }
    return true;
}

const PaletteColour* Palette::find(const std::string& name) const {
    for (const PaletteColour& colour : _colours) {
        if (colour.name == name) return &colour;
    }
    return nullptr;
}

const PaletteColour* Palette::find(Rgba rgb) const {
    for (const PaletteColour& colour : _colours) {
        // Alpha is left out of the match, as each loaded colour has 255.
        if (colour.rgb.r == rgb.r && colour.rgb.g == rgb.g && colour.rgb.b == rgb.b) return &colour;
    }
    return nullptr;
}

std::string Palette::hex(const std::string& name) const {
    const PaletteColour* colour = find(name);
    if (colour == nullptr) return "#ff00ff";
    // Seven characters and the terminator: 220, 30, 40 gives "#dc1e28".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour->rgb.r, colour->rgb.g, colour->rgb.b);
    return text;
}

}  // namespace assetgen
