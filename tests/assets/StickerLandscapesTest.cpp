/*
 * Checks the landscapes of the sticker levels against the content XML that places pieces on them.
 * loadLevels pairs each level's key with its decoded picture, and the tests then examine picture
 * size, likeness between landscapes, water colour under swimming creatures, and whether the front
 * layer covers a piece's place. Positions in the XML are percentages measured from the left and
 * the bottom, while pictures count rows from the top, so each conversion flips y. The key also
 * decides the level's kind: 5 to 8 are stretched to the screen, the others pan.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/DecodedImage.h"
#include "tests/harness/TestPaths.h"

namespace asset_checks {
namespace {

// One livello element: its key, its landscape's file name with extension, and the decoded pixels.
struct Level {
    int key = 0;
    std::string landscape;
    DecodedImage image;
};

// All or nothing: a document that will not load or one undecodable landscape gives an empty list,
// never a partial one. Callers must check a count, or their loops pass without testing anything.
std::vector<Level> loadLevels() {
    pugi::xml_document document;
    if (!document.load_file(testing_support::sourcePath("assets/imageData.xml").c_str()))
        return {};
    std::vector<Level> levels;
    for (const pugi::xpath_node& node : document.select_nodes("data/livelli/livello")) {
        Level level{node.node().attribute("key").as_int(),
                    node.node().attribute("filename").as_string() + std::string(".jpg"),
                    {}};
        if (!decodeImage(builtAsset(level.landscape), level.image))
            return {};
        levels.push_back(level);
    }
    return levels;
}

// The mean colour of each cell of a coarse grid laid over the whole picture, whatever its size.
constexpr int kColumns = 24, kRows = 12;
std::vector<double> coarseLayout(const DecodedImage& image) {
    // Three channel sums per cell, stored side by side. The picture must be at least 24 by 12
    // pixels, or some cell gets no pixel and its mean divides by zero.
    std::vector<double> cells(kColumns * kRows * 3, 0.0);
    std::vector<int> counts(kColumns * kRows, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Multiplying before the integer division keeps the index in range. In a 2160 x 900
            // picture, pixel (1000, 450) falls in column 11 of row 6, which is cell 6 * 24 + 11 =
            // 155.
            const int cell = (y * kRows / image.height) * kColumns + x * kColumns / image.width;
            for (int c = 0; c < 3; ++c)
                cells[cell * 3 + c] += image.at(x, y)[c];
            ++counts[cell];
        }
    for (int cell = 0; cell < kColumns * kRows; ++cell)
        for (int c = 0; c < 3; ++c)
            cells[cell * 3 + c] /= counts[cell];
    return cells;
}

// The mean colour of the 9 x 9 pixels around a target given in percent from the left and from the bottom.
std::array<double, 3> colourAround(const DecodedImage& image, double xPercent, double yPercent) {
    // In a picture 900 high, 25 percent from the bottom is row 675.
    const int cx = static_cast<int>(image.width * xPercent / 100),
              cy = static_cast<int>(image.height * (1 - yPercent / 100));
    std::array<double, 3> sum{};
    // There is no bounds check, so the target must lie at least 4 pixels inside the picture.
    for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += image.at(x, y)[c] / 81.0;
    return sum;
}

TEST(StickerLandscapes, PanoramicOnesAreWideAndTheStretchedOnesFillTheScreen) {
    const std::vector<Level> levels = loadLevels();
    ASSERT_EQ(levels.size(), 12u);
    for (const Level& level : levels) {
        const bool stretched = level.key >= 5 && level.key <= 8;
        EXPECT_EQ(level.image.width, stretched ? 1600 : 2160) << level.landscape;
        EXPECT_EQ(level.image.height, stretched ? 1000 : 900) << level.landscape;
    }
}

TEST(StickerLandscapes, NoTwoLookAlike) {
    const std::vector<Level> levels = loadLevels();
    ASSERT_EQ(levels.size(), 12u);
    std::vector<std::vector<double>> layouts;
    for (const Level& level : levels)
        layouts.push_back(coarseLayout(level.image));
    for (std::size_t a = 0; a < levels.size(); ++a)
        for (std::size_t b = a + 1; b < levels.size(); ++b) {
            // Levels may share one landscape file, and that is not a likeness to report.
            if (levels[a].landscape == levels[b].landscape)
                continue;
            // The sum of absolute differences over 24 * 12 * 3 = 864 channel means; dividing by
            // that count gives a mean difference on the 0 to 255 scale.
            double difference = 0;
            for (std::size_t i = 0; i < layouts[a].size(); ++i)
                difference += std::abs(layouts[a][i] - layouts[b][i]);
            // Two pictures of one place with a tree moved stay below this; different places lie far above it.
            EXPECT_GT(difference / layouts[a].size(), 12.0)
                << levels[a].landscape << " and " << levels[b].landscape << " look alike";
        }
}

TEST(StickerLandscapes, WaterCreaturesHaveWaterUnderTheirTargets) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(testing_support::sourcePath("assets/imageData.xml").c_str()));
    const std::set<std::string> swimmers{"stk_fish", "stk_hippo", "stk_crocodile"};
    int checked = 0;
    for (const Level& level : loadLevels()) {
        const std::string query = "data/livelli/livello[@key='" + std::to_string(level.key) + "']/figura";
        for (const pugi::xpath_node& node : document.select_nodes(query.c_str())) {
            const pugi::xml_node piece = node.node();
            if (swimmers.count(piece.attribute("filename").as_string()) == 0)
                continue;
            const auto [r, g, b] = colourAround(level.image, piece.attribute("x_4_3").as_double(),
                                                piece.attribute("y_4_3").as_double());
            // Blue must be strong and lead red clearly: (90, 170, 220) passes, while a pale sky of
            // (190, 215, 240) fails because red is within 60 of blue.
            EXPECT_TRUE(b > 180 && b > r + 60 && b > g)
                << piece.attribute("filename").value() << " on " << level.landscape << " is not in water ("
                << r << " " << g << " " << b << ")";
            ++checked;
        }
    }
    // Also fails when loadLevels returned nothing, since no creature was then looked at.
    EXPECT_GE(checked, 6) << "no water levels found";
}

// Where the panoramic level's front layer sits right of its landscape, in landscape pixels, for a screen
// screenWidth landscape pixels wide and the landscape panned to pan (zero or less).
double frontLayerOffset(int key, double width, double screenWidth, double pan) {
    // Four layouts repeat through the keys: 1 and 9 give 0, 2 and 10 give 1, and the rest of the
    // panning levels give 2 or 3, which share one resting place.
    const int layout = (key - 1) % 4;
    const double rest = layout == 0 ? 0 : layout == 1 ? 0.4 * width : -0.4 * screenWidth;
    // The front layer pans 1.18 or 1.2 times as far as the landscape, so only the excess shifts it
    // relative to the landscape. Key 2 with width 2160 and pan -960 gives 864 - 192 = 672.
    return rest + ((layout == 0 ? 1.18 : 1.2) - 1) * pan;
}

TEST(StickerLandscapes, FrontLayerLeavesEveryTargetInSight) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(testing_support::sourcePath("assets/imageData.xml").c_str()));
    constexpr int kFrontGrass = 80;  // the row of blades along the lower edge may hide feet
    for (const Level& level : loadLevels()) {
        if (level.key >= 5 && level.key <= 8)
            continue;
        DecodedImage front;
        // Swaps the four characters of ".jpg" for the front layer's ending.
        const std::string frontName = level.landscape.substr(0, level.landscape.size() - 4) + "_quinte.png";
        ASSERT_TRUE(decodeImage(builtAsset(frontName), front)) << frontName;
        const std::string query = "data/livelli/livello[@key='" + std::to_string(level.key) + "']/figura";
        for (const pugi::xpath_node& node : document.select_nodes(query.c_str())) {
            const pugi::xml_node piece = node.node();
            DecodedImage picture;
            ASSERT_TRUE(decodeImage(builtAsset(piece.attribute("filename").as_string() + std::string(".png")),
                                    picture));
            // The place is computed from the front picture's size, which therefore has to match
            // the landscape's for the two to line up.
            const int cx = static_cast<int>(front.width * piece.attribute("x_4_3").as_double() / 100);
            const int cy = static_cast<int>(front.height * (1 - piece.attribute("y_4_3").as_double() / 100));
            for (const double aspect : {4.0 / 3, 16.0 / 10, 16.0 / 9, 2.0}) {
                // The screen's height equals the picture's, so a 900 high picture at 4:3 shows
                // 1200 of its columns.
                const double screen = front.height * aspect;
                // The two ends of the pan: landscape flush left, then flush right, such as 1200 -
                // 2160 = -960.
                for (const double pan : {0.0, screen - front.width}) {
                    const int offset =
                        static_cast<int>(frontLayerOffset(level.key, front.width, screen, pan));
                    int covered = 0;
                    // Tests the piece's whole bounding box, clear corners included, but stops
                    // above the grass rows. Columns are in landscape pixels, so the offset is
                    // subtracted to find the front layer's column, and those beyond its sides
                    // cover nothing.
                    for (int y = std::max(0, cy - picture.height / 2);
                         y < std::min(front.height - kFrontGrass, cy + picture.height / 2); ++y)
                        for (int x = cx - picture.width / 2; x < cx + picture.width / 2; ++x)
                            if (x - offset >= 0 && x - offset < front.width &&
                                front.at(x - offset, y)[3] > 128)
                                ++covered;
                    EXPECT_EQ(covered, 0) << frontName << " hides " << piece.attribute("filename").value()
                                          << "'s place on a screen " << aspect << " wide, panned to " << pan;
                }
            }
        }
    }
}

}  // namespace
}  // namespace asset_checks
