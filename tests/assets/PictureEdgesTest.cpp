/*
 * Looks for drawings cut off by their canvas, by testing the outer three pixels of pictures. Both
 * tests share one ring scan and hand it a rule for acceptable pixels: sticker pieces and
 * silhouettes must be fully clear there, while colouring thumbnails may also show their frame's
 * colour. The scan returns the first offending position as text, so a failed comparison with the
 * empty string prints where to look.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/DecodedImage.h"
#include "tests/harness/TestPaths.h"

namespace asset_checks {
namespace {

// The first pixel within ring pixels of the picture's edge that fails keep, as "x,y", or empty.
template <typename Keep>
std::string firstEdgePixelNot(const DecodedImage& image, int ring, Keep keep) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // With ring 3 and a width of 100, columns 0 to 2 and 97 to 99 count.
            const bool onRing = x < ring || y < ring || x >= image.width - ring || y >= image.height - ring;
            if (onRing && !keep(image.at(x, y))) return std::to_string(x) + "," + std::to_string(y);
        }
    return {};
}

TEST(PictureEdges, StickerPiecesAndSilhouettesAreWholeWithAClearMargin) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(testing_support::sourcePath("assets/imageData.xml").c_str()));
    const pugi::xpath_node_set pieces = document.select_nodes("data/livelli/livello/figura");
    ASSERT_FALSE(pieces.empty());
    std::set<std::string> checked;
    for (const pugi::xpath_node& piece : pieces)
        for (const char* attribute : {"filename", "sagoma"}) {
            const std::string name = piece.node().attribute(attribute).as_string() + std::string(".png");
            // Pieces may share a picture, so a name already seen is not decoded again.
            if (!checked.insert(name).second) continue;
            DecodedImage image;
            ASSERT_TRUE(decodeImage(builtAsset(name), image)) << name;
            EXPECT_EQ(firstEdgePixelNot(image, 3, [](const std::uint8_t* p) { return p[3] == 0; }), "")
                << name << " is cut at its canvas edge";
        }
}

TEST(PictureEdges, ColouringThumbnailsShowOnlyTheirFrameAtTheEdge) {
    for (int page = 1; page <= 20; ++page) {
        const std::string name = "minpaint" + std::to_string(page) + ".png";
        DecodedImage image;
        ASSERT_TRUE(decodeImage(builtAsset(name), image)) << name;
        // The frame's colour is sampled from the second row at mid-width; each channel may then
        // differ by up to 39, so a red of 100 accepts 61 to 139.
        const std::uint8_t* frame = image.at(image.width / 2, 1);
        ASSERT_GT(frame[3], 200) << name << " has no frame";
        const auto frameOrClear = [frame](const std::uint8_t* p) {
            return p[3] == 0 || (std::abs(p[0] - frame[0]) < 40 && std::abs(p[1] - frame[1]) < 40 &&
                                 std::abs(p[2] - frame[2]) < 40);
        };
        EXPECT_EQ(firstEdgePixelNot(image, 3, frameOrClear), "") << name << ": the drawing spills over its frame";
    }
}

}  // namespace
}  // namespace asset_checks
