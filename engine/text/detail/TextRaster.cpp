/*
 * Collects glyph alpha in a one-byte-per-pixel mask the size of the box, and colours it only when
 * painting. addLine renders through SDL_ttf and merges the result into the mask, while setShadow
 * just stores parameters, so the two may be called in either order before paint. Painting derives
 * a blurred copy of the mask for the shadow, sizes the picture to hold both, and composites text
 * over shadow pixel by pixel. The mask itself is not changed by painting, so it can be painted
 * again in another colour.
 */
#include "engine/text/detail/TextRaster.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/resources/Image.h"

namespace eng {
namespace detail {

namespace {

// One pass of a box blur along rows (step 1) or columns (step = width) of a width x height mask.
std::vector<uint8_t> boxBlur(const std::vector<uint8_t>& mask, int width, int height, int radius, bool alongRows) {
    std::vector<uint8_t> out(mask.size());
    int length = alongRows ? width : height;
    int lines = alongRows ? height : width;
    // With radius 1 the window is 3, so a lone 255 becomes 85 in its own cell and in both
    // neighbours.
    int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> int {
            // Cells beyond the ends count as empty, which lets the window run past the mask
            // without reading outside it.
            if (i < 0 || i >= length) return 0;
            return mask[alongRows ? line * width + i : i * width + line];
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
            out[alongRows ? line * width + i : i * width + line] = static_cast<uint8_t>(sum / window);
            // The window slides by adding the cell that enters and subtracting the one that
            // leaves, so the cost per pixel does not grow with the radius.
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
    return out;
}

float unit(uint8_t value) { return value / 255.0f; }

}  // namespace

TextRaster::TextRaster(int boxWidth, int boxHeight)
    : _width(std::max(0, boxWidth)), _height(std::max(0, boxHeight)),
      _coverage(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0) {}

void TextRaster::addLine(TTF_Font* font, const std::string& text, int x, int y) {
    if (font == nullptr || text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return;
    // RGBA32 fixes the byte order as R, G, B, A on any platform, so the alpha is at offset 3
    // below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) return;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        int boxY = y + row;
        if (boxY < 0 || boxY >= _height) continue;
        for (int column = 0; column < rgba->w; ++column) {
            int boxX = x + column;
            if (boxX < 0 || boxX >= _width) continue;
            // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
            uint8_t alpha = pixels[row * rgba->pitch + column * 4 + 3];
            // Lines drawn closer than their height overlap; the stronger coverage wins.
            uint8_t& cell = _coverage[static_cast<size_t>(boxY) * _width + boxX];
            cell = std::max(cell, alpha);
        }
    }
    SDL_FreeSurface(rgba);
}

void TextRaster::setShadow(const Color4B& color, int dx, int dy, int blur) {
    _shadow = true;
    _shadowColor = color;
    _shadowDx = dx;
    _shadowDy = dy;
    _shadowBlur = std::max(0, blur);
}

// With blur 3 and dx 5 the shadow spans from 2 pixels inside the left edge to 8 beyond the right
// one, so the left overhang is 0 and the right one 8.
int TextRaster::overhangLeft() const { return _shadow ? std::max(0, _shadowBlur - _shadowDx) : 0; }
int TextRaster::overhangRight() const { return _shadow ? std::max(0, _shadowBlur + _shadowDx) : 0; }
int TextRaster::overhangTop() const { return _shadow ? std::max(0, _shadowBlur - _shadowDy) : 0; }
int TextRaster::overhangBottom() const { return _shadow ? std::max(0, _shadowBlur + _shadowDy) : 0; }

// The coverage on a canvas grown by the blur radius on every side, then blurred.
std::vector<uint8_t> TextRaster::blurredCoverage() const {
    int b = _shadowBlur;
    int width = _width + 2 * b;
    int height = _height + 2 * b;
    std::vector<uint8_t> grown(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < _height; ++y) {
        std::copy_n(&_coverage[static_cast<size_t>(y) * _width], _width, &grown[static_cast<size_t>(y + b) * width + b]);
    }
    if (b == 0) return grown;
    // A square box blur splits into a row pass and a column pass. The margin of b on every side
    // gives the spread room, so nothing is cut off at the edges.
    return boxBlur(boxBlur(grown, width, height, b, true), width, height, b, false);
}

bool TextRaster::paint(const Color4B& color, Image& picture) const {
    int left = overhangLeft();
    int top = overhangTop();
    int width = _width + left + overhangRight();
    int height = _height + top + overhangBottom();
    // With no area to fill, the picture is left untouched.
    if (width <= 0 || height <= 0) return false;

    std::vector<uint8_t> shadow = _shadow ? blurredCoverage() : std::vector<uint8_t>();
    int shadowWidth = _width + 2 * _shadowBlur;
    int shadowHeight = _height + 2 * _shadowBlur;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int textX = x - left;
            int textY = y - top;
            bool inBox = textX >= 0 && textX < _width && textY >= 0 && textY < _height;
            float textAlpha = inBox ? unit(_coverage[static_cast<size_t>(textY) * _width + textX]) * unit(color.a) : 0;
            float shadowAlpha = 0;
            if (_shadow) {
                // Maps the pixel back into the grown mask by undoing the offset and adding its
                // margin: with dx 5 and blur 3, textX 2 reads shadow column 0.
                int sx = textX - _shadowDx + _shadowBlur;
                int sy = textY - _shadowDy + _shadowBlur;
                if (sx >= 0 && sx < shadowWidth && sy >= 0 && sy < shadowHeight) {
                    shadowAlpha = unit(shadow[static_cast<size_t>(sy) * shadowWidth + sx]) * unit(_shadowColor.a);
                }
            }
            // Straight-alpha "over": the text on top of its shadow.
            float shadowPart = shadowAlpha * (1 - textAlpha);
            // With both alphas at 0.5, the shadow contributes 0.25 and the total is 0.75, so the
            // text supplies two thirds of the colour and the shadow one third.
            float alpha = textAlpha + shadowPart;
            // The buffer starts out zeroed, so skipping leaves the pixel transparent and avoids
            // dividing by zero in mix.
            if (alpha <= 0) continue;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            auto mix = [&](uint8_t textValue, uint8_t shadowValue) {
                return static_cast<uint8_t>((textValue * textAlpha + shadowValue * shadowPart) / alpha + 0.5f);
            };
            out[0] = mix(color.r, _shadowColor.r);
            out[1] = mix(color.g, _shadowColor.g);
            out[2] = mix(color.b, _shadowColor.b);
            out[3] = static_cast<uint8_t>(alpha * 255 + 0.5f);
        }
    }
    return picture.initWithRawData(rgba.data(), rgba.size(), width, height, true);
}

}  // namespace detail
}  // namespace eng
