/*
 * Flood-fills areas of a line drawing and counts the areas that still lack their right colour,
 * which a second picture of coloured dots defines. setup must run first: it counts the dots, lists
 * their colours and sizes the per-pixel grids for one picture size. A plain fill paints with
 * whatever colour it is given and then corrects the counter. A guided fill explores the area
 * first, remembers its colour index in _markers and paints only when the colour is right; later
 * taps there use the remembered index. Both fills share _taken, the seed storage and the _busy
 * flag, so one must end before another starts.
 */
#include "TARVO/paint/TARVO_BucketPaint.h"

#include <algorithm>
#include <cstring>

#include "TARVO/paint/detail/BucketPaintAreas.h"
#include "TARVO/paint/detail/BucketPaintPixels.h"

using tarvo_detail::BucketPaintPixels;
using tarvo_detail::BucketPaintStep;
using tarvo_detail::isOutlineRgb;
using tarvo_detail::packRgb;
using tarvo_detail::rgbAt;

namespace {

// Results of a tap. Done also covers a fill that had nothing to change.
constexpr int kDone = 0;
constexpr int kRefused = -1;

// Also stored as a marker, for an area that was explored and holds no guided dot.
constexpr int kNoGuide = -1;
// Markers 99, 100 and 101 are taken, so guided-palette indices stop at 98.
constexpr int kMaxGuidedColors = 99;
constexpr int8_t kOutlineMarker = 101;

// A dot narrower than 10 columns or lower than 4 rows can fall between the samples.
constexpr int kDotSampleColumnStep = 10;
constexpr int kDotSampleRowStep = 4;
constexpr float kDotMergeDistance = 40.0f;

template <int kBpp>
using Picture = BucketPaintPixels<unsigned char, kBpp>;
template <int kBpp>
using ReadOnlyPicture = BucketPaintPixels<const unsigned char, kBpp>;

// Starts fetching the dots of a run that a walk will likely reach soon.
void prefetchDots(const unsigned char* dots, int width, int bppDots, int y, int x0, int x1) {
    tarvo_detail::withBpp(
        bppDots, [&](auto layout) { ReadOnlyPicture<layout()>(dots, width).prefetchRun(y, x0, x1); });
}

uint32_t rgbOf(const TARVO_BucketPaint::color& c) {
    return packRgb(c.r, c.g, c.b);
}

uint32_t rgbOf(const eng::Color3B& c) {
    return packRgb(c.r, c.g, c.b);
}

// 0xRRGGBBAA
uint32_t rgbOfPacked(uint32_t rgba) {
    return packRgb(rgba >> 24, rgba >> 16, rgba >> 8);
}

// Holds the flag for one fill and drops it on each way out, exceptions included. Scopes must not
// nest: the inner one would clear the flag while the outer fill still runs.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : _busy(busy) { _busy = true; }
    ~BusyScope() { _busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& _busy;
};

}  // namespace

void TARVO_BucketPaint::setup(const unsigned char* /*image*/, const unsigned char* dots, int width,
                              int height, int bpp, std::vector<eng::Color3B> palette, bool anyColor) {
    // Unusable input gives a size of 0 x 0: the sampling loops do not run, and acceptsTap then
    // turns down each tap.
    const bool usable = dots != nullptr && width > 0 && height > 0 && (bpp == 3 || bpp == 4);
    _width = usable ? width : 0;
    _height = usable ? height : 0;
    _areaCounter = 0;
    _colorazioniCounter = 0;
    _dots.clear();
    std::vector<uint32_t> found;
    tarvo_detail::withBpp(bpp, [&](auto layout) {
        const ReadOnlyPicture<layout()> dotsPicture(dots, _width);
        for (int column = 0; column < _width; column += kDotSampleColumnStep) {
            for (int row = 0; row < _height; row += kDotSampleRowStep) {
                if (!dotsPicture.isOpaque(column, row)) {
                    continue;
                }
                const uint32_t rgb = dotsPicture.rgb(column, row);
                const bool inPalette = std::any_of(palette.begin(), palette.end(),
                                                   [rgb](const eng::Color3B& c) { return rgbOf(c) == rgb; });
                if (!anyColor && !inPalette) {
                    continue;
                }
                const eng::Vec2 sample(static_cast<float>(column), static_cast<float>(row));
                // The distance is measured to the first sample of each dot counted so far,
                // whatever its colour. After a dot at (0, 0), a sample at (30, 20) lies about 36
                // away and merges, while one at (40, 0) lies exactly 40 away and counts as a new
                // dot.
                const bool nearKnownDot = std::any_of(_dots.begin(), _dots.end(), [&](const eng::Vec2& dot) {
                    return sample.distance(dot) < kDotMergeDistance;
                });
                if (!nearKnownDot) {
                    _dots.push_back(sample);
                    ++_areaCounter;
                }
                // The colour is listed even when the sample merged into a known dot, so a close
                // neighbour of another colour is not lost.
                if (std::find(found.begin(), found.end(), rgb) == found.end()) {
                    found.push_back(rgb);
                }
            }
        }
    });
    // Kept so that resetAreaCounter can restore the count without sampling again.
    _initialAreaCount = _areaCounter;

    _guidedRgb.clear();
    if (anyColor) {
        _guidedRgb = found;
    } else {
        // Without anyColor the list follows the palette's order and leaves out duplicates and
        // colours that no sample showed. With it, the order is that of discovery. Either way, a
        // colour's position becomes its index in the markers.
        for (const eng::Color3B& c : palette) {
            const bool listed = std::find(_guidedRgb.begin(), _guidedRgb.end(), rgbOf(c)) != _guidedRgb.end();
            if (!listed && std::find(found.begin(), found.end(), rgbOf(c)) != found.end()) {
                _guidedRgb.push_back(rgbOf(c));
            }
        }
    }
    // Colours past the limit are dropped, and their dots then count as having no guide.
    if (_guidedRgb.size() > kMaxGuidedColors) {
        _guidedRgb.resize(kMaxGuidedColors);
    }
    _guidedPalette.clear();
    for (uint32_t rgb : _guidedRgb) {
        _guidedPalette.push_back({static_cast<int>(rgb & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                                  static_cast<int>(rgb >> 16), 255});
    }

    _taken.reset(_width, _height);
    _takenCleared = false;
    // One marker for each pixel. What was learned about a former picture must not survive, since
    // its indices refer to the old colour list.
    _markers.assign(static_cast<size_t>(_width) * _height, kNeverReachedStored);
}

// The overloads differ only in how the colour arrives: each packs it into the same form before the
// shared fill, so alpha plays no part.
int TARVO_BucketPaint::bucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                                   int height, int bpp, int bppDots, color fill) {
    return plainFill(x, y, image, dots, width, height, bpp, bppDots, rgbOf(fill));
}

int TARVO_BucketPaint::bucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                                   int height, int bpp, int bppDots, eng::Color3B fill) {
    return plainFill(x, y, image, dots, width, height, bpp, bppDots, rgbOf(fill));
}

int TARVO_BucketPaint::bucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                                   int height, int bpp, int bppDots, uint32_t fill) {
    return plainFill(x, y, image, dots, width, height, bpp, bppDots, rgbOfPacked(fill));
}

int TARVO_BucketPaint::guidedBucketPaint(int x, int y, unsigned char* image, const unsigned char* dots,
                                         int width, int height, int bpp, int bppDots, color fill) {
    return guidedFill(x, y, image, dots, width, height, bpp, bppDots, rgbOf(fill));
}

int TARVO_BucketPaint::guidedBucketPaint(int x, int y, unsigned char* image, const unsigned char* dots,
                                         int width, int height, int bpp, int bppDots, eng::Color3B fill) {
    return guidedFill(x, y, image, dots, width, height, bpp, bppDots, rgbOf(fill));
}

int TARVO_BucketPaint::guidedBucketPaint(int x, int y, unsigned char* image, const unsigned char* dots,
                                         int width, int height, int bpp, int bppDots, uint32_t fill) {
    return guidedFill(x, y, image, dots, width, height, bpp, bppDots, rgbOfPacked(fill));
}

// Only the counter goes back. The learned markers stay, as the dots they stand for have not
// changed.
void TARVO_BucketPaint::resetAreaCounter() {
    _areaCounter = _initialAreaCount;
}

bool TARVO_BucketPaint::acceptsTap(int x, int y, const unsigned char* image, const unsigned char* dots,
                                   int width, int height, int bpp, int bppDots) const {
    // The grids are sized by setup: buffers of another size or layout would be walked out of bounds.
    const bool buffersFit = image != nullptr && dots != nullptr && width == _width && height == _height &&
                            (bpp == 3 || bpp == 4) && (bppDots == 3 || bppDots == 4);
    // Taps in column 0 or row 0 are refused: with a width of 5, x may be 1 to 4.
    return buffersFit && x >= 1 && x < width && y >= 1 && y < height;
}

int TARVO_BucketPaint::guidedIndexOf(uint32_t rgb) const {
    for (size_t i = 0; i < _guidedRgb.size(); ++i) {
        if (_guidedRgb[i] == rgb) {
            return static_cast<int>(i);
        }
    }
    return kNoGuide;
}

// Looks through one run, both ends included, and adds to what earlier runs of the same area found.
// While a single guided colour has been seen, search.index is the answer whatever the walk order.
// Once a second one shows, mixed is set, the search ends and a replay has to decide.
void TARVO_BucketPaint::searchDots(RegionSearch& search, const unsigned char* dots, int bppDots, int y,
                                   int x0, int x1) const {
    tarvo_detail::withBpp(bppDots, [&](auto layout) {
        const ReadOnlyPicture<layout()> dotsPicture(dots, _width);
        for (int x = dotsPicture.firstOpaque(y, x0, x1); x <= x1 && !search.mixed;
             x = dotsPicture.firstOpaque(y, x + 1, x1)) {
            const int index = guidedIndexOf(dotsPicture.rgb(x, y));
            // Dots whose colour is not in the list are ignored. From kNoGuide, a dot of index 2
            // sets index to 2; another 2 changes nothing; a 5 then sets mixed. mixed is worked out
            // first, because it needs the index from before this dot.
            if (index != kNoGuide && index != search.index) {
                search.mixed = search.index != kNoGuide;
                search.index = index;
            }
        }
    });
}

void TARVO_BucketPaint::clearTaken() {
    _taken.clearAll();
    _takenCleared = true;
}

void TARVO_BucketPaint::setMarkerRun(int y, int x0, int x1, int8_t value) {
    // memset can do this because a marker is one byte; kNoGuide goes in as 255 and reads back as
    // -1. Both ends belong to the run: 3 to 7 writes 5 markers.
    std::memset(&_markers[static_cast<size_t>(y) * _width + x0], static_cast<unsigned char>(value),
                static_cast<size_t>(x1 - x0 + 1));
}

// Paints the area around the tap in one walk and looks for its dots along the way. The colour need
// not be the right one, so the result is kDone even for a wrong colour, and only the counter tells
// the difference.
int TARVO_BucketPaint::plainFill(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                                 int height, int bpp, int bppDots, uint32_t fillRgb) {
    if (_busy || !acceptsTap(x, y, image, dots, width, height, bpp, bppDots)) {
        return kRefused;
    }
    const BusyScope busy(_busy);
    // Read before the walk paints over it; the counter needs it afterwards.
    const uint32_t formerRgb = rgbAt(image, width, bpp, x, y);
    if (isOutlineRgb(formerRgb)) {
        return kRefused;
    }
    if (formerRgb == fillRgb) {
        return kDone;
    }

    // Bits left from an earlier fill would pass as part of this area in the replay.
    clearTaken();
    RegionSearch search;
    tarvo_detail::withBpp(bpp, [&](auto layout) {
        const Picture<layout()> picture(image, width);
        tarvo_detail::BucketPaintPlainArea area(
            picture, fillRgb,
            [&](int py, int x0, int x1) {
                picture.paintRun(py, x0, x1, fillRgb);
                _taken.setRun(py, x0, x1);
                if (!search.mixed) {
                    searchDots(search, dots, bppDots, py, x0, x1);
                }
            },
            [&](int py, int x0, int x1) {
                if (!search.mixed) {
                    prefetchDots(dots, width, bppDots, py, x0, x1);
                }
            });
        tarvo_detail::scanlineWalk(x, y, width, height, _runSeeds, area);
    });
    // The scanline walk meets dots in another order than a pixel-by-pixel walk, which matters only
    // when the area holds several guided colours. The slower replay is therefore kept for that
    // case.
    const int regionIndex = search.mixed ? firstGuideInWalkOrder(x, y, dots, bppDots) : search.index;
    _taken.clear(x, y);
    ++_colorazioniCounter;

    // For an area whose guide is red: white to red takes one off, red to blue adds one back, and
    // blue to green changes nothing. An area without a guided dot never counts.
    if (regionIndex != kNoGuide) {
        const bool formerWasRight = formerRgb == _guidedRgb[regionIndex];
        const bool fillIsRight = fillRgb == _guidedRgb[regionIndex];
        if (fillIsRight && !formerWasRight) {
            --_areaCounter;
        } else if (formerWasRight && !fillIsRight) {
            ++_areaCounter;
        }
    }
    return kDone;
}

int TARVO_BucketPaint::firstGuideInWalkOrder(int seedX, int seedY, const unsigned char* dots, int bppDots) {
    // Replays the pixel-by-pixel walk over the painted pixels (marked in _taken) until a dot shows.
    int found = kNoGuide;
    // The replay needs a visited grid of its own, because _taken is the map of the area it reads.
    // The picture cannot serve as that map, as it has already been painted.
    _replayTaken.reset(_width, _height);
    tarvo_detail::withBpp(bppDots, [&](auto layout) {
        const ReadOnlyPicture<layout()> dotsPicture(dots, _width);
        tarvo_detail::depthFirstWalk(
            seedX, seedY, _width, _height, _replayTaken, _stack,
            [&](int px, int py) { return _taken.test(px, py); },
            [&](int px, int py) {
                if (dotsPicture.isOpaque(px, py)) {
                    // A dot outside the colour list gives kNoGuide again, so the walk goes on past
                    // it.
                    found = guidedIndexOf(dotsPicture.rgb(px, py));
                }
                return found == kNoGuide ? BucketPaintStep::Spread : BucketPaintStep::Stop;
            });
    });
    return found;
}

// The first tap on an area explores it without painting and stores its index in all its pixels.
// With a dot of index 2, a wrong colour marks the area 2 and is refused; the next tap with colour
// 2 finds the marker and goes straight to plainFill.
int TARVO_BucketPaint::guidedFill(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                                  int height, int bpp, int bppDots, uint32_t fillRgb) {
    if (_busy || !acceptsTap(x, y, image, dots, width, height, bpp, bppDots)) {
        return kRefused;
    }
    const uint32_t formerRgb = rgbAt(image, width, bpp, x, y);
    if (isOutlineRgb(formerRgb)) {
        return kRefused;
    }
    const int learned = marker(x, y);
    // Values below the limit are answers learned earlier: an index, or kNoGuide for an area that
    // takes no colour. Larger ones mean that the area still has to be explored.
    if (learned < kMaxGuidedColors) {
        if (learned == kNoGuide || fillRgb != _guidedRgb[learned]) {
            return kRefused;
        }
        // This must come before the BusyScope below, or plainFill would find the flag set and
        // refuse. It also updates the counters itself.
        return plainFill(x, y, image, dots, width, height, bpp, bppDots, fillRgb);
    }
    if (formerRgb == fillRgb) {
        return kDone;
    }

    const BusyScope busy(_busy);
    clearTaken();
    _runs.clear();
    RegionSearch search;
    int regionIndex = kNoGuide;
    tarvo_detail::withBpp(bpp, [&](auto layout) {
        const Picture<layout()> picture(image, width);
        exploreArea(picture, x, y, dots, bppDots, search);
        // With several guided colours the last one in walk order decides here, whereas plainFill
        // takes the first.
        regionIndex = search.mixed ? lastGuideInWalkOrder(x, y, image, bpp, dots, bppDots) : search.index;
    });
    // Goes up for an explored tap even when the colour proves wrong and nothing is painted.
    ++_colorazioniCounter;

    // kNoGuide is ruled out first, because -1 must not index _guidedRgb.
    const bool fillIsRight = regionIndex != kNoGuide && fillRgb == _guidedRgb[regionIndex];
    const bool formerWasRight = regionIndex != kNoGuide && formerRgb == _guidedRgb[regionIndex];
    // There is no opposite case that adds one: a wrong colour leaves the picture as it was, so a
    // right area stays right.
    if (fillIsRight && !formerWasRight) {
        --_areaCounter;
    }
    tarvo_detail::withBpp(bpp, [&](auto layout) {
        const Picture<layout()> picture(image, width);
        const auto marker = static_cast<int8_t>(regionIndex);
        // Latest runs first: they are the likeliest to be still in cache.
        for (auto run = _runs.rbegin(); run != _runs.rend(); ++run) {
            // Marked for a wrong colour too, so that the next tap in this area needs no walk.
            setMarkerRun(run->y, run->x0, run->x1, marker);
            if (fillIsRight) {
                picture.paintRun(run->y, run->x0, run->x1, fillRgb);
            }
        }
    });
    return fillIsRight ? kDone : kRefused;
}

// The area is only read: its runs are kept, to be marked and painted once its colour is known.
template <class Picture>
void TARVO_BucketPaint::exploreArea(const Picture& picture, int x, int y, const unsigned char* dots,
                                    int bppDots, RegionSearch& search) {
    tarvo_detail::BucketPaintGuidedArea area(
        picture, _taken, _markers.data(), kOutlineMarker,
        [&](int py, int x0, int x1) {
            _taken.setRun(py, x0, x1);
            // Once two guided colours are known, more dots cannot change what the search says, but
            // the walk goes on to collect the whole area.
            if (!search.mixed) {
                searchDots(search, dots, bppDots, py, x0, x1);
            }
            _runs.push_back({py, x0, x1});
        },
        [&](int py, int x0, int x1) {
            if (!search.mixed) {
                prefetchDots(dots, _width, bppDots, py, x0, x1);
            }
        });
    tarvo_detail::scanlineWalk(x, y, _width, _height, _runSeeds, area);
}

// Walks the whole area and never stops early, since a later dot may replace the one found: indices
// 3, none and 5 in walk order end as 5. It has to run before the area is painted, because it tells
// the borders by the picture's own outline pixels.
int TARVO_BucketPaint::lastGuideInWalkOrder(int seedX, int seedY, const unsigned char* image, int bpp,
                                            const unsigned char* dots, int bppDots) {
    int found = kNoGuide;
    _replayTaken.reset(_width, _height);
    tarvo_detail::withBpp(bppDots, [&](auto layout) {
        const ReadOnlyPicture<layout()> dotsPicture(dots, _width);
        tarvo_detail::depthFirstWalk(
            seedX, seedY, _width, _height, _replayTaken, _stack, [](int, int) { return true; },
            [&](int px, int py) {
                // Tested before the dots, so that a dot lying under an outline pixel does not
                // count.
                if (isOutlineRgb(rgbAt(image, _width, bpp, px, py))) {
                    return BucketPaintStep::Hold;
                }
                if (dotsPicture.isOpaque(px, py)) {
                    const int index = guidedIndexOf(dotsPicture.rgb(px, py));
                    // A dot of an unlisted colour keeps the index found before it.
                    found = index == kNoGuide ? found : index;
                }
                return BucketPaintStep::Spread;
            });
    });
    return found;
}
