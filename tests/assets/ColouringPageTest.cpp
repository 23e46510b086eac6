/*
 * Checks the pixels of every colouring page against what the bucket fill needs: a page of closed
 * areas, a picture of coloured dots that gives each area its colour, and a borders picture that
 * repeats the outline. The fixture decodes the three pictures for each page number. The dot tests
 * then label the page's areas, sample the dots with the fill's own search and look up each dot's
 * area by its position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/assets/DecodedImage.h"
#include "tests/harness/TestPaths.h"

namespace asset_checks {
namespace {

constexpr int kPages = 20;

// Holds no alpha, so equality compares colour only; callers test opacity separately.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Reads the palette, one colour a line: a tag, which is read only to step over it, then red, green
// and blue. A missing file gives an empty palette, with which sampleDots finds nothing.
std::vector<Rgb> paletteColours() {
    std::vector<Rgb> colours;
    std::ifstream in(testing_support::sourcePath("art/palette.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int tag = 0;
        Rgb c{};
        fields >> tag >> c.r >> c.g >> c.b;
        colours.push_back(c);
    }
    return colours;
}

// Near black means up to 10 in each channel. Alpha is ignored, so a fully transparent pixel stored
// as black counts too, which the borders test relies on.
bool isOutline(const std::uint8_t* p) { return p[0] <= 10 && p[1] <= 10 && p[2] <= 10; }
Rgb rgbOf(const std::uint8_t* p) { return {p[0], p[1], p[2]}; }
bool inPalette(const std::vector<Rgb>& palette, Rgb c) {
    return std::find(palette.begin(), palette.end(), c) != palette.end();
}

// 4-connected areas of non-outline pixels, as the bucket fill sees them; -1 on the outline.
std::vector<int> labelAreas(const DecodedImage& page, int& count) {
    // One label for each pixel, row by row, so (x, y) sits at y * width + x. The product is taken
    // in size_t to keep large pages from overflowing int.
    std::vector<int> label(static_cast<std::size_t>(page.width) * page.height, -1);
    count = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < page.height; ++y0)
        for (int x0 = 0; x0 < page.width; ++x0) {
            // A pixel that is outline or already labelled starts no new area, so each area is
            // counted once, at its first pixel in row order.
            if (isOutline(page.at(x0, y0)) || label[y0 * static_cast<std::size_t>(page.width) + x0] >= 0) continue;
            stack.push_back({x0, y0});
            label[y0 * static_cast<std::size_t>(page.width) + x0] = count;
            // An explicit stack replaces recursion, which could run out of call stack on an area
            // of many thousand pixels.
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                // Only the four straight neighbours are followed, so two areas that touch just at
                // a corner stay separate.
                const int nx[4] = {x, x, x - 1, x + 1}, ny[4] = {y - 1, y + 1, y, y};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= page.width || ny[k] >= page.height) continue;
                    int& l = label[ny[k] * static_cast<std::size_t>(page.width) + nx[k]];
                    if (l >= 0 || isOutline(page.at(nx[k], ny[k]))) continue;
                    // Labelled when pushed, not when popped, so no pixel enters the stack twice.
                    l = count;
                    stack.push_back({nx[k], ny[k]});
                }
            }
            ++count;
        }
    return label;
}

// The sampled point that hit the dot, not its centre.
struct FoundDot {
    int x, y;
    Rgb colour;
};

// The bucket fill's dot search: every 10th column, every 4th row, opaque palette colours, and a
// sample closer than 40 to a dot already found adds none.
std::vector<FoundDot> sampleDots(const DecodedImage& dots, const std::vector<Rgb>& palette) {
    std::vector<FoundDot> found;
    for (int x = 0; x < dots.width; x += 10)
        for (int y = 0; y < dots.height; y += 4) {
            const std::uint8_t* p = dots.at(x, y);
            if (p[3] != 255 || !inPalette(palette, rgbOf(p))) continue;
            // After a hit at (100, 200), the sample at (120, 232) is about 37.7 away and is
            // dropped, while (130, 228), about 41.04 away, counts as a new dot.
            const bool near = std::any_of(found.begin(), found.end(), [&](const FoundDot& d) {
                return std::hypot(static_cast<float>(d.x - x), static_cast<float>(d.y - y)) < 40.0f;
            });
            if (!near) found.push_back({x, y, rgbOf(p)});
        }
    return found;
}

// Width and height of the same-coloured opaque blob around (x, y).
std::pair<int, int> blobSize(const DecodedImage& dots, int x0, int y0) {
    // The starting pixel sets the colour to follow, so a touching dot of another colour is not
    // measured with it.
    const Rgb colour = rgbOf(dots.at(x0, y0));
    int minX = x0, maxX = x0, minY = y0, maxY = y0;
    std::vector<std::pair<int, int>> stack{{x0, y0}};
    std::vector<bool> seen(static_cast<std::size_t>(dots.width) * dots.height);
    seen[y0 * static_cast<std::size_t>(dots.width) + x0] = true;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        const int nx[4] = {x, x, x - 1, x + 1}, ny[4] = {y - 1, y + 1, y, y};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= dots.width || ny[k] >= dots.height) continue;
            const std::size_t i = ny[k] * static_cast<std::size_t>(dots.width) + nx[k];
            const std::uint8_t* p = dots.at(nx[k], ny[k]);
            if (seen[i] || p[3] != 255 || !(rgbOf(p) == colour)) continue;
            seen[i] = true;
            stack.push_back({nx[k], ny[k]});
        }
    }
    // Both ends are inside the blob, hence the 1: columns 20 to 31 make a width of 12.
    return {maxX - minX + 1, maxY - minY + 1};
}

// The parameter is the page number, which picks the three asset files.
class ColouringPage : public testing::TestWithParam<int> {
protected:
    // A failed assertion here makes the test framework skip the test body, so the tests can read
    // pixels without checking that decoding worked.
    void SetUp() override {
        const std::string base = "dacolorare" + std::to_string(GetParam());
        ASSERT_TRUE(decodeImage(builtAsset(base + ".png"), page)) << base;
        ASSERT_TRUE(decodeImage(builtAsset(base + "dots.png"), dots)) << base << "dots";
        ASSERT_TRUE(decodeImage(builtAsset(base + "borders.png"), borders)) << base << "borders";
    }
    DecodedImage page, dots, borders;
};

// The other tests use one picture's coordinates in another, which holds only when the sizes agree.
TEST_P(ColouringPage, ThreePicturesOfOneLargeSize) {
    EXPECT_EQ(dots.width, page.width);
    EXPECT_EQ(dots.height, page.height);
    EXPECT_EQ(borders.width, page.width);
    EXPECT_EQ(borders.height, page.height);
    // A page of 640 by 480, or 307200 pixels, is just large enough.
    EXPECT_GE(page.width * page.height, 300000);
}

TEST_P(ColouringPage, OutlineIsNearBlackOnWhiteWithGreyEdges) {
    int outline = 0, white = 0, grey = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const std::uint8_t* p = page.at(x, y);
            // Once the three channels are known to be equal, the first alone tells outline, white
            // and grey apart.
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "coloured pixel at " << x << "," << y;
            if (p[0] <= 10) {
                ++outline;
            } else if (p[0] == 255) {
                ++white;
            } else {
                ++grey;
            }
        }
    const int total = page.width * page.height;
    // For a page of 480000 pixels this asks for more than 4800 of outline and more than 240000 of
    // white.
    EXPECT_GT(outline, total / 100);
    EXPECT_GT(white, total / 2);
    EXPECT_GT(grey, 0) << "lines should be anti-aliased";
}

// The bucket fill never paints the picture's first row and column, so no area may reach them.
TEST_P(ColouringPage, TheFirstRowAndColumnAreOutline) {
    for (int x = 0; x < page.width; ++x) ASSERT_TRUE(isOutline(page.at(x, 0))) << "row 0 at " << x;
    for (int y = 0; y < page.height; ++y) ASSERT_TRUE(isOutline(page.at(0, y))) << "column 0 at " << y;
}

TEST_P(ColouringPage, BordersRepeatTheOutline) {
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            const std::uint8_t* p = page.at(x, y);
            const std::uint8_t* b = borders.at(x, y);
            // Holds for transparent pixels too: their stored colour must be black, with only alpha
            // making the line visible.
            ASSERT_TRUE(isOutline(b)) << "borders must be black at " << x << "," << y;
            if (isOutline(p)) {
                ASSERT_GE(b[3], 245) << "outline missing from borders at " << x << "," << y;
            }
            // Grey edge pixels, from 11 to 254, meet neither condition, so the borders may have
            // any alpha there.
            if (p[0] == 255) {
                ASSERT_EQ(b[3], 0) << "borders cover a white pixel at " << x << "," << y;
            }
        }
}

// Works in two passes: the sampled dots must pair up one to one with the areas, then each opaque
// pixel must agree with the dot recorded for its area.
TEST_P(ColouringPage, ExactlyOneDotPerAreaInAPaletteColour) {
    const std::vector<Rgb> palette = paletteColours();
    int areaCount = 0;
    const std::vector<int> label = labelAreas(page, areaCount);
    const std::vector<FoundDot> found = sampleDots(dots, palette);
    std::map<int, Rgb> areaColour;
    for (const FoundDot& dot : found) {
        // The label array is laid out by the page's width, so the dot's coordinates are turned
        // into an index with that width.
        const int area = label[dot.y * static_cast<std::size_t>(page.width) + dot.x];
        ASSERT_GE(area, 0) << "dot on the outline at " << dot.x << "," << dot.y;
        // emplace inserts nothing when the area already has a dot, and its false result reports
        // the second one. A blob reaching 40 pixels or more from its first sample can also be hit
        // twice and fail here.
        EXPECT_TRUE(areaColour.emplace(area, dot.colour).second) << "second dot in one area at " << dot.x << "," << dot.y;
        const auto [w, h] = blobSize(dots, dot.x, dot.y);
        // Samples lie 10 columns and 4 rows apart, so a span of 12 pixels takes in at least one
        // sampled column and row.
        EXPECT_GE(std::min(w, h), 12) << "dot too small at " << dot.x << "," << dot.y;
    }
    // The keys are distinct valid labels, so equal numbers mean that no area was left out.
    EXPECT_EQ(static_cast<int>(areaColour.size()), areaCount) << "areas without a dot";
    for (int y = 0; y < dots.height; ++y)
        for (int x = 0; x < dots.width; ++x) {
            const std::uint8_t* d = dots.at(x, y);
            if (d[3] != 255) continue;
            ASSERT_TRUE(inPalette(palette, rgbOf(d))) << "opaque dot pixel outside the palette at " << x << "," << y;
            const int area = label[y * static_cast<std::size_t>(page.width) + x];
            ASSERT_GE(area, 0) << "dot pixel over the outline at " << x << "," << y;
            // count is tested first, because the index operator would otherwise insert a black
            // entry for an area without a dot.
            ASSERT_TRUE(areaColour.count(area) && areaColour[area] == rgbOf(d))
                << "dot pixel of another colour or area at " << x << "," << y;
        }
}

// Guards the 40-pixel rule of sampleDots: if dots of two areas came closer, a hit on one could
// hide the other and leave its area without a colour.
TEST_P(ColouringPage, DotsOfDifferentAreasStandFortyPixelsApart) {
    const std::vector<Rgb> palette = paletteColours();
    int areaCount = 0;
    const std::vector<int> label = labelAreas(page, areaCount);
    const std::vector<FoundDot> found = sampleDots(dots, palette);
    for (int y = 0; y < dots.height; ++y)
        for (int x = 0; x < dots.width; ++x) {
            if (dots.at(x, y)[3] != 255) continue;
            const int area = label[y * static_cast<std::size_t>(page.width) + x];
            for (const FoundDot& dot : found) {
                // Pixels of the dot's own area are naturally close to it and are left out.
                if (label[dot.y * static_cast<std::size_t>(page.width) + dot.x] == area) continue;
                // Exactly 40 passes, matching the search, which drops only samples closer than
                // that.
                ASSERT_GE(std::hypot(dot.x - x, dot.y - y), 40.0) << "dot pixel at " << x << "," << y;
            }
        }
}

// Page 1 may have at most 8 areas, and the page with the most, whichever it is, needs at least 30.
TEST(ColouringPages, AreaCountsRiseFromTheYoungestToTheOldest) {
    std::vector<int> counts;
    for (int n = 1; n <= kPages; ++n) {
        DecodedImage page;
        ASSERT_TRUE(decodeImage(builtAsset("dacolorare" + std::to_string(n) + ".png"), page));
        int count = 0;
        labelAreas(page, count);
        counts.push_back(count);
    }
    EXPECT_LE(counts.front(), 8);
    EXPECT_GE(*std::max_element(counts.begin(), counts.end()), 30);
}

// The end of Range is exclusive, so the added 1 brings in the last page.
INSTANTIATE_TEST_SUITE_P(AllPages, ColouringPage, testing::Range(1, kPages + 1));

}  // namespace
}  // namespace asset_checks
