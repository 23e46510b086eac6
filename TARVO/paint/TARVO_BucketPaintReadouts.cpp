// What the fill tells about its page: the colours of the dots, the colour tests of the older interface, the
// grids of what the walks took and learned, and the counters.
#include <algorithm>

#include "TARVO/paint/TARVO_BucketPaint.h"
#include "TARVO/paint/detail/BucketPaintPixels.h"

using tarvo_detail::BucketPaintStep;
using tarvo_detail::isOutlineRgb;
using tarvo_detail::rgbAt;

namespace {

// The colour tests below answer 255 for yes, not 1, so a caller should compare with 0 or 255.
constexpr int kTrue = 255;
constexpr int kFalse = 0;
// What setup writes into every cell of both grids.
constexpr int kUntouchedCell = 255;

// With 3 bytes per dots pixel there is no alpha and every pixel counts as opaque.
bool isOpaqueAt(const unsigned char* dots, int width, int bppDots, int x, int y) {
    return tarvo_detail::withBpp(bppDots, [&](auto layout) {
        return tarvo_detail::BucketPaintPixels<const unsigned char, layout()>(dots, width).isOpaque(x, y);
    });
}

}  // namespace

// Walks outwards from each dot found by setup, tracking the bounding box of the visited pixels and
// the last opaque dots colour met, then keys that colour by the middle of the box. The walks run
// on _taken, the grid getArrPos reads, so they replace what the last fill left there.
void TARVO_BucketPaint::loadPixelSquare(const unsigned char* image, const unsigned char* dots, int width,
                                        int height, int bpp, int bppDots) {
    _dotColors.clear();
    // The size has to match the one given to setup, since the dots and the grids belong to that
    // page. The map is already cleared here, so a refused call leaves it empty.
    const bool buffersFit = image != nullptr && dots != nullptr && width == _width && height == _height &&
                            (bpp == 3 || bpp == 4) && (bppDots == 3 || bppDots == 4);
    if (!buffersFit) {
        return;
    }
    for (const eng::Vec2& dot : _dots) {
        const int seedX = static_cast<int>(dot.x);
        const int seedY = static_cast<int>(dot.y);
        int minRow = seedY;
        int maxRow = seedY;
        // Columns are tracked one higher than their index, rows as they are, and the key keeps
        // that shift: columns 10 to 15 and rows 20 to 25 give the key (13, 22).
        int minColumn1 = seedX + 1;
        int maxColumn1 = seedX + 1;
        bool hasColor = false;
        uint32_t dotRgb = 0;
        // Each dot starts on a clear grid, so pixels taken for an earlier dot do not cut its walk
        // short.
        clearTaken();
        tarvo_detail::depthFirstWalk(
            seedX, seedY, width, height, _taken, _stack, [](int, int) { return true; },
            [&](int px, int py) {
                minRow = std::min(minRow, py);
                maxRow = std::max(maxRow, py);
                minColumn1 = std::min(minColumn1, px + 1);
                maxColumn1 = std::max(maxColumn1, px + 1);
                // A later opaque pixel overwrites an earlier one. Box and colour are updated
                // before the outline test, so visited outline pixels count towards both.
                if (isOpaqueAt(dots, width, bppDots, px, py)) {
                    hasColor = true;
                    dotRgb = rgbAt(dots, width, bppDots, px, py);
                }
                return isOutlineRgb(rgbAt(image, width, bpp, px, py)) ? BucketPaintStep::Hold
                                                                      : BucketPaintStep::Spread;
            });
        // A walk that meets no dot pixel has no colour to tell.
        if (hasColor) {
            const eng::Vec2 key(static_cast<float>(minColumn1 + (maxColumn1 - minColumn1) / 2),
                                static_cast<float>(minRow + (maxRow - minRow) / 2));
            // The packed colour is 0x00BBGGRR, so red is the low byte and blue needs no mask. When
            // two dots share a key, emplace keeps the first entry.
            _dotColors.emplace(key, eng::Color3B(dotRgb & 0xFF, dotRgb >> 8 & 0xFF, dotRgb >> 16));
        }
    }
}

int TARVO_BucketPaint::isBorderColor(color c) {
    return c.r <= 10 && c.g <= 10 && c.b <= 10 ? kTrue : kFalse;
}

int TARVO_BucketPaint::compareUsingColor(color c1, color c2) {
    return c1.r == c2.r && c1.g == c2.g && c1.b == c2.b ? kTrue : kFalse;
}

// The bounds test comes first because rgbAt does no checking; it also makes the picture's edge act
// as outline.
int TARVO_BucketPaint::compareUsingImage(int x, int y, const unsigned char* image, int width, int height,
                                         int bpp, color /*c*/) {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        return kTrue;
    }
    return isOutlineRgb(rgbAt(image, width, bpp, x, y)) ? kTrue : kFalse;
}

// Both shares are cut to whole numbers before they are added, so the sum can fall one short: alpha
// 51 with channels 101 and 104 gives 80 + 20 = 100. Alpha is not clamped.
TARVO_BucketPaint::color TARVO_BucketPaint::blend(color c1, color c2, int alpha) {
    const float f = alpha == -1 ? 1.0f : static_cast<float>(alpha / 255.0);
    auto mix = [f](int channel1, int channel2) {
        return static_cast<int>((1.0f - f) * channel1) + static_cast<int>(f * channel2);
    };
    return {mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b), c2.a};
}

// The pointer leads into the vector's own storage and holds only until the palette is next
// changed.
const TARVO_BucketPaint::color* TARVO_BucketPaint::getGuidedPalette() const {
    return _guidedPalette.empty() ? nullptr : _guidedPalette.data();
}

int TARVO_BucketPaint::getGuidedPaletteDim() const {
    return static_cast<int>(_guidedPalette.size());
}

std::vector<eng::Vec2> TARVO_BucketPaint::getDotsVector() const {
    return _dots;
}

const int* const* TARVO_BucketPaint::getArrPos() const {
    if (_markers.empty()) {
        return nullptr;
    }
    _variedColumns.assign(_width, 0);
    // Before the first walk no column is marked, so all share the one filled with 255 and the bits
    // are never read.
    if (_takenCleared) {
        _taken.markColumnsInUse(_variedColumns);
    }
    // The result is a snapshot: later walks show only after another call, which rewrites the same
    // grid.
    return _posGrid.build(_width, _height, _takenCleared ? 0 : kUntouchedCell, _variedColumns,
                          [this](int column, int row) { return _taken.test(column, row) ? 1 : 0; });
}

const int* const* TARVO_BucketPaint::getArrSupport() const {
    if (_markers.empty()) {
        return nullptr;
    }
    _variedColumns.assign(_width, 0);
    // Goes row by row, as the markers lie in memory, and flags a column once any of its rows was
    // reached.
    for (int row = 0; row < _height; ++row) {
        const int8_t* stored = &_markers[static_cast<size_t>(row) * _width];
        for (int column = 0; column < _width; ++column) {
            _variedColumns[column] |= stored[column] != kNeverReachedStored ? 1 : 0;
        }
    }
    return _supportGrid.build(_width, _height, kUntouchedCell, _variedColumns, [this](int column, int row) {
        // An int8_t cannot hold 255, so the stored 127 is turned back into it here.
        const int8_t stored = marker(column, row);
        return stored == kNeverReachedStored ? kUntouchedCell : stored;
    });
}

int TARVO_BucketPaint::getAreaCounter() const {
    return _areaCounter;
}

int TARVO_BucketPaint::getColorazioniCounter() const {
    return _colorazioniCounter;
}

// Counts vector capacity rather than size, as that is what stays allocated. Map nodes are
// estimated as their value plus four pointers.
size_t TARVO_BucketPaint::getHeldBytes() const {
    auto bytesOf = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    return sizeof(*this) + _taken.heldBytes() + _replayTaken.heldBytes() + bytesOf(_markers) +
           bytesOf(_guidedPalette) + bytesOf(_guidedRgb) + bytesOf(_dots) + bytesOf(_runSeeds) +
           bytesOf(_stack) + bytesOf(_runs) + _posGrid.heldBytes() + _supportGrid.heldBytes() +
           bytesOf(_variedColumns) +
           _dotColors.size() * (sizeof(DotColorMap::value_type) + 4 * sizeof(void*));
}
