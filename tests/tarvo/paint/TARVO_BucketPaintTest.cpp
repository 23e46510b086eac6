/*
 * Checks the paint engine on small drawn pages whose areas, markers and pixel counts can be worked
 * out by hand. Most cases share a fixture that draws one page, runs setup and then taps through
 * plain or guided fills, once for each mix of 3 and 4 byte buffers. Setup has to come first: it
 * finds the dots, the guided palette and the area counter that later fills use, and a fill before
 * it is refused. Markers learnt by one guided tap decide the answer to the next, so the order of
 * taps within a test matters. The remaining cases build their own pages for setup, long runs,
 * areas with two dots and the static pixel helpers.
 */
#include "TARVO/paint/TARVO_BucketPaint.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/tarvo/paint/TARVO_BucketPaintTestPage.h"

using namespace bucket_paint_test;

namespace {

// Bytes per pixel of the picture and of the dots image, which may differ.
struct Layout {
    int bpp;
    int bppDots;
};

// Gives names such as picture4dots3; the test framework accepts only letters, digits and
// underscores here.
std::string layoutName(const testing::TestParamInfo<Layout>& info) {
    return "picture" + std::to_string(info.param.bpp) + "dots" + std::to_string(info.param.bppDots);
}

// A 64 x 20 page: a line of ink at column 32 splits it into a left area with a red dot at (10, 8)
// and a right area with a blue dot at (50, 8); a framed box in the left half has no dot.
class BucketPaintTest : public testing::TestWithParam<Layout> {
protected:
    static constexpr int kW = 64;
    static constexpr int kH = 20;
    static constexpr int kLeftX = 5;
    static constexpr int kRightX = 40;
    // This point is inside the box, whose frame covers columns 20 to 28 and rows 12 to 19.
    static constexpr int kBoxX = 24;
    static constexpr int kBoxY = 15;

    BucketPaintTest()
        : page(kW, kH, GetParam().bpp, kWhite, 200), dots(blankDots(kW, kH, GetParam().bppDots)) {
        // The line runs the full height, so the two halves touch nowhere.
        page.fillRect(32, 0, 32, kH - 1, kInk);
        page.frame(20, 12, 28, kH - 1);
        // Each dot is 3 x 3 pixels, but only its centre has a column divisible by 10 and a row
        // divisible by 4, so setup samples it once.
        dots.fillRect(9, 7, 11, 9, kRed);
        dots.fillRect(49, 7, 51, 9, kBlue);
    }

    // Kept out of the constructor so that a test can still change the page before the engine sees
    // it.
    void setUpPaint(bool anyColor = false) {
        paint.setup(page.data(), dots.data(), kW, kH, GetParam().bppDots, palette, anyColor);
    }
    int fill(int x, int y, eng::Color3B c) {
        return paint.bucketPaint(x, y, page.data(), dots.data(), kW, kH, GetParam().bpp, GetParam().bppDots,
                                 c);
    }
    int guided(int x, int y, eng::Color3B c) {
        return paint.guidedBucketPaint(x, y, page.data(), dots.data(), kW, kH, GetParam().bpp,
                                       GetParam().bppDots, c);
    }
    // The grid is indexed by column first, then row.
    int marker(int x, int y) { return paint.getArrSupport()[x][y]; }

    // Red comes last although its dot is found first, so palette order and discovery order give
    // different results. The guided palette becomes blue at index 0 and red at index 1, the values
    // seen in the markers.
    std::vector<eng::Color3B> palette{kYellow, kBlue, kGreen, kRed};
    TestPage page;
    TestPage dots;
    TARVO_BucketPaint paint;
};

TEST_P(BucketPaintTest, SetupFindsOneDotPerAreaAndListsDotColoursInPaletteOrder) {
    setUpPaint();
    const std::vector<eng::Vec2> found = paint.getDotsVector();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], eng::Vec2(10, 8));
    EXPECT_EQ(found[1], eng::Vec2(50, 8));
    EXPECT_EQ(paint.getAreaCounter(), 2);
    EXPECT_EQ(paint.getColorazioniCounter(), 0);
    ASSERT_EQ(paint.getGuidedPaletteDim(), 2);
    EXPECT_EQ(paint.getGuidedPalette()[0].b, kBlue.b);
    EXPECT_EQ(paint.getGuidedPalette()[1].r, kRed.r);
    EXPECT_EQ(paint.getGuidedPalette()[1].a, 255);
    // 255 marks a pixel that no guided walk has reached; setup alone explores nothing.
    EXPECT_EQ(marker(0, 0), 255);
    EXPECT_EQ(marker(kW - 1, kH - 1), 255);
}

TEST_P(BucketPaintTest, TapsOutsideTheFillRectangleAreRefused) {
    setUpPaint();
    // The first two points are on the page, but column 0 and row 0 are closed to taps; the others
    // lie just off it.
    const std::vector<std::pair<int, int>> outside{{0, 5}, {5, 0}, {kW, 5}, {5, kH}, {-1, 5}, {5, -1}};
    for (const auto& [x, y] : outside) {
        EXPECT_EQ(fill(x, y, kGreen), -1) << x << "," << y;
        EXPECT_EQ(guided(x, y, kGreen), -1) << x << "," << y;
    }
    EXPECT_EQ(page.count(kGreen), 0);
    EXPECT_EQ(paint.getColorazioniCounter(), 0);
}

TEST_P(BucketPaintTest, FillReachesLastRowAndColumnButNeverRowOrColumnZero) {
    setUpPaint();
    // A tap in the far corner is valid, and from there the fill has to reach row 1 and column 33,
    // next to the line, while row 0 keeps its white.
    EXPECT_EQ(fill(kW - 1, kH - 1, kGreen), 0);
    EXPECT_EQ(page.at(kW - 1, kH - 1), kGreen);
    EXPECT_EQ(page.at(kW - 1, 1), kGreen);
    EXPECT_EQ(page.at(33, kH - 1), kGreen);
    EXPECT_EQ(page.at(40, 0), kWhite);
    EXPECT_EQ(fill(1, 1, kGreen), 0);
    EXPECT_EQ(page.at(1, 1), kGreen);
    EXPECT_EQ(page.at(0, 5), kWhite);
    EXPECT_EQ(page.at(5, 0), kWhite);
    EXPECT_EQ(page.at(0, 0), kWhite);
    // Alpha is never written.
    EXPECT_EQ(page.pixel(5, 5)[GetParam().bpp == 4 ? 3 : 2], GetParam().bpp == 4 ? 200 : kGreen.b);
}

TEST_P(BucketPaintTest, OutlineIsAtMostTenInEveryChannel) {
    // Two neighbouring pixels on either side of the limit: the first is outline, the second is
    // not.
    page.set(kLeftX, 3, {10, 10, 10});
    page.set(kLeftX + 1, 3, {11, 0, 0});
    setUpPaint();
    EXPECT_EQ(fill(kLeftX, 3, kGreen), -1);
    EXPECT_EQ(guided(kLeftX, 3, kRed), -1);
    EXPECT_EQ(fill(kLeftX + 1, 3, kGreen), 0);
    EXPECT_EQ(page.at(kLeftX + 1, 3), kGreen);
    EXPECT_EQ(page.at(kLeftX, 3), eng::Color3B(10, 10, 10));
    // The fill that began on the (11, 0, 0) pixel spread into the white area around it, so that
    // pixel belongs to the area.
    EXPECT_EQ(page.at(1, 1), kGreen);
}

TEST_P(BucketPaintTest, RefusedTapsLeaveTheEngineReadyForTheNextFill) {
    setUpPaint();
    // A tap on ink is refused and one with the present colour does nothing. Neither may leave
    // state behind that would stop the third tap from painting.
    EXPECT_EQ(fill(32, 5, kGreen), -1);
    EXPECT_EQ(fill(kLeftX, 5, kWhite), 0);
    EXPECT_EQ(fill(kLeftX, 5, kGreen), 0);
    EXPECT_EQ(page.at(kLeftX, 5), kGreen);
}

TEST_P(BucketPaintTest, FillWithTheColourAlreadyThereDoesNothing) {
    setUpPaint();
    EXPECT_EQ(fill(kLeftX, 5, kRed), 0);
    const std::vector<unsigned char> before = page.bytes;
    // A different pixel of the same area, so the answer comes from its colour and not from the
    // seed being tapped twice. Both counters keep the values of the first fill.
    EXPECT_EQ(fill(kLeftX + 3, 5, kRed), 0);
    EXPECT_EQ(page.bytes, before);
    EXPECT_EQ(paint.getColorazioniCounter(), 1);
    EXPECT_EQ(paint.getAreaCounter(), 1);
}

TEST_P(BucketPaintTest, FillRunsThroughAnyColourButStopsAtTheFillColour) {
    // The patch covers columns 1 to 31 and rows 1 to 6, the whole top of the left area.
    page.fillRect(1, 1, 31, 6, kBlue);
    setUpPaint();
    TestPage twin = page;
    EXPECT_EQ(fill(kLeftX, 10, kRed), 0);
    EXPECT_EQ(page.at(kLeftX, 2), kRed);
    EXPECT_EQ(page.at(kLeftX, 10), kRed);
    EXPECT_EQ(page.at(kRightX, 10), kWhite);

    // Puts the white and blue page back without a new setup, so the second fill starts from the
    // same pixels as the first.
    page = twin;
    EXPECT_EQ(fill(kLeftX, 10, kBlue), 0);
    EXPECT_EQ(page.at(kLeftX, 10), kBlue);
    // 186 pixels of the patch, plus 31 columns by 13 rows below it, less the 9 x 8 box: 186 + 403
    // - 72 = 517.
    EXPECT_EQ(page.count(kBlue), 31 * 6 + 31 * 13 - 9 * 8);
    EXPECT_EQ(page.at(kBoxX, kBoxY), kWhite);
}

TEST_P(BucketPaintTest, AFillColourThatIsOutlineClosesTheArea) {
    setUpPaint();
    // The box is white, so the near-black fill is accepted. From then on its pixels read as
    // outline, and both kinds of fill refuse them.
    EXPECT_EQ(fill(kBoxX, kBoxY, {5, 5, 5}), 0);
    EXPECT_EQ(fill(kBoxX, kBoxY, kGreen), -1);
    EXPECT_EQ(guided(kBoxX, kBoxY, kGreen), -1);
    EXPECT_EQ(paint.getColorazioniCounter(), 1);
}

TEST_P(BucketPaintTest, AreaCounterFollowsRightAndWrongColours) {
    setUpPaint();
    struct Step {
        int x;
        eng::Color3B c;
        int counter;
    };
    // Red completes the left area, green undoes it and red completes it again. The box has no dot,
    // so its two fills leave the counter at 1, and blue on the right brings it to 0.
    const std::vector<Step> walk{{kLeftX, kRed, 1}, {kLeftX, kGreen, 2}, {kLeftX, kRed, 1},
                                 {kBoxX, kRed, 1},  {kBoxX, kGreen, 1},  {kRightX, kBlue, 0}};
    int fills = 0;
    for (const Step& s : walk) {
        EXPECT_EQ(fill(s.x, s.x == kBoxX ? kBoxY : 5, s.c), 0);
        EXPECT_EQ(paint.getAreaCounter(), s.counter);
        // Each step changes the colour, so each one counts as a fill, including those that do not
        // move the area counter.
        EXPECT_EQ(paint.getColorazioniCounter(), ++fills);
    }
    paint.resetAreaCounter();
    EXPECT_EQ(paint.getAreaCounter(), 2);
}

TEST_P(BucketPaintTest, PlainFillTakesEveryPaintedPixelButTheSeed) {
    setUpPaint();
    EXPECT_EQ(fill(kRightX, 5, kGreen), 0);
    const int* const* taken = paint.getArrPos();
    // The seed is painted but not marked as taken. The ink line at column 32 and row 0 stay 0 as
    // well, because a plain fill takes neither.
    EXPECT_EQ(taken[kRightX][5], 0);
    EXPECT_EQ(taken[kRightX + 1][5], 1);
    EXPECT_EQ(taken[kW - 1][kH - 1], 1);
    EXPECT_EQ(taken[32][5], 0);
    EXPECT_EQ(taken[kLeftX][5], 0);
    EXPECT_EQ(taken[kRightX][0], 0);
}

// Grids are made when read and share the columns walks never reached; a column handed out earlier
// must still be there to read after later walks reach more columns.
TEST_P(BucketPaintTest, GridColumnsHandedOutStayReadableAfterLaterReads) {
    setUpPaint();
    // Read before any walk, when no column of the grid has been reached yet.
    const int* beforeAnyWalk = paint.getArrPos()[kRightX];
    EXPECT_EQ(guided(kBoxX, kBoxY, kRed), -1);
    const int* boxTaken = paint.getArrPos()[kBoxX];
    const int* boxMarkers = paint.getArrSupport()[kBoxX];
    EXPECT_EQ(boxTaken[kBoxY], 1);
    EXPECT_EQ(boxMarkers[kBoxY], -1);
    EXPECT_EQ(fill(kRightX, 5, kGreen), 0);
    const int* const* taken = paint.getArrPos();
    const int* const* markers = paint.getArrSupport();
    EXPECT_EQ(taken[kRightX + 1][5], 1);
    // The second fill started the taken grid afresh, so the box is 0 there, while its marker of -1
    // is kept from the guided walk.
    EXPECT_EQ(taken[kBoxX][kBoxY], 0);
    EXPECT_EQ(markers[kBoxX][kBoxY], -1);
    for (const int* column : {beforeAnyWalk, boxTaken, boxMarkers}) {
        for (int row = 0; row < kH; ++row) {
            const int cell = column[row];
            // The exact value may depend on later walks; what counts is that each cell still holds
            // one of the values the grids use.
            EXPECT_TRUE(cell == 0 || cell == 1 || cell == -1 || cell == 101 || cell == 255) << row;
        }
    }
}

TEST_P(BucketPaintTest, GuidedFillLearnsTheAreaOnAWrongTapAndThenAcceptsOnlyTheRightColour) {
    setUpPaint();
    const std::vector<unsigned char> before = page.bytes;
    // Red is wrong for the right area. The tap is refused and the page unchanged, but the walk is
    // counted and its markers are kept.
    EXPECT_EQ(guided(kRightX, 5, kRed), -1);
    EXPECT_EQ(page.bytes, before);
    EXPECT_EQ(paint.getColorazioniCounter(), 1);
    EXPECT_EQ(paint.getAreaCounter(), 2);
    // 0 is the index of blue in the guided palette. The whole right area gets it, the ink gets
    // 101, and the left area is still unexplored.
    EXPECT_EQ(marker(kRightX, 5), 0);
    EXPECT_EQ(marker(kW - 1, kH - 1), 0);
    EXPECT_EQ(marker(32, 5), 101);
    EXPECT_EQ(marker(kLeftX, 5), 255);

    // Another pixel of the explored area with another wrong colour: the marker answers, so the
    // count of walks stays at 1.
    EXPECT_EQ(guided(kRightX + 2, 6, kGreen), -1);
    EXPECT_EQ(paint.getColorazioniCounter(), 1);

    EXPECT_EQ(guided(kRightX, 5, kBlue), 0);
    EXPECT_EQ(page.at(kRightX, 5), kBlue);
    EXPECT_EQ(page.at(kW - 1, kH - 1), kBlue);
    EXPECT_EQ(paint.getColorazioniCounter(), 2);
    EXPECT_EQ(paint.getAreaCounter(), 1);
    // The area is already blue, so the tap is accepted without a new fill or a change of counter.
    EXPECT_EQ(guided(kRightX, 5, kBlue), 0);
    EXPECT_EQ(paint.getColorazioniCounter(), 2);
}

TEST_P(BucketPaintTest, GuidedFillWithTheRightColourPaintsAndMarksTheOutline) {
    setUpPaint();
    EXPECT_EQ(guided(kLeftX, 5, kRed), 0);
    EXPECT_EQ(page.at(kLeftX, 5), kRed);
    EXPECT_EQ(page.at(1, kH - 1), kRed);
    EXPECT_EQ(page.at(kBoxX, kBoxY), kWhite);
    EXPECT_EQ(paint.getAreaCounter(), 1);
    // 1 is the index of red in the guided palette. The ink line and the frame of the box become
    // 101, while the inside of the box, column 0 and row 0 are never reached.
    EXPECT_EQ(marker(kLeftX, 5), 1);
    EXPECT_EQ(marker(32, 5), 101);
    EXPECT_EQ(marker(20, 14), 101);
    EXPECT_EQ(marker(kBoxX, kBoxY), 255);
    EXPECT_EQ(marker(0, 5), 255);
    EXPECT_EQ(marker(5, 0), 255);
    // The guided walk takes the outline it meets, seed included.
    EXPECT_EQ(paint.getArrPos()[kLeftX][5], 1);
    EXPECT_EQ(paint.getArrPos()[32][5], 1);
    // Column 33 lies just behind the line: the walk takes the ink but does not go through it.
    EXPECT_EQ(paint.getArrPos()[33][5], 0);
}

TEST_P(BucketPaintTest, GuidedFillOnAnAreaWithoutDotIsAlwaysRefused) {
    setUpPaint();
    EXPECT_EQ(guided(kBoxX, kBoxY, kRed), -1);
    EXPECT_EQ(marker(kBoxX, kBoxY), -1);
    // The marker of -1 refuses this second colour without another walk, so the count stays at 1.
    EXPECT_EQ(guided(kBoxX, kBoxY, kBlue), -1);
    EXPECT_EQ(paint.getColorazioniCounter(), 1);
    EXPECT_EQ(page.at(kBoxX, kBoxY), kWhite);
}

TEST_P(BucketPaintTest, GuidedFillPaintsThroughPixelsAlreadyInTheFillColour) {
    // The patch already has the colour that is about to be filled in.
    page.fillRect(1, 1, 10, 3, kRed);
    setUpPaint();
    EXPECT_EQ(guided(kLeftX, 10, kRed), 0);
    // The full left area of 31 x 19 pixels, less the 9 x 8 box: 589 - 72 = 517, the patch
    // included.
    EXPECT_EQ(page.count(kRed), 31 * 19 - 9 * 8);
}

// The tap helpers pass the eng::Color3B form; here the other two are used directly. The alpha of 7
// in the first has no effect. The integer carries red, green and blue in its upper three bytes:
// 0x1E, 0x3C, 0xD2 is (30, 60, 210).
TEST_P(BucketPaintTest, TheThreeColourFormsFillAlike) {
    setUpPaint();
    EXPECT_EQ(paint.bucketPaint(kLeftX, 5, page.data(), dots.data(), kW, kH, GetParam().bpp,
                                GetParam().bppDots, TARVO_BucketPaint::color{220, 30, 40, 7}),
              0);
    EXPECT_EQ(paint.getAreaCounter(), 1);
    EXPECT_EQ(paint.guidedBucketPaint(kRightX, 5, page.data(), dots.data(), kW, kH, GetParam().bpp,
                                      GetParam().bppDots, uint32_t{0x1E3CD200}),
              0);
    EXPECT_EQ(page.at(kRightX, 5), kBlue);
    EXPECT_EQ(paint.getAreaCounter(), 0);
}

TEST_P(BucketPaintTest, LoadPixelSquareKeysEachDotByTheCentreOfItsWalk) {
    setUpPaint();
    paint.loadPixelSquare(page.data(), dots.data(), kW, kH, GetParam().bpp, GetParam().bppDots);
    const TARVO_BucketPaint::DotColorMap& map = paint.getDotColorMap();
    // The box has no dot, so it adds no entry.
    ASSERT_EQ(map.size(), 2u);
    // Left walk: columns 1..32 (outline included), rows 1..19: key (2 + 31 / 2, 1 + 18 / 2).
    ASSERT_EQ(map.count(eng::Vec2(17, 10)), 1u);
    // Right walk: columns 32..63, rows 1..19: key (33 + 31 / 2, 10).
    ASSERT_EQ(map.count(eng::Vec2(48, 10)), 1u);
    // Without alpha every dots pixel is opaque, so the last pixel walked names the colour.
    if (GetParam().bppDots == 4) {
        EXPECT_EQ(map.at(eng::Vec2(17, 10)), kRed);
        EXPECT_EQ(map.at(eng::Vec2(48, 10)), kBlue);
    }
    // This walk leaves the markers alone, so a later guided tap still has to explore the area.
    EXPECT_EQ(marker(kLeftX, 5), 255);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BucketPaintTest,
                         testing::Values(Layout{4, 4}, Layout{3, 3}, Layout{3, 4}, Layout{4, 3}), layoutName);

// Two dots 30 columns apart become one dot and one area to complete; at 40 columns they stay two.
// The picture is null because setup finds dots from the dots image alone.
TEST(BucketPaintSetup, CandidatesMergeOnlyBelowFortyPixels) {
    struct Case {
        int secondColumn;
        size_t dots;
    };
    for (const Case& c : {Case{30, 1}, Case{40, 2}}) {
        TestPage dots = blankDots(64, 8, 4);
        dots.set(0, 0, kRed);
        dots.set(c.secondColumn, 0, kBlue);
        TARVO_BucketPaint paint;
        paint.setup(nullptr, dots.data(), 64, 8, 4, {kRed, kBlue}, false);
        EXPECT_EQ(paint.getDotsVector().size(), c.dots) << c.secondColumn;
        EXPECT_EQ(paint.getAreaCounter(), static_cast<int>(c.dots));
        // A merged candidate still brings its colour.
        EXPECT_EQ(paint.getGuidedPaletteDim(), 2);
    }
}

TEST(BucketPaintSetup, OnlyOpaqueSamplesOnTheCoarseGridCount) {
    TestPage dots = blankDots(64, 16, 4);
    // The first falls between sampled columns, the second between sampled rows, and the third is
    // on the grid but not fully opaque. Only the one at (50, 12) is left.
    dots.set(5, 0, kRed);
    dots.set(0, 6, kRed);
    dots.set(10, 4, kRed, 254);
    dots.set(50, 12, kBlue);
    TARVO_BucketPaint paint;
    paint.setup(nullptr, dots.data(), 64, 16, 4, {kRed, kBlue}, false);
    ASSERT_EQ(paint.getDotsVector().size(), 1u);
    EXPECT_EQ(paint.getDotsVector()[0], eng::Vec2(50, 12));
}

TEST(BucketPaintSetup, GuidedPaletteFollowsThePaletteOrDiscoveryWithAnyColour) {
    const eng::Color3B orange{250, 120, 0};
    TestPage dots = blankDots(100, 8, 4);
    // Samples run down each column before moving right, so red at (0, 4) is found before blue at
    // (50, 0) even though blue is in a higher row.
    dots.set(0, 4, kRed);
    dots.set(50, 0, kBlue);
    dots.set(90, 4, orange);
    struct Case {
        bool anyColor;
        std::vector<eng::Color3B> expected;
    };
    // Without any-colour mode, orange is not in the palette, so it adds neither a colour nor an
    // area: the counter is 2 instead of 3.
    for (const Case& c : {Case{false, {kBlue, kRed}}, Case{true, {kRed, kBlue, orange}}}) {
        TARVO_BucketPaint paint;
        paint.setup(nullptr, dots.data(), 100, 8, 4, {kYellow, kBlue, kGreen, kRed}, c.anyColor);
        ASSERT_EQ(paint.getGuidedPaletteDim(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(paint.getAreaCounter(), static_cast<int>(c.expected.size()));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const TARVO_BucketPaint::color& got = paint.getGuidedPalette()[i];
            EXPECT_EQ(eng::Color3B(got.r, got.g, got.b), c.expected[i]) << i;
            EXPECT_EQ(got.a, 255);
        }
    }
}

// A marker of 98 is the highest that still means a palette index; the values from 99 up mark other
// things, so a hundredth colour would have no marker of its own.
TEST(BucketPaintSetup, GuidedPaletteStopsAtNinetyNineColours) {
    TestPage dots = blankDots(10, 480, 4);
    // 120 different colours, one on each sampled row of column 0; red runs from 20 to 139 and fits
    // a byte.
    for (int k = 0; k < 120; ++k) {
        dots.set(0, 4 * k, {static_cast<uint8_t>(k + 20), 100, 50});
    }
    TARVO_BucketPaint paint;
    paint.setup(nullptr, dots.data(), 10, 480, 4, {}, true);
    EXPECT_EQ(paint.getGuidedPaletteDim(), 99);
    // Colours past the limit are dropped, so the last entry is the ninety-ninth one found, with
    // red 118.
    EXPECT_EQ(paint.getGuidedPalette()[98].r, 98 + 20);
}

TEST(BucketPaintSetup, NewInstanceIsEmpty) {
    TARVO_BucketPaint paint;
    // Before setup the getters return null or empty values, so a caller must not index the palette
    // or the grids yet.
    EXPECT_EQ(paint.getGuidedPalette(), nullptr);
    EXPECT_EQ(paint.getGuidedPaletteDim(), 0);
    EXPECT_TRUE(paint.getDotsVector().empty());
    EXPECT_EQ(paint.getArrPos(), nullptr);
    EXPECT_EQ(paint.getArrSupport(), nullptr);
    EXPECT_EQ(paint.getAreaCounter(), 0);
    EXPECT_EQ(paint.getColorazioniCounter(), 0);
    TestPage page(8, 8, 4, kWhite);
    EXPECT_EQ(paint.bucketPaint(2, 2, page.data(), page.data(), 8, 8, 4, 4, kRed), -1);
}

TEST(BucketPaintFill, BuffersOfAnotherSizeOrLayoutAreRefused) {
    TestPage page(16, 8, 4, kWhite);
    TestPage dots = blankDots(16, 8, 4);
    TARVO_BucketPaint paint;
    paint.setup(page.data(), dots.data(), 16, 8, 4, {kRed}, false);
    // Height 9 differs from the 8 given to setup, 2 bytes per pixel is no supported layout, and
    // the guided call has no dots. All three are turned down without painting.
    EXPECT_EQ(paint.bucketPaint(2, 2, page.data(), dots.data(), 16, 9, 4, 4, kRed), -1);
    EXPECT_EQ(paint.bucketPaint(2, 2, page.data(), dots.data(), 16, 8, 2, 4, kRed), -1);
    EXPECT_EQ(paint.guidedBucketPaint(2, 2, page.data(), nullptr, 16, 8, 4, 4, kRed), -1);
    EXPECT_EQ(page.count(kRed), 0);
    EXPECT_EQ(paint.bucketPaint(2, 2, page.data(), dots.data(), 16, 8, 4, 4, kRed), 0);
    // After the refusals a matching call still works and fills all but row 0 and column 0: 15 x 7
    // = 105 pixels.
    EXPECT_EQ(page.count(kRed), 15 * 7);
}

// A guided fill paints as it explores; refused in the end, it must put back every byte, over runs
// far longer than the stretches it keeps, of several colours and alpha values.
TEST(BucketPaintFill, RefusedGuidedFillLeavesAWidePageAsItWas) {
    constexpr int kWide = 700;
    TestPage page(kWide, 5, 4, kWhite, 90);
    page.frame(0, 0, kWide - 1, 4);
    // The patches have alpha values unlike the page's 90, so putting back one uniform colour, or
    // forgetting alpha, would show in the comparison.
    page.fillRect(100, 2, 180, 2, {128, 128, 128}, 255);
    page.fillRect(400, 1, 404, 3, kBlue, 12);
    // Already in the fill colour: it must come back as red and not take the white of its
    // surroundings.
    page.set(650, 3, kRed);
    TestPage dots = blankDots(kWide, 5, 4);
    // On the outline: setup counts it, the fill never looks there, so the area has no dot.
    dots.set(20, 0, kRed);
    TARVO_BucketPaint paint;
    paint.setup(page.data(), dots.data(), kWide, 5, 4, {kRed}, false);
    // The whole page is kept, so the comparison covers all bytes and not just the colours near the
    // tap.
    const TestPage before = page;

    EXPECT_EQ(paint.guidedBucketPaint(350, 2, page.data(), dots.data(), kWide, 5, 4, 4, kRed), -1);
    EXPECT_EQ(page.bytes, before.bytes);
    EXPECT_EQ(paint.getArrSupport()[350][2], -1);
    // The dot counted by setup is still open, as the refused fill completed nothing.
    EXPECT_EQ(paint.getAreaCounter(), 1);
}

// A one-row strip, columns 1..10, with a red dot at column 2 and a blue one at column 8, between
// the sample rows; the samples on row 0 bring both colours. Walked from column 5 the stack runs
// right to the end first, then left.
class BucketPaintStripTest : public testing::Test {
protected:
    BucketPaintStripTest() {
        page.frame(0, 0, 11, 2);
        dots.set(2, 1, kRed);
        dots.set(8, 1, kBlue);
        // Columns 0 and 10 on row 0 are sampled, while the dots at columns 2 and 8 on row 1 are
        // not. Without these two pixels the guided palette would be empty.
        dots.set(0, 0, kRed);
        dots.set(10, 0, kBlue);
        paint.setup(page.data(), dots.data(), 12, 3, 4, {kRed, kBlue}, false);
    }
    int fill(eng::Color3B c) { return paint.bucketPaint(5, 1, page.data(), dots.data(), 12, 3, 4, 4, c); }
    int guided(eng::Color3B c) {
        return paint.guidedBucketPaint(5, 1, page.data(), dots.data(), 12, 3, 4, 4, c);
    }

    TestPage page{12, 3, 4, kWhite};
    TestPage dots = blankDots(12, 3, 4);
    TARVO_BucketPaint paint;
};

TEST_F(BucketPaintStripTest, PlainFillTakesTheFirstDotItMeets) {
    const int before = paint.getAreaCounter();
    // Going right from column 5, the walk meets the blue dot at column 8 first, so blue is the
    // right colour. Red paints the strip but leaves the counter where it was.
    EXPECT_EQ(fill(kRed), 0);
    EXPECT_EQ(paint.getAreaCounter(), before);
    EXPECT_EQ(fill(kBlue), 0);
    EXPECT_EQ(paint.getAreaCounter(), before - 1);
}

TEST_F(BucketPaintStripTest, GuidedFillTakesTheLastDotItMeets) {
    // Going right and then left, the walk ends with the red dot at column 2, which replaces blue.
    // The marker is therefore 0, the index of red, and the blue tap is refused.
    EXPECT_EQ(guided(kBlue), -1);
    EXPECT_EQ(paint.getArrSupport()[5][1], 0);
    EXPECT_EQ(guided(kRed), 0);
    // The strip has one row and columns 1 to 10, so all ten pixels turn red.
    EXPECT_EQ(page.count(kRed), 10);
}

TEST(BucketPaintPixelTests, AnswerTwoHundredFiftyFiveForTrue) {
    using color = TARVO_BucketPaint::color;
    // Alpha is ignored by both tests: 0 still counts as border here, and 4 equals 99 below.
    // Callers should test for zero or non-zero, as true is not 1.
    EXPECT_EQ(TARVO_BucketPaint::isBorderColor({10, 10, 10, 0}), 255);
    EXPECT_EQ(TARVO_BucketPaint::isBorderColor({11, 0, 0, 255}), 0);
    EXPECT_EQ(TARVO_BucketPaint::compareUsingColor({1, 2, 3, 4}, {1, 2, 3, 99}), 255);
    EXPECT_EQ(TARVO_BucketPaint::compareUsingColor({1, 2, 3, 4}, {1, 2, 4, 4}), 0);
    TestPage page(4, 3, 3, kWhite);
    page.set(1, 1, {3, 3, 3});
    const color unused{0, 0, 0, 0};
    struct Case {
        int x;
        int y;
        int expected;
    };
    // Positions off the page answer as if they were outline, so a walk stops at the edge. The page
    // has 4 columns and 3 rows, so column 4 and row 3 are already outside, while (3, 2) is the
    // last pixel.
    for (const Case& c : {Case{1, 1, 255}, Case{2, 1, 0}, Case{-1, 0, 255}, Case{4, 0, 255}, Case{0, 3, 255},
                          Case{3, 2, 0}}) {
        EXPECT_EQ(TARVO_BucketPaint::compareUsingImage(c.x, c.y, page.data(), 4, 3, 3, unused), c.expected)
            << c.x << "," << c.y;
    }
}

// The weight of the second colour is alpha out of 255 and the first gets the rest; the result
// takes its alpha from the second colour.
TEST(BucketPaintPixelTests, BlendTruncatesEachProductOnItsOwn) {
    using color = TARVO_BucketPaint::color;
    struct Case {
        color c1;
        color c2;
        int alpha;
        color expected;
    };
    // With alpha 51, blue is 100 * 204 / 255 + 200 * 51 / 255 = 80 + 40 = 120. With alpha 3, two
    // equal colours of 100 give 98.8 and 1.2, cut to 98 + 1 = 99, so blending a colour with itself
    // can darken it. Alpha -1 yields the second colour in full, and 0 keeps the first.
    const std::vector<Case> cases{
        {{255, 255, 255, 1}, {255, 255, 255, 9}, 128, {254, 254, 254, 9}},
        {{255, 0, 100, 1}, {0, 255, 200, 2}, 51, {204, 51, 120, 2}},
        {{255, 0, 100, 1}, {0, 255, 200, 3}, -1, {0, 255, 200, 3}},
        {{200, 10, 100, 1}, {50, 240, 0, 4}, 0, {200, 10, 100, 4}},
        {{100, 100, 100, 1}, {100, 100, 100, 5}, 3, {99, 99, 99, 5}},
    };
    for (const Case& c : cases) {
        const color got = TARVO_BucketPaint::blend(c.c1, c.c2, c.alpha);
        EXPECT_EQ(got.r, c.expected.r) << c.alpha;
        EXPECT_EQ(got.g, c.expected.g) << c.alpha;
        EXPECT_EQ(got.b, c.expected.b) << c.alpha;
        EXPECT_EQ(got.a, c.expected.a) << c.alpha;
    }
}

}  // namespace
