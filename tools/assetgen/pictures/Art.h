#pragma once
// The shared look of buttons and panels: outlined rounded tiles and discs, white icons, round buttons.
#include <string>

#include "tools/assetgen/Palette.h"

namespace assetgen {

class Art {
public:
    explicit Art(const Palette& palette) : _palette(palette) {}
    // "#rrggbb" of the palette colour called name.
    std::string c(const std::string& name) const { return _palette.hex(name); }

    // A rounded, outlined tile with a soft highlight: the base of every button and panel.
    std::string tile(double x, double y, double w, double h, double r, const std::string& fill) const;
    // The same tile without the highlight, for boxes that have no title to put in one.
    std::string plainTile(double x, double y, double w, double h, double r, const std::string& fill) const;
    // An outlined disc with a soft highlight: the base of every round button.
    std::string disc(double cx, double cy, double r, const std::string& fill) const;

private:
    const Palette& _palette;
};

// A white icon ("play", "back", "ok", "cancel", "home", "gear", "save", "erase", "guided", "print", "redo",
// "star", "send", "news", "camera", "chat") drawn on a 256 x 256 round button.
std::string icon(const std::string& name);

// A whole 256 x 256 round button document: a disc of fill with the icon.
std::string roundButton(const Art& art, const std::string& fill, const std::string& iconName);

}  // namespace assetgen
