/*
 * Builds six landscapes as SVG fragments, mostly from parts that shared helpers draw, with
 * positions given as fractions of w and h so that a scene fits different sizes. Since SVG paints
 * in document order, the strings are joined from far to near: sky, hills, water or trees, then
 * foreground plants. Moving a piece within the sum therefore changes what hides what. Small
 * details such as stars, flowers and fireflies are scattered by multiplying an index and keeping
 * the remainder, so the same arguments place them in the same spots on each run. Many outlines run
 * past the picture's edge to keep their strokes out of view.
 */
#include <cmath>
#include <tuple>
#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Emblems.h"
#include "tools/assetgen/pictures/LandscapeParts.h"
#include "tools/assetgen/pictures/LandscapePlaces.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

namespace {

// Scatters fourteen star-shaped flowers between x0 and x1, less than 60 below y. seed shifts both
// positions and colours and must not be negative, since it takes part in the array index.
std::string flowers(double x0, double x1, double y, int seed) {
    std::string out;
    const char* colours[4] = {"#ff96be", "#ffd13b", "#fff", "#9664d2"};
    for (int i = 0; i < 14; ++i) {
        // Steps of 0.618, wrapped at 1, spread the flowers without visible columns: for seed 12
        // the first falls at 0.56 of the span and the second at 0.178.
        const double x = x0 + (x1 - x0) * std::fmod(i * 0.618 + seed * 0.13, 1.0);
        const double fy = y + std::fmod(i * 37.0, 60.0);
        out += emblem("star", x, fy, 12, colours[(i + seed) % 4], kInk, 3);
    }
    return out;
}

// A floating lily pad with its notch, and a pink flower on it when bloom.
std::string lilyPad(double cx, double cy, double rx, bool bloom) {
    const double ry = rx * 0.4;
    // The outline goes from the centre to the upper right rim, takes the long way round the
    // ellipse anticlockwise to the lower right, and closes back to the centre, which leaves the
    // notch open to the right.
    std::string out = "<path d=\"M" + pt(cx, cy) + " L" + pt(cx + rx * 0.9, cy - ry * 0.45) + " A" +
                      pt(rx, ry) + " 0 1 0 " + pt(cx + rx * 0.9, cy + ry * 0.45) +
                      " Z\" fill=\"#6cc04a\"/>\n";
    if (bloom)
        out += "<path d=\"M" + pt(cx - rx * 0.3, cy - ry * 0.2) + " l" + pt(rx * 0.08, -rx * 0.22) + " l" +
               pt(rx * 0.08, rx * 0.12) + " l" + pt(rx * 0.08, -rx * 0.16) + " l" + pt(rx * 0.08, rx * 0.16) +
               " l" + pt(rx * 0.08, -rx * 0.12) + " l" + pt(rx * 0.08, rx * 0.22) +
               " Z\" fill=\"#ff96be\"/>\n";
    return inked(out, 4);
}

// Short white glints on water.
std::string glints(std::initializer_list<std::pair<double, double>> at, double size) {
    std::string d;
    for (const auto& [x, y] : at)
        d += "M" + pt(x - size, y) + " q" + pt(size, -size * 0.35) + " " + pt(2 * size, 0) + " ";
    return "<path d=\"" + d +
           "\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\"0.85\" stroke-width=\"7\" "
           "stroke-linecap=\"round\"/>\n";
}

// A leafy canopy of overlapping circles (x, y, r) around (cx, cy), scaled by size.
std::string canopy(double cx, double cy, double size, const std::string& fill, const std::string& light) {
    const Pen pen(3, "");
    std::string parts;
    // The circles reach about 0.97 size to either side, 0.7 above the centre and 0.75 below, so a
    // canopy is nearly twice size across. The light spot is added after the merged shape or it
    // would be hidden.
    for (const auto& [dx, dy, r] : {std::tuple{-0.55, 0.15, 0.42},
                                    {-0.2, -0.2, 0.5},
                                    {0.3, -0.15, 0.48},
                                    {0.6, 0.2, 0.38},
                                    {0.0, 0.25, 0.5}})
        parts += pen.circle(cx + dx * size, cy + dy * size, r * size, fill);
    return pen.merged(parts) + pen.flat(pen.circle(cx - 0.25 * size, cy - 0.3 * size, 0.2 * size, light));
}

// A clump of big jungle leaves fanning out from (x, bottom).
std::string leafyPlant(double x, double bottom, double size) {
    std::string out;
    int n = 0;
    for (const double a : {-62.0, -34.0, -8.0, 20.0, 48.0}) {
        // Angles are measured from straight up, negative to the left. Leaves shorten as they lean:
        // the one at -62 degrees has 0.69 of size, the one at -8 has 0.96.
        const double rad = a * 3.14159265358979 / 180, len = size * (1 - std::abs(a) / 200);
        const double tx = x + std::sin(rad) * len, ty = bottom - std::cos(rad) * len;
        // (nx, ny) is at right angles to the leaf. Pushing the two control points 0.3 size to
        // either side of the midpoint makes the leaf about 0.3 size wide, as a quadratic curve
        // goes only halfway to its control point.
        const double nx = std::cos(rad) * size * 0.3, ny = std::sin(rad) * size * 0.3;
        const double mx = (x + tx) / 2, my = (bottom + ty) / 2;
        // Both curves share foot and tip, closing the leaf. The vein stops at 0.8 of its length:
        // half way to the midpoint plus 0.6 of the other half.
        out += "<path d=\"M" + pt(x, bottom) + " Q" + pt(mx - nx, my - ny) + " " + pt(tx, ty) + " Q" +
               pt(mx + nx, my + ny) + " " + pt(x, bottom) + " Z\" fill=\"" +
               (n++ % 2 == 0 ? "#4fae5a" : "#3f9f4f") + "\"/>\n<path d=\"M" + pt(x, bottom) + " L" +
               pt(mx + (tx - mx) * 0.6, my + (ty - my) * 0.6) + "\" fill=\"none\" stroke-width=\"3\"/>\n";
    }
    return inked(out, 5);
}

// A five-petalled flower.
std::string blossom(double cx, double cy, double r, const std::string& colour) {
    std::string out;
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart from the top. With their radius of 0.75 r the flower
        // reaches 1.75 r from its centre, so r = 12 gives one about 42 wide.
        const double a = i * 2 * 3.14159265358979 / 5;
        out += "<circle cx=\"" + num(cx + std::sin(a) * r) + "\" cy=\"" + num(cy - std::cos(a) * r) +
               "\" r=\"" + num(r * 0.75) + "\" fill=\"" + colour + "\"/>";
    }
    const Pen pen(2, "");
    return inked(pen.merged(out) + "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" +
                     num(r * 0.55) + "\" fill=\"#ffd13b\"/>\n",
                 2);
}

// A bark-coloured branch tapering from width0 at its foot to width1 at its tip along a quadratic curve.
std::string taperedBranch(std::pair<double, double> foot, std::pair<double, double> bend,
                          std::pair<double, double> tip, double width0, double width1) {
    constexpr int kSteps = 16;
    std::string left, right;
    // Walks the curve at 17 points, both ends included, and sets an edge point on either side of
    // each, since a plain SVG stroke cannot change its width along the way.
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps, u = 1 - t;
        const double x = u * u * foot.first + 2 * u * t * bend.first + t * t * tip.first;
        const double y = u * u * foot.second + 2 * u * t * bend.second + t * t * tip.second;
        const double dx = 2 * u * (bend.first - foot.first) + 2 * t * (tip.first - bend.first);
        const double dy = 2 * u * (bend.second - foot.second) + 2 * t * (tip.second - bend.second);
        // Half the width at t, divided by the tangent's length so that dx and dy below act as a
        // unit direction. A branch from 48 to 22 is 35 wide in the middle, giving 17.5. The bend
        // must differ from foot and tip, where the tangent would otherwise have no length.
        const double half = (width0 + (width1 - width0) * t) / 2 / std::hypot(dx, dy);
        left += (i == 0 ? "M" : " L") + pt(x - dy * half, y + dx * half);
        // The right edge is built in reverse by putting new points in front, so the outline runs
        // up one side and back down the other without crossing itself.
        right = " L" + pt(x + dy * half, y - dx * half) + right;
    }
    return "<path d=\"" + left + right + " Z\" fill=\"#8a5a34\"/>\n";
}

// A hanging vine with small leaves.
std::string liana(double x, double top, double length) {
    std::string out = "<path d=\"M" + pt(x, top) + " Q" + pt(x + 30, top + length * 0.5) + " " +
                      pt(x - 6, top + length) + "\" fill=\"none\" stroke=\"#3f8f4f\" stroke-width=\"7\"/>\n";
    for (int i = 1; i < 5; ++i) {
        // These are the points of the vine's own curve, so the leaves stay attached. y is simply
        // linear because the control point lies at half the length. At t = 0.2 the vine is about
        // 9.4 right of x. Changing the bends of 30 and -6 above means changing them here too.
        const double t = i / 5.0, lx = x + 30 * 2 * t * (1 - t) - 6 * t * t, ly = top + length * t;
        const double side = i % 2 == 0 ? 1 : -1;
        out += "<ellipse cx=\"" + num(lx + side * 14) + "\" cy=\"" + num(ly) +
               "\" rx=\"16\" ry=\"8\" fill=\"#6cc04a\" "
               "transform=\"rotate(" +
               num(side * 30) + " " + pt(lx + side * 14, ly) + ")\"/>\n";
    }
    return out;
}

}  // namespace

std::string waterhole(const Art& art, double w, double h) {
    const double horizon = h * 0.45;
    // The far scenery comes first; the pool painted afterwards covers whatever reaches into it.
    std::string body =
        skyGradient("sky", w, h, "#7fd0fa", "#e6f7ff") + clouds(w, h, 0.16, 0.55, 0.86) +
        rollingHills(w, h, horizon, "#bcd99a", "#d2d67e", "#e6d08a") +
        palm(w * 0.06, horizon + 60, h * 0.34, 30) + palm(w * 0.1, horizon + 70, h * 0.26, -20) +
        bush(w * 0.5, horizon + 56, 80, "#5fae4b") + bush(w * 0.58, horizon + 50, 56, "#4c9a44") +
        palm(w * 0.95, horizon + 60, h * 0.3, -24) +
        grassTufts(0, w, horizon + 90, 30, art.c("grass"), art.c("leaf"), 2);
    // A rounded pool in a ring of green with a muddy rim; its lower edge runs outside the picture.
    const std::string pool = "M" + pt(w * 0.02, h + 20) + " C" + pt(w * 0.01, h * 0.74) + " " +
                             pt(w * 0.12, h * 0.655) + " " + pt(w * 0.3, h * 0.65) + " C" +
                             pt(w * 0.5, h * 0.645) + " " + pt(w * 0.62, h * 0.69) + " " +
                             pt(w * 0.75, h * 0.71) + " C" + pt(w * 0.88, h * 0.73) + " " +
                             pt(w * 0.96, h * 0.78) + " " + pt(w * 0.95, h + 20) + " Z";
    const std::string deep = "M" + pt(w * 0.08, h + 20) + " C" + pt(w * 0.09, h * 0.78) + " " +
                             pt(w * 0.2, h * 0.715) + " " + pt(w * 0.35, h * 0.715) + " C" +
                             pt(w * 0.52, h * 0.715) + " " + pt(w * 0.66, h * 0.75) + " " +
                             pt(w * 0.78, h * 0.77) + " C" + pt(w * 0.87, h * 0.79) + " " +
                             pt(w * 0.9, h * 0.84) + " " + pt(w * 0.89, h + 20) + " Z";
    // One path is stroked three times, ever narrower. A stroke lies half on each side, so green
    // reaches 60 outwards and mud covers the nearest 20, while the blue fill hides the inner
    // halves. The tufts sit between green and mud, so the rim cuts off their feet.
    body += "<path d=\"" + pool + "\" fill=\"none\" stroke=\"#a5d463\" stroke-width=\"120\"/>\n" +
            grassTufts(w * 0.02, w * 0.96, h * 0.62, 28, art.c("grass"), art.c("leaf"), 32) + "<path d=\"" +
            pool + "\" fill=\"none\" stroke=\"#d9b77a\" stroke-width=\"40\"/>\n<path d=\"" + pool +
            "\" fill=\"#5ac8fa\" stroke=\"" + kInk + "\" stroke-width=\"6\"/>\n<path d=\"" + deep +
            "\" fill=\"#3fb0ea\"/>\n";
    body += glints({{w * 0.1, h * 0.76},
                    {w * 0.46, h * 0.7},
                    {w * 0.62, h * 0.96},
                    {w * 0.74, h * 0.76},
                    {w * 0.28, h * 0.97}},
                   26);
    // Pads go over the glints and the deeper water, and reeds over the pads.
    body += lilyPad(w * 0.84, h * 0.89, 80, false) + lilyPad(w * 0.08, h * 0.9, 54, true) +
            lilyPad(w * 0.6, h * 0.76, 46, true) + lilyPad(w * 0.78, h * 0.97, 50, false) +
            lilyPad(w * 0.47, h * 0.985, 40, false);
    body += reeds(w * 0.005, h * 0.78, 4) + reeds(w * 0.91, h * 0.82, 5) + reeds(w * 0.74, h * 0.72, 3);
    return body;
}

std::string forestEdge(const Art& art, double w, double h) {
    const double horizon = h * 0.5;
    std::string body = skyGradient("sky", w, h, "#8fd8fb", "#e9f8ff") + cloud(w * 0.72, h * 0.12, h * 0.1) +
                       cloud(w * 0.92, h * 0.22, h * 0.08) + hill(w, h, horizon + 20, 18, 3, 0.3, "#8fcf62");
    // A dense wood on the left that thins out to the right, where the clearing opens.
    std::string back, front;
    for (int i = 0; i < 12; ++i) {
        // The back row shrinks from 170 to 71 and sinks by 12 per tree as it reaches 0.605 of the
        // width; odd trees hang 30 lower to break up the line.
        const double x = w * (0.0 + i * 0.055), size = 170 - i * 9;
        back += canopy(x, horizon - 150 + i * 12 + (i % 2) * 30, size, "#62b062", "#7fc670");
    }
    for (int i = 0; i < 8; ++i) {
        const double x = w * (0.03 + i * 0.075), size = 120 - i * 8,
                     top = horizon - 40 + i * 6 + (i % 2) * 20;
        // The trunk starts at the canopy's centre, which hides its top, and ends at horizon + 70,
        // the height passed to the nearer hill that is painted over this row.
        front += "<rect x=\"" + num(x - 12) + "\" y=\"" + num(top) + "\" width=\"24\" height=\"" +
                 num(horizon + 70 - top) + "\" fill=\"#7a5234\"/>\n" +
                 canopy(x, top, size, "#74c064", "#93d47a");
    }
    body += inked(back, 5) + inked(front, 5) + hill(w, h, horizon + 70, 12, 4, 0.6, "#9fd06a") +
            grassTufts(0, w, horizon + 90, 30, art.c("grass"), art.c("leaf"), 3) +
            grassTufts(0, w, h * 0.72, 26, art.c("grass"), art.c("leaf"), 23);
    // The big tree: boughs growing out from behind a tapering trunk, a low one under the monkey and a long
    // one for the parrot, each ending in leaves.
    const double tx = w * 0.05;
    // Both boughs start on the trunk's centre line and are written before it, so the trunk covers
    // their square feet. The bark lines and the knothole follow on top.
    std::string tree = taperedBranch({tx, h * 0.58}, {w * 0.183, h * 0.49}, {w * 0.25, h * 0.47}, 48, 22) +
                       taperedBranch({tx, h * 0.2}, {w * 0.25, h * 0.26}, {w * 0.44, h * 0.4}, 40, 18) +
                       "<path d=\"M" + pt(tx - 80, h + 10) + " Q" + pt(tx - 44, h * 0.9) + " " +
                       pt(tx - 42, h * 0.7) + " Q" + pt(tx - 40, h * 0.4) + " " + pt(tx - 30, h * 0.1) +
                       " L" + pt(tx + 32, h * 0.1) + " Q" + pt(tx + 38, h * 0.4) + " " +
                       pt(tx + 42, h * 0.7) + " Q" + pt(tx + 44, h * 0.9) + " " + pt(tx + 90, h + 10) +
                       " Z\" fill=\"#8a5a34\"/>\n<path d=\"M" + pt(tx - 14, h * 0.95) + " Q" +
                       pt(tx - 20, h * 0.75) + " " + pt(tx - 12, h * 0.6) + " M" + pt(tx + 16, h * 0.85) +
                       " Q" + pt(tx + 22, h * 0.65) + " " + pt(tx + 14, h * 0.45) + " M" +
                       pt(tx - 6, h * 0.4) + " Q" + pt(tx - 10, h * 0.3) + " " + pt(tx - 4, h * 0.22) +
                       "\" fill=\"none\" stroke-width=\"4\"/>\n" + "<ellipse cx=\"" + num(tx + 4) +
                       "\" cy=\"" + num(h * 0.76) + "\" rx=\"14\" ry=\"22\" fill=\"#4a2e1a\"/>\n";
    // The first two canopies sit just beyond the tips of the low and the long bough and hide their
    // cut ends, so they have to move along with those tips.
    tree += canopy(w * 0.262, h * 0.455, 50, "#4f9e5a", "#72bd62") +
            canopy(w * 0.455, h * 0.385, 56, "#3f8f4f", "#5aa866") +
            canopy(w * 0.29, h * 0.28, 34, "#4f9e5a", "#72bd62") +
            canopy(w * 0.03, h * 0.08, 180, "#2e8b57", "#4fae6a") +
            canopy(w * 0.15, h * 0.02, 150, "#3f8f4f", "#5aa866");
    body += inked(tree, 5) + inked(liana(w * 0.105, h * 0.12, 200) + liana(w * 0.2, h * 0.1, 120), 4);
    // The clearing: big leaves and a few flowers, clear of the snake's, the butterfly's and the turtle's
    // places.
    body += leafyPlant(w * 0.64, h * 0.84, 170) + leafyPlant(w * 0.98, h * 0.8, 200) +
            leafyPlant(w * 0.42, h * 0.98, 130) + leafyPlant(w * 0.79, h * 0.62, 90);
    for (const auto& [x, y, colour] : {std::tuple{w * 0.68, h * 0.72, "#ff7a4a"},
                                       {w * 0.82, h * 0.66, "#ffd13b"},
                                       {w * 0.47, h * 0.8, "#ff96be"},
                                       {w * 0.94, h * 0.95, "#ff7a4a"},
                                       {w * 0.3, h * 0.9, "#9664d2"}})
        body += blossom(x, y, 12, colour);
    return body;
}

std::string riverBend(const Art& art, double w, double h) {
    const double horizon = h * 0.45;
    // In the bank drawn below, T mirrors the previous control point, (0.35 w, 0.62 h), through
    // (0.55 w, 0.74 h) to (0.75 w, 0.86 h). The shore thus flows on without a kink, and moving
    // either point also bends the right half.
    std::string body = skyGradient("sky", w, h, "#86d3fa", "#eaf8ff") + clouds(w, h, 0.2, 0.6, 0.9) +
                       rollingHills(w, h, horizon, "#b6df86", "#94ca5e", "#a7d46a");
    // The banks start and end outside the picture, so no outline runs down its sides.
    body += "<path d=\"M-20," + num(h * 0.7) + " L0," + num(h * 0.7) + " Q" + pt(w * 0.35, h * 0.62) + " " +
            pt(w * 0.55, h * 0.74) + " T" + pt(w, h * 0.66) + " L" + pt(w + 20, h * 0.66) + " L" +
            pt(w + 20, h + 20) + " L-20," + num(h + 20) + " Z\" fill=\"#5ac8fa\" stroke=\"" + kInk +
            "\" stroke-width=\"6\"/>\n" + "<path d=\"M0," + num(h * 0.82) + " Q" + pt(w * 0.4, h * 0.76) +
            " " + pt(w, h * 0.8) + " L" + pt(w, h) + " L0," + num(h) + " Z\" fill=\"#3fb0ea\"/>\n" +
            reeds(w * 0.64, h * 0.66, 4);
    // Grass rows come last and may overlap the water and the reeds.
    return body + grassRows(art, w, h, horizon, 6);
}

std::string starryNight(const Art& art, double w, double h) {
    const double horizon = h * 0.45;
    // The star heights wrap at 0.5, so they stay between 24 and 24 plus half of horizon - 150:
    // with h = 1000 that is 24 to 174. The radii cycle through 6, 9 and 12.
    std::string body = skyGradient("sky", w, h, "#2a3f96", "#7d8fe0");
    // Stars stay in the sky above the far hills; the tree is solid and the veil of night darkens it.
    for (int i = 0; i < 40; ++i)
        body += emblem("star", std::fmod(i * 0.382, 1.0) * w,
                       24 + std::fmod(i * 0.618 * 0.7, 0.5) * (horizon - 150), 6 + (i % 3) * 3, "#fff6b0");
    // The filter scales red, green and blue separately and adds a little to each: full channels
    // come out as 0.52, 0.60 and 0.89, a blue tint, with alpha kept. The last hill repeats the far
    // hill's arguments in dark blue at 0.35 opacity, so the veil follows the same skyline and also
    // tints the nearer hills. Change both calls together.
    body += hill(w, h, horizon - 30, 34, static_cast<int>(w / 700) + 1, 0.15, "#4f6fa0") +
            "<filter id=\"dusk\"><feColorMatrix type=\"matrix\" values=\"0.5 0 0 0 0.02 0 0.55 0 0 0.05 0 0 "
            "0.75 0 "
            "0.14 0 0 0 1 0\"/></filter>\n<g filter=\"url(#dusk)\">" +
            standing("acacia", w * 0.4, horizon + 30, h * 0.26, "n1") + "</g>\n" +
            hill(w, h, horizon + 20, 22, static_cast<int>(w / 500) + 1, 0.55, "#4f9a78") +
            hill(w, h, horizon + 70, 12, static_cast<int>(w / 600) + 1, 0.35, "#68a862") +
            "<g opacity=\"0.35\">" +
            hill(w, h, horizon - 30, 34, static_cast<int>(w / 700) + 1, 0.15, "#1b2766") + "</g>\n";
    for (int i = 0; i < 12; ++i) {
        // Twelve fireflies between 110 and 310 below the horizon, with x kept under 0.85 of the
        // width. The faint halo goes first so that the bright core stays clear on top.
        const double fx = std::fmod(i * 0.27, 0.85) * w, fy = horizon + 110 + std::fmod(i * 53.0, 200.0);
        body += "<circle cx=\"" + num(fx) + "\" cy=\"" + num(fy) +
                "\" r=\"16\" fill=\"#fff6b0\" fill-opacity=\"0.3\"/>"
                "<circle cx=\"" +
                num(fx) + "\" cy=\"" + num(fy) + "\" r=\"6\" fill=\"#fff6b0\"/>\n";
    }
    return body + grassRows(art, w, h, horizon, 8);
}

std::string lakeBeach(const Art& art, double w, double h) {
    const double horizon = h * 0.42;
    // The green far shore spans horizon - 14 to horizon + 6. The lake begins at the horizon and
    // covers the last 6, so no gap can open between them.
    std::string body =
        skyGradient("sky", w, h, "#6fc6f6", "#e8f7ff") + clouds(w, h, 0.12, 0.5, 0.8) + "<path d=\"M0," +
        num(horizon) + " L0," + num(horizon - 70) + " Q" + pt(w * 0.08, horizon - 120) + " " +
        pt(w * 0.16, horizon - 60) + " Q" + pt(w * 0.24, horizon - 150) + " " + pt(w * 0.34, horizon - 50) +
        " Q" + pt(w * 0.5, horizon - 90) + " " + pt(w * 0.62, horizon - 30) + " Q" +
        pt(w * 0.7, horizon - 110) + " " + pt(w * 0.8, horizon - 40) + " L" + pt(w, horizon - 60) + " L" +
        pt(w, horizon) + " Z\" fill=\"#a9b9e0\"/>\n" + "<rect y=\"" + num(horizon - 14) + "\" width=\"" +
        num(w) + "\" height=\"20\" fill=\"#9fd07a\"/>\n";
    // The lake reaches from the far shore to the bottom edge; the beach curves in from the right.
    body +=
        "<defs><linearGradient id=\"lake\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
        "stop-color=\"#7fdcf4\"/>"
        "<stop offset=\"1\" stop-color=\"#2fa8e0\"/></linearGradient></defs>\n<rect y=\"" +
        num(horizon) + "\" width=\"" + num(w) + "\" height=\"" + num(h - horizon) +
        "\" fill=\"url(#lake)\"/>\n";
    body += glints({{w * 0.08, h * 0.5},
                    {w * 0.3, h * 0.56},
                    {w * 0.6, h * 0.5},
                    {w * 0.07, h * 0.95},
                    {w * 0.52, h * 0.97},
                    {w * 0.64, h * 0.7},
                    {w * 0.12, h * 0.66}},
                   30);
    const std::string shore = "M" + pt(w * 0.72, h + 20) + " C" + pt(w * 0.73, h * 0.8) + " " +
                              pt(w * 0.8, h * 0.62) + " " + pt(w * 0.88, h * 0.56) + " C" +
                              pt(w * 0.93, h * 0.52) + " " + pt(w * 0.97, h * 0.5) + " " +
                              pt(w + 20, h * 0.49) + " L" + pt(w + 20, h + 20) + " Z";
    // The first copy of the beach is surf: moved 14 to the left with a stroke reaching 17
    // outwards, it shows up to 31 beyond the sand on the left. The second copy covers the rest of
    // it.
    body += "<path d=\"" + shore +
            "\" fill=\"#fff\" fill-opacity=\"0.7\" stroke=\"#fff\" stroke-opacity=\"0.7\" "
            "stroke-width=\"34\" transform=\"translate(-14 0)\"/>\n<path d=\"" +
            shore + "\" fill=\"#f7dc9c\" stroke=\"" + kInk + "\" stroke-width=\"6\"/>\n";
    // A little sailing boat far out, palms and shells on the sand.
    body += inked("<path d=\"M" + pt(w * 0.36, h * 0.48) + " L" + pt(w * 0.42, h * 0.48) + " L" +
                      pt(w * 0.405, h * 0.505) + " L" + pt(w * 0.375, h * 0.505) +
                      " Z\" fill=\"#a0643c\"/><path d=\"M" + pt(w * 0.39, h * 0.47) + " L" +
                      pt(w * 0.39, h * 0.33) + " Q" + pt(w * 0.42, h * 0.4) + " " + pt(w * 0.415, h * 0.47) +
                      " Z\" fill=\"#fff\"/>\n",
                  4);
    // The two palms lean towards each other's side, the nearer and taller one painted first.
    body += palm(w * 0.955, h * 0.74, h * 0.52, -70) + palm(w * 0.87, h * 0.62, h * 0.36, 40);
    for (const auto& [x, y, colour] : {std::tuple{w * 0.82, h * 0.97, "#ff96be"},
                                       {w * 0.985, h * 0.95, "#ffd13b"},
                                       {w * 0.9, h * 0.66, "#fff"}})
        body += emblem("star", x, y, 18, colour, kInk, 3);
    return body + grassTufts(w * 0.9, w, h * 0.53, 22, art.c("grass"), art.c("leaf"), 10);
}

std::string magicGarden(const Art& art, double w, double h) {
    const double horizon = h * 0.45;
    std::string body = skyGradient("sky", w, h, "#c9b6ff", "#ffe3f1") + clouds(w, h, 0.2, 0.6, 0.9) +
                       rollingHills(w, h, horizon, "#b8e3a6", "#9bd88a", "#b8e39a");
    // findSubject's result is dereferenced without a test, so "rainbow" has to be a known subject.
    // The three standing flowers carry different last arguments, g1 to g3, within the one picture.
    body += "<g opacity=\"0.6\">" +
            placeSubject(*findSubject("rainbow"), w * 0.35, h * 0.12, w * 0.3, h * 0.3, 5, "r1") + "</g>\n" +
            standing("flower", w * 0.06, h * 0.96, h * 0.3, "g1") +
            standing("flower", w * 0.55, h * 0.96, h * 0.22, "g2") +
            standing("flower", w * 0.97, h * 0.96, h * 0.28, "g3");
    // The small flowers are added after the grass so that blades do not hide them; they lie from
    // 0.62 h to less than 60 below it.
    return body + grassRows(art, w, h, horizon, 12) + flowers(0, w, h * 0.62, 12);
}

}  // namespace assetgen
