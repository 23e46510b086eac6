#pragma once
// Paints lines of text, and optionally their drop shadow, into straight-alpha RGBA pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color4B.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Image;

namespace detail {

class TextRaster {
public:
    // Coordinates below are pixels from the top-left corner of a box of this size, y down.
    TextRaster(int boxWidth, int boxHeight);

    // Adds the glyph coverage of the line with its top-left corner at (x, y); what falls outside the box is cut.
    void addLine(TTF_Font* font, const std::string& text, int x, int y);
    // A shadow of the glyphs in the colour, moved by (dx, dy) and blurred over `blur` pixels each way.
    void setShadow(const Color4B& color, int dx, int dy, int blur);

    // The text in the colour over its shadow; the picture grows beyond the box where the shadow reaches.
    bool paint(const Color4B& color, Image& picture) const;
    // How far the picture reaches left of and below the box.
    int overhangLeft() const;
    int overhangBottom() const;

private:
    int overhangRight() const;
    int overhangTop() const;
    std::vector<uint8_t> blurredCoverage() const;

    int _width;
    int _height;
    std::vector<uint8_t> _coverage;
    bool _shadow = false;
    Color4B _shadowColor;
    int _shadowDx = 0;
    int _shadowDy = 0;
    int _shadowBlur = 0;
};

}  // namespace detail
}  // namespace eng
