#pragma once
// The pixel engine of the colouring game: finds the guide dots of a page, fills its areas freely or
// only with their guide colour, and counts the areas still lacking their right colour.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "TARVO/paint/detail/BucketPaintBitGrid.h"
#include "TARVO/paint/detail/BucketPaintColumnGrid.h"
#include "TARVO/paint/detail/BucketPaintWalks.h"
#include "engine/math/Color3B.h"
#include "engine/math/Vec2.h"

class TARVO_BucketPaint final {
public:
    // Working colour; compared on r, g and b only, a is carried along.
    struct color {
        int r;
        int g;
        int b;
        int a;
    };

    // Orders the keys of the dot-colour map by x, then y.
    struct PointOrder {
        bool operator()(const eng::Vec2& p, const eng::Vec2& q) const {
            return p.x < q.x || (p.x == q.x && p.y < q.y);
        }
    };
    using DotColorMap = std::map<eng::Vec2, eng::Color3B, PointOrder>;

    TARVO_BucketPaint() = default;
    ~TARVO_BucketPaint() = default;
    TARVO_BucketPaint(const TARVO_BucketPaint&) = delete;
    TARVO_BucketPaint& operator=(const TARVO_BucketPaint&) = delete;

    // Finds the dots of the page and its guided palette; the picture itself is not read.
    void setup(const unsigned char* image, const unsigned char* dots, int width, int height, int bpp,
               std::vector<eng::Color3B> palette, bool anyColor);

    // Fills the area around (x, y) with the colour; 0 when done or nothing to do, -1 when refused.
    int bucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width, int height,
                    int bpp, int bppDots, color fill);
    int bucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width, int height,
                    int bpp, int bppDots, eng::Color3B fill);
    // The colour packed as 0xRRGGBBAA.
    int bucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width, int height,
                    int bpp, int bppDots, uint32_t fill);

    // Fills the area only with its guide colour; 0 when the area has that colour now, else -1.
    int guidedBucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                          int height, int bpp, int bppDots, color fill);
    int guidedBucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                          int height, int bpp, int bppDots, eng::Color3B fill);
    // The colour packed as 0xRRGGBBAA.
    int guidedBucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int width,
                          int height, int bpp, int bppDots, uint32_t fill);

    // Every area lacks its right colour again, as after erasing the page.
    void resetAreaCounter();

    // Rebuilds the map from the centre of each dot's area to the dot's colour.
    void loadPixelSquare(const unsigned char* image, const unsigned char* dots, int width, int height,
                         int bpp, int bppDots);
    // The map built by loadPixelSquare.
    const DotColorMap& getDotColorMap() const { return _dotColors; }

    // 255 when the colour is outline (r, g and b all at most 10), else 0.
    static int isBorderColor(color c);
    // 255 when r, g and b are equal, else 0.
    static int compareUsingColor(color c1, color c2);
    // 255 when (x, y) lies off the picture or its pixel is outline, else 0; the colour is not used.
    static int compareUsingImage(int x, int y, const unsigned char* image, int width, int height, int bpp,
                                 color c);
    // c1 mixed towards c2 by alpha / 255 (-1 for all of c2), alpha taken from c2.
    static color blend(color c1, color c2, int alpha);

    // The palette colours that occur as dots on this page.
    virtual const color* getGuidedPalette() const;
    virtual int getGuidedPaletteDim() const;
    // One point (column, row) per dot found by setup.
    virtual std::vector<eng::Vec2> getDotsVector() const;
    // Pixels taken by the last walk, as [column][row]: 1 taken, 0 not, 255 before any walk; null
    // before setup.
    virtual const int* const* getArrPos() const;
    // What guided fills learned, as [column][row]: guided-palette index, -1 no guide colour,
    // 101 outline, 255 never reached; null before setup.
    virtual const int* const* getArrSupport() const;
    // Areas that do not carry their right colour yet; 0 when the page is complete.
    virtual int getAreaCounter() const;
    // Fills carried out since setup.
    virtual int getColorazioniCounter() const;

    // Bytes this instance holds for its page.
    size_t getHeldBytes() const;

private:
    // Guide-colour search over the pixels of a walk.
    struct RegionSearch {
        int index = -1;
        bool mixed = false;
    };

    bool acceptsTap(int x, int y, const unsigned char* image, const unsigned char* dots, int width,
                    int height, int bpp, int bppDots) const;
    int guidedIndexOf(uint32_t rgb) const;
    void searchDots(RegionSearch& search, const unsigned char* dots, int bppDots, int y, int x0,
                    int x1) const;
    int firstGuideInWalkOrder(int seedX, int seedY, const unsigned char* dots, int bppDots);
    int lastGuideInWalkOrder(int seedX, int seedY, const unsigned char* image, int bpp,
                             const unsigned char* dots, int bppDots);
    int plainFill(int x, int y, unsigned char* image, const unsigned char* dots, int width, int height,
                  int bpp, int bppDots, uint32_t fillRgb);
    int guidedFill(int x, int y, unsigned char* image, const unsigned char* dots, int width, int height,
                   int bpp, int bppDots, uint32_t fillRgb);
    template <class Picture>
    void exploreArea(const Picture& picture, int x, int y, const unsigned char* dots, int bppDots,
                     RegionSearch& search);
    int8_t marker(int x, int y) const { return _markers[static_cast<size_t>(y) * _width + x]; }
    void clearTaken();
    void setMarkerRun(int y, int x0, int x1, int8_t value);

    int _initialAreaCount = 0;
    bool _busy = false;
    int _width = 0;
    int _height = 0;
    DotColorMap _dotColors;
    std::vector<color> _guidedPalette;
    std::vector<uint32_t> _guidedRgb;
    std::vector<eng::Vec2> _dots;
    // Taken pixels of the last walk, one bit each; the seed of a plain fill is painted, never taken.
    tarvo_detail::BucketPaintBitGrid _taken;
    // Until the first walk the grid reads as set up: 255 everywhere.
    bool _takenCleared = false;
    // Row-major markers; kept narrow since only -1..98, 101 and "never reached" outlive a fill.
    std::vector<int8_t> _markers;
    // How "never reached" is stored in the narrow marker grid.
    static constexpr int8_t kNeverReachedStored = 127;
    int _areaCounter = 0;
    int _colorazioniCounter = 0;

    // Reused working storage of the walks; the replay's grid is only made when a replay is needed.
    tarvo_detail::BucketPaintBitGrid _replayTaken;
    std::vector<tarvo_detail::BucketPaintRunSeed> _runSeeds;
    std::vector<tarvo_detail::BucketPaintPoint> _stack;
    // A run claimed by a guided exploration.
    struct Run {
        int y;
        int x0;
        int x1;
    };
    std::vector<Run> _runs;

    // The grids in the layout the accessors hand out, built when read.
    mutable tarvo_detail::BucketPaintColumnGrid _posGrid;
    mutable tarvo_detail::BucketPaintColumnGrid _supportGrid;
    mutable std::vector<uint8_t> _variedColumns;
};
