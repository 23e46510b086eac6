#pragma once
// What the two fills let their run walk through: the pixel test, the same test on whole blocks of a
// row, and what happens to each run the walk claims.
#include <cstddef>
#include <cstdint>

#include "TARVO/paint/detail/BucketPaintBitGrid.h"
#include "TARVO/paint/detail/BucketPaintPixels.h"

namespace tarvo_detail {

// The plain fill: every pixel neither outline nor already in the fill colour. Claimed runs are
// painted, which closes them behind the walk, so every pixel counts as fresh. ahead(y, x0, x1)
// fetches what the claims of the row will read besides the picture.
template <int kBpp, class Claim, class Ahead>
class BucketPaintPlainArea {
public:
    BucketPaintPlainArea(BucketPaintPixels<unsigned char, kBpp> picture, uint32_t fillRgb, Claim claim,
                         Ahead ahead)
        : _picture(picture), _fillRgb(fillRgb), _claim(claim), _ahead(ahead) {}

    bool fresh(int, int) const { return true; }
    bool passable(int x, int y) const { return stops(_picture.rgb(x, y)) >> 31 == 0; }
    int passRight(int y, int x0, int limit) const {
        return _picture.blockRight(y, x0, limit, _picture.rgb(x0 - 1, y),
                                   [this](uint32_t rgb) { return stops(rgb); });
    }
    int passLeft(int y, int x0, int limit) const {
        return _picture.blockLeft(y, x0, limit, _picture.rgb(x0 + 1, y),
                                  [this](uint32_t rgb) { return stops(rgb); });
    }
    void claim(int y, int x0, int x1) { _claim(y, x0, x1); }
    void ahead(int y, int x0, int x1) {
        _picture.prefetchRun(y, x0, x1);
        _ahead(y, x0, x1);
    }

private:
    // Bit 31 set for a pixel in the fill colour or outline.
    uint32_t stops(uint32_t rgb) const { return zeroFlag(rgb ^ _fillRgb) | zeroFlag(channelsAboveTen(rgb)); }

    BucketPaintPixels<unsigned char, kBpp> _picture;
    uint32_t _fillRgb;
    Claim _claim;
    Ahead _ahead;
};

// The guided exploration: every pixel that is not outline, whatever its colour. The outline pixels
// it meets are taken and marked but do not spread the walk. ahead as for the plain fill.
template <int kBpp, class Claim, class Ahead>
class BucketPaintGuidedArea {
public:
    // markers is row-major, as wide as the picture.
    BucketPaintGuidedArea(BucketPaintPixels<unsigned char, kBpp> picture, BucketPaintBitGrid& taken,
                          int8_t* markers, int8_t outlineMarker, Claim claim, Ahead ahead)
        : _picture(picture),
          _taken(taken),
          _markers(markers),
          _outlineMarker(outlineMarker),
          _claim(claim),
          _ahead(ahead) {}

    bool fresh(int x, int y) const { return !_taken.test(x, y); }
    bool passable(int x, int y) {
        if (!isOutlineRgb(_picture.rgb(x, y))) {
            return true;
        }
        _taken.set(x, y);
        _markers[static_cast<size_t>(y) * _picture.width() + x] = _outlineMarker;
        return false;
    }
    int passRight(int y, int x0, int limit) const {
        return _picture.blockRight(y, x0, limit, _picture.rgb(x0 - 1, y), outlineFlag);
    }
    int passLeft(int y, int x0, int limit) const {
        return _picture.blockLeft(y, x0, limit, _picture.rgb(x0 + 1, y), outlineFlag);
    }
    void claim(int y, int x0, int x1) { _claim(y, x0, x1); }
    void ahead(int y, int x0, int x1) {
        _picture.prefetchRun(y, x0, x1);
        _ahead(y, x0, x1);
    }

private:
    static uint32_t outlineFlag(uint32_t rgb) { return zeroFlag(channelsAboveTen(rgb)); }

    BucketPaintPixels<unsigned char, kBpp> _picture;
    BucketPaintBitGrid& _taken;
    int8_t* _markers;
    int8_t _outlineMarker;
    Claim _claim;
    Ahead _ahead;
};

}  // namespace tarvo_detail
