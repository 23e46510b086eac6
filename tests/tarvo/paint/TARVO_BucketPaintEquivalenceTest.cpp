// The engine walks areas by horizontal runs; here every fill is checked against a plain walk done
// the slow way, pixel by pixel from a stack, on random pages.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "TARVO/paint/TARVO_BucketPaint.h"
#include "tests/tarvo/paint/TARVO_BucketPaintTestPage.h"

using namespace bucket_paint_test;
using color = TARVO_BucketPaint::color;

namespace {

// The fills as worded: a stack of pixels, grids of ints as [column][row], a cap on popped pixels.
class ReferenceBucketPaint {
public:
    // Starts from what the engine's setup found.
    ReferenceBucketPaint(const TARVO_BucketPaint& setUp, int width, int height)
        : _width(width),
          _height(height),
          _palette(setUp.getGuidedPalette(), setUp.getGuidedPalette() + setUp.getGuidedPaletteDim()),
          _pos(width, std::vector<int>(height, 255)),
          _support(width, std::vector<int>(height, 255)),
          _areaCounter(setUp.getAreaCounter()) {}

    // Returns -1 for a refused tap and 0 for a fill or for a tap that has nothing to change. A
    // refused or idle tap returns before clearPos, so the taken grid still shows the walk before
    // it.
    int bucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int bpp, int bppDots,
                    color fill) {
        if (!(x >= 1 && x < _width && y >= 1 && y < _height)) {
            return -1;
        }
        const color seed = pixel(image, bpp, x, y);
        if (isOutline(seed)) {
            return -1;
        }
        if (same(seed, fill)) {
            return 0;
        }
        // Kept before the walk starts, because the first pop paints over the seed and the counter
        // needs the colour the area had.
        const color former = seed;
        bool regionFound = false;
        color region{};
        clearPos();
        std::vector<std::pair<int, int>> stack{{x, y}};
        long popped = 0;
        // A pixel is pushed at most once, so this cap of 12 pops per pixel at 3 bytes, or 20 at 4
        // bytes, leaves the walk room to finish.
        const long cap = static_cast<long>(_height) * _width * bpp * (bpp + 1);
        while (!stack.empty() && popped < cap) {
            const auto [px, py] = stack.back();
            stack.pop_back();
            ++popped;
            unsigned char* p = image + (px + py * _width) * bpp;
            p[0] = static_cast<unsigned char>(fill.r);
            p[1] = static_cast<unsigned char>(fill.g);
            p[2] = static_cast<unsigned char>(fill.b);
            // The first opaque dot pixel with a guided palette colour names the area; later dots
            // in the same area are ignored. The order of the walk therefore decides which dot
            // counts.
            if (!regionFound && opaque(dots, bppDots, px, py) &&
                paletteIndex(pixel(dots, bppDots, px, py)) >= 0) {
                regionFound = true;
                region = pixel(dots, bppDots, px, py);
            }
            // The last neighbour pushed is popped first, so the walk heads right, then left, then
            // down, then up. Another order could meet a different dot first and change the
            // counter.
            const std::pair<int, int> neighbours[] = {{px, py - 1}, {px, py + 1}, {px - 1, py}, {px + 1, py}};
            for (const auto& [nx, ny] : neighbours) {
                // A pixel is marked when pushed, not when popped, so two neighbours cannot both
                // push it. The seed is never marked: it already has the fill colour when its
                // neighbours look back at it, and so it stays 0 in the grid.
                if (inRect(nx, ny) && _pos[nx][ny] == 0 && !same(pixel(image, bpp, nx, ny), fill) &&
                    !isOutline(pixel(image, bpp, nx, ny))) {
                    stack.push_back({nx, ny});
                    _pos[nx][ny] = 1;
                }
            }
        }
        ++_fills;
        // An area without a dot leaves the counter alone, though the fill itself was counted just
        // above.
        if (regionFound) {
            const bool s = same(former, region);
            const bool f = same(fill, region);
            // Gaining the dot's colour takes one off, losing it adds one, anything else is
            // neutral. For a red dot, white to red gives -1, red to green +1 and green to blue 0.
            _areaCounter += f && !s ? -1 : s && !f ? 1 : 0;
        }
        return 0;
    }

    // Uses what earlier guided walks learnt about the tapped pixel, or explores the area when
    // nothing is known. Markers are 255 for unexplored, -1 for an area without a dot, 0 to 98 for
    // the guided palette index of its dot, and 101 for outline; 99 and 100 exist only during a
    // walk.
    int guidedBucketPaint(int x, int y, unsigned char* image, const unsigned char* dots, int bpp, int bppDots,
                          color fill) {
        if (!(x >= 1 && x < _width && y >= 1 && y < _height) || isOutline(pixel(image, bpp, x, y))) {
            return -1;
        }
        const int m = _support[x][y];
        // An explored area is answered from its marker, with no second exploration. The right
        // colour goes through the plain fill, which also handles the case where it is already
        // there.
        if (m <= 98) {
            if (m == -1 || !same(fill, _palette[m])) {
                return -1;
            }
            return bucketPaint(x, y, image, dots, bpp, bppDots, fill);
        }
        const color former = pixel(image, bpp, x, y);
        // An unexplored area tapped with the colour it already shows answers 0 before any walk, so
        // its markers stay 255.
        if (same(former, fill)) {
            return 0;
        }
        int regionIndex = -1;
        bool regionFound = false;
        color region{};
        clearPos();
        std::vector<std::pair<int, int>> stack{{x, y}};
        long popped = 0;
        const long cap = static_cast<long>(_height) * _width * bpp * (bpp + 1);
        while (!stack.empty() && popped < cap) {
            const auto [px, py] = stack.back();
            stack.pop_back();
            ++popped;
            const bool outline = isOutline(pixel(image, bpp, px, py));
            // Outline pixels are marked and taken but not expanded, which is how the walk stays
            // inside the area and still records its border.
            if (outline) {
                _support[px][py] = 101;
            } else {
                _support[px][py] = 99;
                if (opaque(dots, bppDots, px, py)) {
                    const color d = pixel(dots, bppDots, px, py);
                    for (int i = 0; i < static_cast<int>(_palette.size()); ++i) {
                        // There is no early exit and no check of regionFound, so each later dot
                        // replaces the one before. With several dots in an area the last one met
                        // wins, the opposite of the plain fill.
                        if (same(d, _palette[i])) {
                            _support[px][py] = 100;
                            regionIndex = i;
                            regionFound = true;
                            region = d;
                        }
                    }
                }
            }
            _pos[px][py] = 1;
            if (outline) {
                continue;
            }
            const std::pair<int, int> neighbours[] = {{px, py - 1}, {px, py + 1}, {px - 1, py}, {px + 1, py}};
            for (const auto& [nx, ny] : neighbours) {
                // Neither the fill colour nor the outline is tested here, unlike in the plain
                // fill: the walk passes through pixels already in the fill colour and also takes
                // the outline it touches.
                if (inRect(nx, ny) && _pos[nx][ny] == 0) {
                    stack.push_back({nx, ny});
                    _pos[nx][ny] = 1;
                }
            }
        }
        // A guided walk counts even when the colour turns out wrong and nothing gets painted.
        ++_fills;
        const bool f = regionFound && same(fill, region);
        const bool s = regionFound && same(former, region);
        // The counter can only go down here. The former colour differs from the fill at this
        // point, so a fill that matches the dot always completes the area, and a wrong one leaves
        // the picture unpainted.
        _areaCounter += f && !s ? -1 : 0;
        for (int cx = 0; cx < _width; ++cx) {
            for (int cy = 0; cy < _height; ++cy) {
                // Each walk resolves its own 99 and 100 markers, so those found in this scan
                // belong to the current area. They become the dot's palette index, or -1 without a
                // dot. Painting waits until here because the right colour is known only after the
                // whole walk.
                if (_support[cx][cy] == 99 || _support[cx][cy] == 100) {
                    _support[cx][cy] = regionIndex;
                    if (f) {
                        unsigned char* p = image + (cx + cy * _width) * bpp;
                        p[0] = static_cast<unsigned char>(fill.r);
                        p[1] = static_cast<unsigned char>(fill.g);
                        p[2] = static_cast<unsigned char>(fill.b);
                    }
                }
            }
        }
        return f ? 0 : -1;
    }

    int areaCounter() const { return _areaCounter; }
    int fills() const { return _fills; }
    const std::vector<std::vector<int>>& pos() const { return _pos; }
    const std::vector<std::vector<int>>& support() const { return _support; }

private:
    // Pixels of 3 bytes have no alpha and read as fully opaque.
    color pixel(const unsigned char* image, int bpp, int x, int y) const {
        const unsigned char* p = image + (x + y * _width) * bpp;
        return {p[0], p[1], p[2], bpp == 4 ? p[3] : 255};
    }
    bool opaque(const unsigned char* dots, int bppDots, int x, int y) const {
        return bppDots == 3 || pixel(dots, bppDots, x, y).a == 255;
    }
    // Alpha plays no part: (10, 10, 10) is outline, while (11, 0, 0) can be filled.
    static bool isOutline(const color& c) { return c.r < 11 && c.g < 11 && c.b < 11; }
    static bool same(const color& c1, const color& c2) {
        return c1.r == c2.r && c1.g == c2.g && c1.b == c2.b;
    }
    // Column 0 and row 0 are outside the fill rectangle, the last column and row inside it.
    bool inRect(int x, int y) const { return x >= 1 && x < _width && y >= 1 && y < _height; }
    int paletteIndex(const color& c) const {
        for (int i = 0; i < static_cast<int>(_palette.size()); ++i) {
            if (same(c, _palette[i])) {
                return i;
            }
        }
        return -1;
    }
    // Runs at the start of a walk, so the grid shows the latest walk alone. Before the first walk
    // it holds 255, as the constructor left it. The marker grid is never cleared, since it must
    // remember earlier areas.
    void clearPos() {
        for (auto& column : _pos) {
            std::fill(column.begin(), column.end(), 0);
        }
    }

    int _width;
    int _height;
    std::vector<color> _palette;
    std::vector<std::vector<int>> _pos;
    std::vector<std::vector<int>> _support;
    int _areaCounter;
    int _fills = 0;
};

const std::vector<eng::Color3B> kPalette{kRed, kBlue, kGreen, kYellow, {120, 40, 200}};

// Random outlines (lines, frames, specks of near-black ink), patches of colour, and dots of palette
// and other colours, some of them sharing an area. Up to one pixel in pixelsPerSpeck is a speck.
struct RandomPage {
    // Drawing order matters: ink goes over the colour patches, so outlines stay closed where they
    // cross one. The picture's alpha of 77 shows up in the byte comparison if a fill touches it.
    RandomPage(std::mt19937& rng, int width, int height, int bpp, int bppDots, int pixelsPerSpeck)
        : picture(width, height, bpp, kWhite, 77), dots(blankDots(width, height, bppDots)) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        auto ink = [&]() {
            return eng::Color3B(static_cast<uint8_t>(pick(0, 10)), static_cast<uint8_t>(pick(0, 10)),
                                static_cast<uint8_t>(pick(0, 10)));
        };
        for (int i = pick(0, 3); i > 0; --i) {
            const int x0 = pick(0, width - 1);
            const int y0 = pick(0, height - 1);
            picture.fillRect(x0, y0, pick(x0, width - 1), pick(y0, height - 1), kPalette[pick(0, 4)]);
        }
        for (int i = pick(1, 6); i > 0; --i) {
            // The corner stays clear of the last column and row so that the far corner can lie at
            // least one pixel further on.
            const int x0 = pick(0, width - 2);
            const int y0 = pick(0, height - 2);
            picture.frame(x0, y0, pick(x0 + 1, width - 1), pick(y0 + 1, height - 1), ink());
        }
        for (int i = pick(0, 4); i > 0; --i) {
            if (pick(0, 1) == 0) {
                const int y = pick(0, height - 1);
                // One end lies in each half, so a line always crosses the middle column, or the
                // middle row in the other branch.
                picture.fillRect(pick(0, width / 2), y, pick(width / 2, width - 1), y, ink());
            } else {
                const int x = pick(0, width - 1);
                picture.fillRect(x, pick(0, height / 2), x, pick(height / 2, height - 1), ink());
            }
        }
        for (int i = pick(0, width * height / pixelsPerSpeck); i > 0; --i) {
            // About half the specks are (11, 0, 0), just over the outline limit: they look like
            // ink but a fill has to go through them.
            picture.set(pick(0, width - 1), pick(0, height - 1), pick(0, 1) ? ink() : eng::Color3B(11, 0, 0),
                        77);
        }
        for (int i = pick(1, 12); i > 0; --i) {
            // One dot in six gets a colour outside kPalette, which counts only in any-colour mode.
            // About half the coordinates are multiples of 10 and 4, where setup samples the dots;
            // the rest may be dots that a walk meets but setup missed.
            const eng::Color3B c = pick(0, 5) ? kPalette[pick(0, 4)] : eng::Color3B(250, 120, 0);
            const int x = pick(0, 1) ? 10 * pick(0, (width - 1) / 10) : pick(0, width - 1);
            const int y = pick(0, 1) ? 4 * pick(0, (height - 1) / 4) : pick(0, height - 1);
            dots.fillRect(x, y, std::min(x + pick(0, 2), width - 1), std::min(y + pick(0, 2), height - 1), c,
                          pick(0, 7) ? 255 : 254);
        }
    }

    TestPage picture;
    TestPage dots;
};

// Kinds 0 to 5 favour colours of the guided palette, so that areas do get completed. Kind 6 is
// ink, which closes an area; kind 7 repeats the colour under the tap. The rest, and cases where a
// kind does not apply, take a palette colour with random alpha, which must not matter.
color randomFill(std::mt19937& rng, const TARVO_BucketPaint& paint, TestPage& picture, int x, int y) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int kind = pick(0, 9);
    if (kind < 6 && paint.getGuidedPaletteDim() > 0) {
        return paint.getGuidedPalette()[pick(0, paint.getGuidedPaletteDim() - 1)];
    }
    if (kind == 6) {
        return {pick(0, 10), pick(0, 10), pick(0, 10), 255};
    }
    if (kind == 7 && x >= 0 && x < picture.width && y >= 0 && y < picture.height) {
        const eng::Color3B c = picture.at(x, y);
        return {c.r, c.g, c.b, 255};
    }
    const eng::Color3B c = kPalette[pick(0, 4)];
    return {c.r, c.g, c.b, pick(0, 255)};
}

// Pages of the seeds firstSeed to lastSeed, of sizes picked from the ranges; each gets `steps` random
// taps, each checked against the reference.
struct RandomPageRun {
    unsigned firstSeed;
    unsigned lastSeed;
    int minWidth;
    int maxWidth;
    int minHeight;
    int maxHeight;
    int pixelsPerSpeck;
    int steps;
};

void expectSameFills(const RandomPageRun& run) {
    for (unsigned seed = run.firstSeed; seed <= run.lastSeed; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const int width = pick(run.minWidth, run.maxWidth);
        const int height = pick(run.minHeight, run.maxHeight);
        const int bpp = pick(3, 4);
        const int bppDots = pick(3, 4);
        RandomPage page(rng, width, height, bpp, bppDots, run.pixelsPerSpeck);
        // The engine paints the page and the reference paints this copy. It has to be taken before
        // the first tap.
        TestPage twin = page.picture;
        TARVO_BucketPaint paint;
        paint.setup(page.picture.data(), page.dots.data(), width, height, bppDots, kPalette, pick(0, 3) == 0);
        // Built after setup because it copies the guided palette and the area counter that setup
        // produced.
        ReferenceBucketPaint reference(paint, width, height);

        for (int step = 0; step < run.steps; ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            // The range reaches one pixel beyond the page on both sides, so refused taps are part
            // of the mix.
            const int x = pick(-1, width);
            const int y = pick(-1, height);
            const color fill = randomFill(rng, paint, page.picture, x, y);
            const bool guided = pick(0, 1) == 1;
            const int got = guided ? paint.guidedBucketPaint(x, y, page.picture.data(), page.dots.data(),
                                                             width, height, bpp, bppDots, fill)
                                   : paint.bucketPaint(x, y, page.picture.data(), page.dots.data(), width,
                                                       height, bpp, bppDots, fill);
            const int expected =
                guided ? reference.guidedBucketPaint(x, y, twin.data(), page.dots.data(), bpp, bppDots, fill)
                       : reference.bucketPaint(x, y, twin.data(), page.dots.data(), bpp, bppDots, fill);
            // The fatal assertions leave the function at the first difference, so no later tap
            // runs on states that have already drifted apart.
            ASSERT_EQ(got, expected) << (guided ? "guided" : "plain");
            ASSERT_EQ(page.picture.bytes, twin.bytes);
            ASSERT_EQ(paint.getAreaCounter(), reference.areaCounter());
            ASSERT_EQ(paint.getColorazioniCounter(), reference.fills());
            // Both grids are read anew after each tap, so markers and taken pixels are compared
            // even when the tap was refused.
            const int* const* pos = paint.getArrPos();
            const int* const* support = paint.getArrSupport();
            for (int cx = 0; cx < width; ++cx) {
                ASSERT_EQ(std::vector<int>(pos[cx], pos[cx] + height), reference.pos()[cx])
                    << "column " << cx;
                ASSERT_EQ(std::vector<int>(support[cx], support[cx] + height), reference.support()[cx])
                    << "column " << cx;
            }
        }
    }
}

TEST(BucketPaintEquivalence, RunWalkMatchesThePixelByPixelWalkOnRandomPages) {
    // 120 pages with 30 taps each, up to 72 x 48 pixels, with as much as one speck in 20 pixels:
    // many short runs and broken outlines.
    expectSameFills({1, 120, 4, 72, 4, 48, 20, 30});
}

// Runs of hundreds of pixels: whole blocks at a time, and painting taken back over long stretches.
TEST(BucketPaintEquivalence, RunWalkMatchesThePixelByPixelWalkOnWidePages) {
    expectSameFills({1, 40, 260, 640, 3, 12, 1000, 24});
}

}  // namespace
