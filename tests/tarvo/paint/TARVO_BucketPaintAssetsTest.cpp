// The real colouring pages: every area can be completed in guided mode, and the page counts as
// complete exactly when its last area gets its colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "TARVO/paint/TARVO_BucketPaint.h"
#include "tests/harness/TestPaths.h"

namespace {

// Page numbers from 1 up to this one are probed and absent ones skipped, so the numbering may have
// gaps.
constexpr int kMaxPage = 99;

// Pixels of one image in the layout handed to the engine: four bytes each in the order r, g, b, a,
// row after row with no padding between them.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

bool decode(const std::string& path, Decoded& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return false;
    }
    // RGBA32 names a byte order in memory, so the bytes come out as r, g, b, a on any machine,
    // whatever pixel format the file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Rows are copied one at a time because a surface's pitch can be wider than width * 4 bytes; a
    // single block copy would then shift each later row.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* src =
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::copy(src, src + rgba->w * 4, out.rgba.begin() + static_cast<ptrdiff_t>(row) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// The game's palette, or none when the content document is not there yet.
std::vector<eng::Color3B> gamePalette() {
    // The first document that loads decides, even if it lists no colours; the second path is tried
    // only when the first fails to load.
    for (const std::string& path : {std::string(PEBBLETON_ASSETS_DIR) + "/imageData.xml",
                                    testing_support::sourcePath("assets/imageData.xml")}) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) {
            continue;
        }
        std::vector<eng::Color3B> palette;
        for (const pugi::xpath_node& node : doc.select_nodes("data/palette/color")) {
            const pugi::xml_node c = node.node();
            palette.emplace_back(c.attribute("r").as_int(), c.attribute("g").as_int(),
                                 c.attribute("b").as_int());
        }
        return palette;
    }
    return {};
}

TEST(BucketPaintAssets, EveryPageCanBeCompletedInGuidedMode) {
    const std::vector<eng::Color3B> palette = gamePalette();
    int pages = 0;
    for (int n = 1; n <= kMaxPage; ++n) {
        const std::string base = std::string(PEBBLETON_ASSETS_DIR) + "/dacolorare" + std::to_string(n);
        if (!std::filesystem::exists(base + ".png") || !std::filesystem::exists(base + "dots.png")) {
            continue;
        }
        SCOPED_TRACE(base);
        Decoded picture;
        Decoded dots;
        ASSERT_TRUE(decode(base + ".png", picture));
        ASSERT_TRUE(decode(base + "dots.png", dots));
        // The engine takes one width and height for both buffers, so the two images must agree
        // before setup.
        ASSERT_EQ(picture.width, dots.width);
        ASSERT_EQ(picture.height, dots.height);
        ++pages;

        const int w = picture.width;
        const int h = picture.height;
        TARVO_BucketPaint paint;
        // An empty palette switches on the any-colour mode, where the dots' own colours make up
        // the guided palette.
        paint.setup(picture.rgba.data(), dots.rgba.data(), w, h, 4, palette, palette.empty());
        ASSERT_GT(paint.getAreaCounter(), 0);
        ASSERT_GT(paint.getGuidedPaletteDim(), 0);

        const std::vector<eng::Vec2> found = paint.getDotsVector();
        for (size_t i = 0; i < found.size(); ++i) {
            const int x = static_cast<int>(found[i].x);
            const int y = static_cast<int>(found[i].y);
            const int before = paint.getAreaCounter();
            int accepted = -1;
            // Guess in palette order: the first guess explores the area, later ones are answered by it.
            for (int c = 0; c < paint.getGuidedPaletteDim() && accepted != 0; ++c) {
                // A result of 0 ends the guessing and -1 moves on to the next colour. In an area
                // already coloured through an earlier dot, the right guess answers 0 without
                // painting.
                accepted = paint.guidedBucketPaint(x, y, picture.rgba.data(), dots.rgba.data(), w, h, 4, 4,
                                                   paint.getGuidedPalette()[c]);
            }
            ASSERT_EQ(accepted, 0) << "dot " << i << " at " << x << "," << y << " takes no colour";
            // A dot in an area coloured through an earlier dot changes nothing.
            const int after = paint.getAreaCounter();
            EXPECT_TRUE(after == before || after == before - 1) << "dot " << i;
            ASSERT_GE(after, 0) << "dot " << i;
        }
        EXPECT_EQ(paint.getAreaCounter(), 0);
    }
    // Without this a run that found no page would pass having checked nothing.
    if (pages == 0) {
        GTEST_SKIP() << "no colouring pages under " << PEBBLETON_ASSETS_DIR;
    }
}

}  // namespace
