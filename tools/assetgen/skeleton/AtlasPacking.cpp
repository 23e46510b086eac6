/*
 * Packs trimmed pictures onto shelves in one page and describes the result as atlas text.
 * packAtlas first measures and checks every picture, then places the regions, and only then copies
 * pixels. Regions, boxes and pictures share the same indexes throughout, which is what lets the
 * copy find its source. atlasText then needs just the finished PackedAtlas and a file name.
 */
#include "tools/assetgen/skeleton/AtlasPacking.h"

#include <algorithm>

namespace assetgen {

namespace {

// Linear filtering reads neighbouring texels, so regions keep this many transparent pixels apart.
constexpr int kGap = 2;
constexpr int kMaxPageHeight = 2048;

struct Box {
    int left, top, right, bottom;  // inclusive
};

bool visibleBox(const Picture& picture, Box& box) {
    // The box starts inside out, so the first visible pixel sets all four sides. If there is none,
    // right stays at -1 and the result is false.
    box = {picture.width(), picture.height(), -1, -1};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).a == 0) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box.right >= 0;
}

std::string pair(int a, int b) { return std::to_string(a) + ", " + std::to_string(b); }

}  // namespace

bool packAtlas(const std::vector<std::pair<std::string, Picture>>& pictures, int pageWidth, PackedAtlas& out,
               std::string& error) {
    std::vector<AtlasRegion> regions;
    std::vector<Box> boxes;
    for (const auto& [name, picture] : pictures) {
        Box box;
        if (!visibleBox(picture, box)) {
            error = "atlas region " + name + " is blank";
            return false;
        }
        AtlasRegion region;
        region.name = name;
        region.width = box.right - box.left + 1;
        region.height = box.bottom - box.top + 1;
        region.originalWidth = picture.width();
        region.originalHeight = picture.height();
        region.offsetX = box.left;
        // Rows count from the top but the offset counts from the bottom: in a picture 100 high
        // whose last visible row is 79, it is 20.
        region.offsetY = picture.height() - 1 - box.bottom;
        // Room for a gap on both sides is required, so a page 512 wide takes regions up to 508.
        // This also ensures that a region fits on a fresh shelf.
        if (region.width + 2 * kGap > pageWidth) {
            error = "atlas region " + name + " is wider than the page";
            return false;
        }
        regions.push_back(region);
        boxes.push_back(box);
    }

    // Shelves, tallest regions first.
    std::vector<std::size_t> order(regions.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Only indexes are sorted, which leaves the three lists aligned. The stable sort keeps equal
    // heights in input order, so the same input gives the same page.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return regions[a].height > regions[b].height; });
    int x = kGap, y = kGap, shelfHeight = 0;
    for (std::size_t i : order) {
        AtlasRegion& region = regions[i];
        if (x + region.width + kGap > pageWidth) {
            x = kGap;
            y += shelfHeight + kGap;
            shelfHeight = 0;
        }
        region.x = x;
        region.y = y;
        x += region.width + kGap;
        shelfHeight = std::max(shelfHeight, region.height);
    }
    // The last shelf was never added to y, so its height is counted here.
    const int pageHeight = y + shelfHeight + kGap;
    if (pageHeight > kMaxPageHeight) {
        error = "atlas page would be " + std::to_string(pageHeight) + " pixels high";
        return false;
    }

    // The output is first touched here, so a failed call leaves it as it was.
    out.page = Picture(pageWidth, pageHeight);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Picture& source = pictures[i].second;
        const AtlasRegion& region = regions[i];
        for (int row = 0; row < region.height; ++row)
            for (int column = 0; column < region.width; ++column)
                out.page.at(region.x + column, region.y + row) = source.at(boxes[i].left + column, boxes[i].top + row);
    }
    out.regions = std::move(regions);
    return true;
}

// Regions appear in input order, not shelf order.
std::string atlasText(const PackedAtlas& atlas, const std::string& pageFile) {
    std::string text = "\n" + pageFile + "\nsize: " + pair(atlas.page.width(), atlas.page.height()) +
                       "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const AtlasRegion& region : atlas.regions) {
        text += region.name + "\n  rotate: false\n  xy: " + pair(region.x, region.y) +
                "\n  size: " + pair(region.width, region.height) +
                "\n  orig: " + pair(region.originalWidth, region.originalHeight) +
                "\n  offset: " + pair(region.offsetX, region.offsetY) + "\n  index: -1\n";
    }
    return text;
}

}  // namespace assetgen
