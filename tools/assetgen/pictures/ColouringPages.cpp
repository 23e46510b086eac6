#include "tools/assetgen/pictures/ColouringPages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tools/assetgen/SvgRenderer.h"
#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/PageDrawing.h"

namespace assetgen {

namespace {

constexpr int kOutlineMax = 10;        // a pixel with every channel at most this is outline
constexpr int kSpeckPixels = 400;      // smaller areas become outline: nobody can tap them
constexpr int kSliverPixels = 2500;    // thinner areas without room for a dot become line too
// Each dot as big as its area and its neighbours allow, within the fill's rules: its samples (every 10th
// column, 4th row) lie within 40 of the first one the fill meets, and the fill records no dot for a sample
// within 40 of a dot already recorded.
constexpr double kMinDotRadius = 6.5;  // the opaque dot, 13 to 31 pixels across
constexpr double kMaxDotRadius = 15.5;
constexpr double kRingWidth = 2.5;     // a dark ring so pale dots show on white
constexpr int kDotClearance = 10;      // pixels from a dot centre to the nearest line, at the least
constexpr double kFillMergeDistance = 40;
constexpr double kRingGap = 4;         // between the rings of two dots
constexpr int kSampleColumns = 10;     // the fill's dot search samples every 10th column
constexpr int kSampleRows = 4;         // and every 4th row
constexpr int kThumbWidth = 320;
constexpr int kThumbHeight = 240;

struct Dot {
    int x, y;
    double radius;
    Rgba colour;
};

struct Offset {
    int dx, dy;
};

// The first point of the fill's sampling grid (columns, then rows) inside a dot of that radius centred on the
// grid: the point the fill records for the dot.
Offset firstSample(double radius) {
    const int reach = static_cast<int>(radius);
    for (int dx = -reach / kSampleColumns * kSampleColumns; dx <= reach; dx += kSampleColumns)
        for (int dy = -reach / kSampleRows * kSampleRows; dy <= reach; dy += kSampleRows)
            if (std::hypot(dx, dy) <= radius - 0.5) return {dx, dy};
    return {0, 0};
}

// Two dots the fill finds as two: every pixel of each lies beyond the merge distance of the point the fill
// records for the other, and their rings keep apart.
bool keptApart(const Dot& a, const Dot& b) {
    if (std::hypot(a.x - b.x, a.y - b.y) < a.radius + b.radius + 2 * kRingWidth + kRingGap) return false;
    const Offset firstA = firstSample(a.radius), firstB = firstSample(b.radius);
    return std::hypot(b.x - a.x - firstA.dx, b.y - a.y - firstA.dy) >= kFillMergeDistance + b.radius &&
           std::hypot(a.x - b.x - firstB.dx, a.y - b.y - firstB.dy) >= kFillMergeDistance + a.radius;
}

// Grey level per pixel and the 4-connected areas of non-outline pixels (-1 on the outline).
struct Areas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> grey;
    std::vector<int> label;
    // Labels run from 0 to count - 1. placeDots can drop an area without renumbering, so a label
    // in that range may have no pixels left.
    int count = 0;
};

// Floods from each light pixel that has no label yet, with an explicit stack, since recursion
// could go as deep as an area is large. Only the four straight neighbours connect, so a diagonal
// line one pixel wide still separates two areas.
Areas findAreas(const Picture& lines) {
    Areas areas;
    areas.width = lines.width();
    areas.height = lines.height();
    const std::size_t n = static_cast<std::size_t>(areas.width) * areas.height;
    areas.grey.resize(n);
    for (int y = 0; y < areas.height; ++y)
        for (int x = 0; x < areas.width; ++x) areas.grey[y * static_cast<std::size_t>(areas.width) + x] = lines.at(x, y).r;
    areas.label.assign(n, -1);
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < n; ++start) {
        if (areas.grey[start] <= kOutlineMax || areas.label[start] != -1) continue;
        std::vector<std::size_t> members;
        stack.push_back(start);
        // Pixels are labelled when pushed, not when popped, so none enters the stack twice and
        // members.size() is the true pixel count.
        areas.label[start] = areas.count;
        while (!stack.empty()) {
            const std::size_t p = stack.back();
            stack.pop_back();
            members.push_back(p);
            const int x = static_cast<int>(p % areas.width), y = static_cast<int>(p / areas.width);
            // At the top and left edges these unsigned indexes wrap or land in the row before, so
            // inside[k] must be tested before they are used.
            const std::size_t next[4] = {p - areas.width, p + areas.width, p - 1, p + 1};
            const bool inside[4] = {y > 0, y + 1 < areas.height, x > 0, x + 1 < areas.width};
            for (int k = 0; k < 4; ++k) {
                if (inside[k] && areas.grey[next[k]] > kOutlineMax && areas.label[next[k]] == -1) {
                    areas.label[next[k]] = areas.count;
                    stack.push_back(next[k]);
                }
            }
        }
        // A speck does not use up its number: count stays, and the next area takes the same label,
        // so the speck's pixels must lose it here. An area of 399 pixels goes black, one of 400
        // stays.
        if (members.size() < kSpeckPixels) {
            for (std::size_t p : members) {
                areas.grey[p] = 0;
                areas.label[p] = -2;
            }
        } else {
            ++areas.count;
        }
    }
    for (int& l : areas.label) l = std::max(l, -1);
    return areas;
}

// Chamfer (3-4) distance of every pixel to the nearest dark line pixel, in thirds of a pixel.
std::vector<int> distanceToLines(const Areas& areas) {
    // Two sweeps are enough: the first brings distances from the left and above, the second from
    // the right and below. Ten straight steps from a line give 30, ten diagonal ones 40, which is
    // 13.3 pixels against a true 14.1.
    const int w = areas.width, h = areas.height;
    std::vector<int> d(static_cast<std::size_t>(w) * h);
    const int far = std::numeric_limits<int>::max() / 2;
    // The threshold is higher than kOutlineMax, so a pixel of grey 60 belongs to an area yet has
    // distance 0. Dots thus keep clear of a line's soft edge too.
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = areas.grey[i] < 128 ? 0 : far;
    // Outside the picture counts as line, so column 0 gets at most 3 and column 10 at most 33, and
    // dots stay away from the border.
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : d[y * static_cast<std::size_t>(w) + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& v = d[y * static_cast<std::size_t>(w) + x];
            v = std::min({v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& v = d[y * static_cast<std::size_t>(w) + x];
            v = std::min({v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
        }
    return d;
}

// One dot per area on the fill's sampling grid, as central as the spacing to other dots allows.
bool placeDots(Areas& areas, const Picture& colours, const Palette& palette, double maxRadius,
               std::vector<Dot>& dots, std::string& error) {
    const std::vector<int> distance = distanceToLines(areas);
    std::vector<std::vector<std::size_t>> candidates(areas.count);
    for (int y = 0; y < areas.height; y += kSampleRows)
        for (int x = 0; x < areas.width; x += kSampleColumns) {
            const std::size_t p = y * static_cast<std::size_t>(areas.width) + x;
            if (areas.label[p] >= 0 && distance[p] >= kDotClearance * 3) candidates[areas.label[p]].push_back(p);
        }
    std::vector<std::size_t> sizes(areas.count);
    for (int l : areas.label)
        if (l >= 0) ++sizes[l];
    std::vector<int> order;
    for (int i = 0; i < areas.count; ++i) {
        if (!candidates[i].empty() || sizes[i] >= kSliverPixels) order.push_back(i);
    }
    for (std::size_t p = 0; p < areas.label.size(); ++p) {
        const int l = areas.label[p];
        if (l >= 0 && candidates[l].empty() && sizes[l] < kSliverPixels) {
            areas.grey[p] = 0;
            areas.label[p] = -1;
        }
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return candidates[a].size() < candidates[b].size(); });
    for (int area : order) {
        std::sort(candidates[area].begin(), candidates[area].end(),
                  [&](std::size_t a, std::size_t b) { return distance[a] > distance[b]; });
    }
    // Greedy, tightest areas first; an area left without room goes first on the next attempt.
    for (int attempt = 0; attempt < 200; ++attempt) {
        dots.clear();
        int stuck = -1;
        for (int area : order) {
            Dot placed{-1, -1, 0, {}};
            for (std::size_t p : candidates[area]) {
                const double room = std::min(maxRadius, distance[p] / 3.0 - kRingWidth - 1);
                for (double radius = std::floor(room - kMinDotRadius) + kMinDotRadius; radius >= kMinDotRadius;
                     radius -= 1) {
                    const Dot dot{static_cast<int>(p % areas.width), static_cast<int>(p / areas.width), radius, {}};
                    if (std::all_of(dots.begin(), dots.end(), [&](const Dot& other) { return keptApart(other, dot); })) {
                        placed = dot;
                        break;
                    }
                }
                if (placed.x >= 0) break;
            }
            if (placed.x < 0) {
                stuck = area;
                break;
            }
            const int x = placed.x, y = placed.y;
            const PaletteColour* wanted = palette.find(colours.at(x, y));
            if (wanted == nullptr) {
                error = "area at " + std::to_string(x) + "," + std::to_string(y) + " has no palette colour";
                return false;
            }
            placed.colour = wanted->rgb;
            dots.push_back(placed);
        }
        if (stuck < 0) return true;
        order.erase(std::find(order.begin(), order.end(), stuck));
        order.insert(order.begin(), stuck);
        if (attempt == 199) {
            const std::size_t any = static_cast<std::size_t>(
                std::find(areas.label.begin(), areas.label.end(), stuck) - areas.label.begin());
            error = "no room for the dot of the area near " + std::to_string(any % areas.width) + "," +
                    std::to_string(any / areas.width);
        }
    }
    return false;
}

Picture drawDots(int width, int height, const std::vector<Dot>& dots) {
    Picture picture(width, height);
    for (const Dot& dot : dots) {
        const double ring = dot.radius + kRingWidth;
        const int reach = static_cast<int>(std::ceil(ring + 1));
        for (int y = dot.y - reach; y <= dot.y + reach; ++y)
            for (int x = dot.x - reach; x <= dot.x + reach; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const double d = std::hypot(x - dot.x, y - dot.y);
                const double dotCover = std::clamp(dot.radius + 0.5 - d, 0.0, 1.0);
                const double ringCover = std::clamp(ring + 0.5 - d, 0.0, 1.0);
                if (dotCover >= 1.0) {
                    picture.at(x, y) = dot.colour;
                } else if (ringCover > 0) {
                    picture.at(x, y) = {40, 40, 40, static_cast<std::uint8_t>(std::lround(200 * ringCover))};
                }
            }
    }
    return picture;
}

bool makePage(int number, const PageDrawing& drawing, const Palette& palette, const std::filesystem::path& outDir,
              std::string& error) {
    const std::string base = "dacolorare" + std::to_string(number);
    Picture lines, colours;
    if (!renderSvg(drawing.outlineSvg(), PageDrawing::kWidth, PageDrawing::kHeight, lines, error) ||
        !renderSvg(drawing.colourSvg(palette), PageDrawing::kWidth, PageDrawing::kHeight, colours, error)) {
        error = base + ": " + error;
        return false;
    }
    Areas areas = findAreas(lines);
    // The biggest dots that leave room for all: a crowded page takes smaller ones.
    std::vector<Dot> dots;
    bool placed = false;
    for (double maxRadius = kMaxDotRadius; !placed && maxRadius >= kMinDotRadius; maxRadius -= 2) {
        placed = placeDots(areas, colours, palette, maxRadius, dots, error);
    }
    if (!placed) {
        error = base + ": " + error;
        return false;
    }
    Picture page(areas.width, areas.height), borders(areas.width, areas.height);
    for (int y = 0; y < areas.height; ++y)
        for (int x = 0; x < areas.width; ++x) {
            const std::uint8_t v = areas.grey[y * static_cast<std::size_t>(areas.width) + x];
            page.at(x, y) = {v, v, v, 255};
            borders.at(x, y) = {0, 0, 0, static_cast<std::uint8_t>(255 - v)};
        }
    return page.save((outDir / (base + ".png")).string(), false, error) &&
           drawDots(areas.width, areas.height, dots).save((outDir / (base + "dots.png")).string(), true, error) &&
           borders.save((outDir / (base + "borders.png")).string(), true, error);
}

// The page in a rounded orange frame; the drawing is clipped to the page, whose shapes may reach past it.
std::string thumbnailSvg(const PageDrawing& drawing, const Palette& palette) {
    const double inset = 12;
    const double scale = (kThumbWidth - 2 * inset) / PageDrawing::kWidth;
    const double top = (kThumbHeight - PageDrawing::kHeight * scale) / 2;
    const std::string page = "x=\"" + num(inset) + "\" y=\"" + num(top) + "\" width=\"" +
                             num(PageDrawing::kWidth * scale) + "\" height=\"" + num(PageDrawing::kHeight * scale) +
                             "\" rx=\"14\"";
    // The clip sits on the outer group and the scaling on the inner one, so the clip rectangle is
    // measured in thumbnail units. The orange stroke, 6 wide and centred on 3, covers units 0 to 6
    // from the edge.
    return svgDocument(kThumbWidth, kThumbHeight,
                       "<rect x=\"3\" y=\"3\" width=\"" + num(kThumbWidth - 6) + "\" height=\"" +
                           num(kThumbHeight - 6) + "\" rx=\"22\" fill=\"#fff\"/>\n<clipPath id=\"page\"><rect " + page +
                           "/></clipPath>\n<g clip-path=\"url(#page)\"><g transform=\"translate(" + num(inset) + " " +
                           num(top) + ") scale(" + num(scale) + ")\">\n" + drawing.previewBody(palette) +
                           "</g></g>\n<rect " + page + " fill=\"none\" stroke=\"#222\" stroke-width=\"2\"/>\n<rect x=\"3\" y=\"3\" width=\"" +
                           num(kThumbWidth - 6) + "\" height=\"" + num(kThumbHeight - 6) + "\" rx=\"22\" fill=\"none\" stroke=\"" +
                           palette.hex("orange") + "\" stroke-width=\"6\"/>\n");
}

}  // namespace

std::vector<PictureJob> colouringPageJobs(const Palette& palette) {
    std::vector<PictureJob> jobs;
    const std::vector<PageDrawing> pages = colouringPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string base = "dacolorare" + std::to_string(number);
        PictureJob job;
        job.outputs = {base + ".png", base + "dots.png", base + "borders.png"};
        job.recipe = "page v11\n" + pages[i].outlineSvg() + pages[i].colourSvg(palette);
        const PageDrawing drawing = pages[i];
        job.make = [number, drawing, &palette](const std::filesystem::path& outDir, std::string& error) {
            return makePage(number, drawing, palette, outDir, error);
        };
        jobs.push_back(job);
        jobs.push_back(svgJob("minpaint" + std::to_string(number) + ".png", thumbnailSvg(pages[i], palette),
                              kThumbWidth, kThumbHeight));
    }
    return jobs;
}

}  // namespace assetgen
