/*
 * Composes six dry landscapes as SVG text for a picture of w by h units. Each scene puts its
 * horizon at a share of h and appends its pieces roughly from back to front, from the sky to the
 * plants and stones near the viewer. SVG paints in text order, so moving a piece in the
 * concatenation changes what hides what. Places are often shares of w or h while many sizes and
 * offsets are fixed units, so another picture size changes the proportions. y grows downwards:
 * horizon + 60 is nearer the viewer than horizon + 6.
 */
#include <cmath>
#include <tuple>
#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/LandscapeParts.h"
#include "tools/assetgen/pictures/LandscapePlaces.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen {

namespace {

// A rounded granite boulder with a soft highlight.
std::string boulder(double cx, double cy, double rx, double ry, const std::string& fill) {
    // The three points of the highlight are shares of the radii and lie inside the ellipse, so it
    // stays on the boulder whatever its proportions.
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
           "\" fill=\"" + fill + "\" stroke=\"" + kInk + "\" stroke-width=\"6\"/>\n<path d=\"M" +
           pt(cx - rx * 0.55, cy - ry * 0.45) + " Q" + pt(cx - rx * 0.1, cy - ry * 0.85) + " " +
           pt(cx + rx * 0.35, cy - ry * 0.65) +
           "\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\"0.5\" stroke-width=\"8\" "
           "stroke-linecap=\"round\"/>\n";
}

// A dune from x0 to x1 on base, its crest at (px, py), the far side in shade.
std::string dune(double x0, double x1, double base, double px, double py, const std::string& lit,
                 const std::string& shade) {
    // The slope from the crest down to x1 is used twice, for the whole dune and for its shaded
    // side, so the two edges match exactly. With px = 100 and x1 = 200 its control points are at
    // 130, level with the crest, and 160, level with the base, which rounds the top and lets the
    // foot run out flat.
    const std::string right =
        " C" + pt(px + (x1 - px) * 0.3, py) + " " + pt(x1 - (x1 - px) * 0.4, base) + " " + pt(x1, base);
    return "<path d=\"M" + pt(x0, base) + " C" + pt(x0 + (px - x0) * 0.5, base) + " " +
           pt(px - (px - x0) * 0.35, py) + " " + pt(px, py) + right + " Z\" fill=\"" + lit +
           "\"/>\n<path d=\"M" + pt(px, py) + right + " L" + pt(px + (x1 - px) * 0.3, base) + " C" +
           pt(px + (x1 - px) * 0.1, base - (base - py) * 0.3) + " " +
           pt(px + (x1 - px) * 0.05, py + (base - py) * 0.2) + " " + pt(px, py) + " Z\" fill=\"" + shade +
           "\"/>\n";
}

// Golden grass clumps with seed heads, for the sunset hills.
std::string goldenGrass(double x0, double x1, double y, int count) {
    std::string d;
    for (int i = 0; i < count; ++i) {
        // Adding 0.618 and keeping the fraction spreads the clumps without random numbers, so each
        // run gives the same picture: shares 0.1, 0.718 and 0.336 for the first three, with feet
        // 0, 41 and 82 units below y.
        const double x = x0 + (x1 - x0) * std::fmod(i * 0.618 + 0.1, 1.0), fy = y + std::fmod(i * 41.0, 90.0);
        for (const double lean : {-18.0, 0.0, 18.0})
            d += "M" + pt(x, fy) + " Q" + pt(x + lean * 0.3, fy - 30) + " " +
                 pt(x + lean, fy - 52 + std::abs(lean) * 0.4) + " ";
    }
    return "<path d=\"" + d +
           "\" fill=\"none\" stroke=\"#c9893a\" stroke-width=\"6\" stroke-linecap=\"round\"/>\n";
}

// Ripples blown into the sand.
std::string ripples(double w, double y0, double y1) {
    std::string d;
    for (int i = 0; i < 16; ++i) {
        const double x = w * std::fmod(i * 0.382 + 0.05, 1.0), y = y0 + (y1 - y0) * std::fmod(i * 0.618, 1.0);
        // Each ripple spans 120 units centred on x: q makes a hump above the line and t mirrors it
        // into a dip of the same size.
        d += "M" + pt(x - 60, y) + " q" + pt(30, -14) + " " + pt(60, 0) + " t" + pt(60, 0) + " ";
    }
    return "<path d=\"" + d +
           "\" fill=\"none\" stroke=\"#fff4d6\" stroke-opacity=\"0.8\" stroke-width=\"6\" "
           "stroke-linecap=\"round\"/>\n";
}

}  // namespace

// The acacias at horizon + 6 to horizon + 14 get 0.11 to 0.16 of h, those at horizon + 50 and
// horizon + 60 get 0.32 and 0.4. Foot and size have to change together to keep the depth.
std::string savannahMorning(const Art& art, double w, double h) {
    const double horizon = h * 0.45;
    // Far blue ridges in the morning haze behind the green hills.
    std::string body = skyGradient("sky", w, h, "#8fd8fb", "#fff0d0") + clouds(w, h, 0.12, 0.5, 0.9) +
                       hill(w, h, horizon - 80, 40, 2, 0.8, "#c9dcf0") + rollingHills(w, h, horizon, "#c8e28e", "#add66c", "#e6c87e") +
                       birds(w * 0.2, h * 0.22, 16) + birds(w * 0.58, h * 0.14, 13);
    // Acacias at every distance, in the gaps between the animals' places, and round bushes between them.
    body += standing("acacia", w * 0.3, horizon + 6, h * 0.12, "a1", 0.85) +
            standing("acacia", w * 0.5, horizon + 10, h * 0.16, "a2", 0.9) +
            standing("acacia", w * 0.535, horizon + 14, h * 0.11, "a3", 0.85) +
            bush(w * 0.25, horizon + 40, 60, "#7fba55") + bush(w * 0.72, horizon + 34, 70, "#7fba55") +
            bush(w * 0.76, horizon + 30, 44, "#6aa94a") +
            standing("acacia", w * 0.06, horizon + 60, h * 0.4, "a4") +
            standing("acacia", w * 0.95, horizon + 50, h * 0.32, "a5");
    return body + grassRows(art, w, h, horizon, 1) + bush(w * 0.33, h * 0.98, 90, "#7fba55") +
           bush(w * 0.92, h * 0.9, 70, "#6aa94a");
}

std::string sunsetHills(const Art&, double w, double h) {
    const double horizon = h * 0.5;
    // Opacity on the group fades the two clouds as one layer, so overlapping shapes inside them do
    // not show through each other. The sun goes in before the hills appended below, which can
    // therefore hide its lower part.
    std::string body = skyGradient("sky", w, h, "#ff9f7f", "#ffe2a4") + "<g opacity=\"0.6\">" +
                       cloud(w * 0.14, h * 0.12, h * 0.1, 1) + cloud(w * 0.9, h * 0.16, h * 0.08, 1) +
                       "</g>\n" + glowingSun(w * 0.74, horizon - 40, h * 0.16, "#ffd34d") +
                       birds(w * 0.64, h * 0.26, 18) + birds(w * 0.84, h * 0.2, 14);
    // Big round hills in three warm layers; the near one is the golden ground the animals stand on.
    body += hill(w, h, horizon - 40, 60, 3, 0.1, "#c98fc9") +
            hill(w, h, horizon + 10, 50, 2, 0.65, "#ee9f86") +
            hill(w, h, horizon + 80, 24, 3, 0.35, "#f3c27a");
    return body + goldenGrass(0, w, horizon + 120, 26) +
           grassTufts(0, w, h * 0.72, 26, "#d9a047", "#c98a3a", 4);
}

// The baobabs are appended in the order of their feet, so a nearer one can cover a farther one.
// Their share of h grows alongside, from 0.1 at horizon + 6 to 0.27 at horizon + 60, and a new
// tree should fit both sequences.
std::string baobabGrove(const Art& art, double w, double h) {
    const double horizon = h * 0.47;
    std::string body = skyGradient("sky", w, h, "#8fd3fa", "#ffe2b6") + clouds(w, h, 0.1, 0.45, 0.82) +
                       rollingHills(w, h, horizon, "#e8c98e", "#dcb072", "#e2a56c");
    // Baobabs big and small across the grove, none behind the elephant's or the butterfly's place.
    body += standing("baobab", w * 0.5, horizon + 6, h * 0.1, "b1", 0.7) +
            standing("baobab", w * 0.95, horizon + 10, h * 0.13, "b2", 0.8) +
            standing("baobab", w * 0.42, horizon + 24, h * 0.17, "b3", 0.9) +
            standing("baobab", w * 0.06, horizon + 40, h * 0.22, "b4") +
            standing("baobab", w * 0.81, horizon + 60, h * 0.27, "b5");
    // Ground plants follow the trees, and the burrow added after them covers whatever it meets. In
    // the burrow the hole comes after the mound, which would otherwise hide it.
    body += grassRows(art, w, h, horizon, 5) + bush(w * 0.35, horizon + 90, 60, "#8fba55") +
            bush(w * 0.09, horizon + 52, 50, "#8fba55") + bush(w * 0.86, horizon + 74, 64, "#7fae4a") +
            birds(w * 0.55, h * 0.14, 16) +
            grassTufts(w * 0.03, w * 0.1, h * 0.94, 30, art.c("grass"), art.c("leaf"), 15) +
            grassTufts(w * 0.27, w * 0.33, h * 0.9, 26, art.c("grass"), art.c("leaf"), 25) +
            aloe(w * 0.74, h * 0.97, 90) + rock(w * 0.6, h * 0.97, 70, 30, "#c8a27a");
    // The meerkats' burrow: a sandy mound under its feet with a dark hole in its side.
    body += inked("<path d=\"M" + pt(w * 0.385, h * 0.93) + " Q" + pt(w * 0.41, h * 0.865) + " " +
                      pt(w * 0.45, h * 0.865) + " Q" + pt(w * 0.5, h * 0.865) + " " +
                      pt(w * 0.525, h * 0.93) + " Z\" fill=\"#d9a86a\"/><ellipse cx=\"" + num(w * 0.497) +
                      "\" cy=\"" + num(h * 0.905) + "\" rx=\"20\" ry=\"14\" fill=\"#6b4a2e\"/>\n",
                  5);
    return body;
}

std::string rockyKopje(const Art& art, double w, double h) {
    const double horizon = h * 0.48;
    // The group opened at the end of this string gives its fill to the ellipses of the loop, so
    // other shapes must wait until it is closed after the loop.
    std::string body = skyGradient("sky", w, h, "#8ccffa", "#fff0d2") + clouds(w, h, 0.2, 0.78, 0.95) +
                       "<g fill=\"#cbbcae\">";
    // Each row holds a share of w, an offset from the horizon and two radii in units. At least one
    // row must name std::tuple, since bare braces give the list no type.
    for (const auto& [x, y, rx, ry] : {std::tuple{0.58, -20.0, 70.0, 50.0},
                                       {0.64, -44.0, 56.0, 44.0},
                                       {0.68, -14.0, 76.0, 44.0},
                                       {0.9, -30.0, 90.0, 60.0},
                                       {0.97, -10.0, 70.0, 40.0}})
        body += "<ellipse cx=\"" + num(w * x) + "\" cy=\"" + num(horizon + y) + "\" rx=\"" + num(rx) +
                "\" ry=\"" + num(ry) + "\"/>";
    body += "</g>\n" + rollingHills(w, h, horizon, "#dcc69a", "#d4b880", "#e8c886") +
            grassRows(art, w, h, horizon, 7) + birds(w * 0.3, h * 0.16, 16);
    // The kopje: a pile of granite behind a flat-topped boulder where the lion rests, a stone for the
    // meerkat.
    const std::string granite = "#c9b29a", pale = "#d8c4ae";
    // Centres are shares of h but radii are fixed units. With h = 1000 the big boulder's top is at
    // 600 - 120 = 480 and the pale one's bottom at 430 + 68 = 498, an overlap of 18. A much taller
    // picture would pull the pile apart unless the radii grow too.
    body += boulder(w * 0.06, h * 0.6, 130, 120, granite) + boulder(w * 0.035, h * 0.43, 80, 68, pale) +
            boulder(w * 0.095, h * 0.45, 50, 44, granite) + aloe(w * 0.07, h * 0.39, 70) +
            boulder(w * 0.8, h * 0.75, 130, 80, granite) + boulder(w * 0.77, h * 0.63, 62, 50, pale) +
            boulder(w * 0.825, h * 0.645, 50, 40, granite);
    // The ledge's top face is drawn so that the lion's feet stand in it.
    body += "<path d=\"M-10," + num(h * 0.88) + " L-10," + num(h * 0.72) + " Q" + pt(w * 0.02, h * 0.665) +
            " " + pt(w * 0.1, h * 0.665) + " L" + pt(w * 0.29, h * 0.665) + " Q" + pt(w * 0.345, h * 0.67) +
            " " + pt(w * 0.345, h * 0.77) + " Q" + pt(w * 0.345, h * 0.87) + " " + pt(w * 0.28, h * 0.87) +
            " Z\" fill=\"" + granite + "\" stroke=\"" + kInk +
            "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n<path d=\"M" + pt(w * 0.005, h * 0.72) +
            " Q" + pt(w * 0.03, h * 0.68) + " " + pt(w * 0.1, h * 0.68) + " L" + pt(w * 0.29, h * 0.68) +
            " Q" + pt(w * 0.335, h * 0.685) + " " + pt(w * 0.338, h * 0.73) + " Z\" fill=\"" + pale +
            "\"/>\n<path d=\"M" + pt(w * 0.16, h * 0.77) + " l-14,40 M" + pt(w * 0.25, h * 0.78) +
            " l10,30\" fill=\"none\" stroke=\"" + kInk + "\" stroke-width=\"4\" stroke-linecap=\"round\"/>\n";
    // The ledge's path starts at x = -10, so the left side of its outline falls outside the
    // picture. The tufts, given h * 0.875, follow its lower edge at h * 0.87 to h * 0.88 and come
    // last to stand in front of it.
    body += rock(w * 0.45, h * 0.84, w * 0.13, h * 0.08, granite) + aloe(w * 0.53, h * 0.7, 70) +
            aloe(w * 0.77, h * 0.95, 80) + rock(w * 0.5, h * 0.98, 60, 26, "#b89a78") +
            rock(w * 0.24, h * 0.98, 44, 20, "#b89a78") +
            grassTufts(w * 0.005, w * 0.33, h * 0.875, 22, art.c("grass"), art.c("leaf"), 17);
    return body;
}

std::string bigPlain(const Art& art, double w, double h) {
    const double horizon = h * 0.45;
    // The mountain appended below and its snow share the two peak points, so they must move
    // together. The snow's left corner lies on the slope: with h = 1000 the slope at w * 0.455 is
    // at about 201 and the corner at 200.
    std::string body = skyGradient("sky", w, h, "#7fc8f5", "#fdf0cf") + clouds(w, h, 0.2, 0.6, 0.9) +
                       rollingHills(w, h, horizon, "#d7d08f", "#cbd27a", "#e3c06a");
    // A wide golden plain under a snow-capped mountain, with termite mounds and one far acacia.
    body += "<path d=\"M" + pt(w * 0.3, horizon + 30) + " L" + pt(w * 0.5, h * 0.12) + " L" +
            pt(w * 0.56, h * 0.1) + " L" + pt(w * 0.78, horizon + 30) + " Z\" fill=\"#9aa8c8\" stroke=\"" +
            kInk + "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n<path d=\"M" + pt(w * 0.455, h * 0.2) +
            " L" + pt(w * 0.5, h * 0.12) + " L" + pt(w * 0.56, h * 0.1) + " L" + pt(w * 0.6, h * 0.19) +
            " Q" + pt(w * 0.57, h * 0.23) + " " + pt(w * 0.53, h * 0.2) + " Q" + pt(w * 0.49, h * 0.24) +
            " " + pt(w * 0.455, h * 0.2) + " Z\" fill=\"#fff\" stroke=\"" + kInk +
            "\" stroke-width=\"5\" stroke-linejoin=\"round\"/>\n" +
            hill(w, h, horizon - 4, 18, static_cast<int>(w / 500) + 1, 0.3, "#cbd27a") +
            standing("acacia", w * 0.84, horizon + 24, h * 0.2, "p1");
    // One size factor scales width and height over a common base line. At 1.0 a mound is 100 units
    // wide and 170 high, with its top 40 above the horizon; at 0.6 it is 60 by 102.
    for (const auto& [mx, size] : {std::pair<double, double>{0.14, 1.0}, {0.22, 0.6}, {0.66, 0.8}})
        body += "<path d=\"M" + pt(w * mx - 50 * size, horizon + 130) + " Q" +
                pt(w * mx - 30 * size, horizon + 130 - 150 * size) + " " +
                pt(w * mx, horizon + 130 - 170 * size) + " Q" +
                pt(w * mx + 30 * size, horizon + 130 - 150 * size) + " " +
                pt(w * mx + 50 * size, horizon + 130) + " Z\" fill=\"#c98a52\" stroke=\"" + kInk +
                "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n";
    // The track starts 10 units below the picture, so its round end there is out of sight.
    body += "<path d=\"M" + pt(w * 0.38, h + 10) + " Q" + pt(w * 0.46, h * 0.75) + " " +
            pt(w * 0.52, horizon + 80) +
            "\" fill=\"none\" stroke=\"#f0d79a\" stroke-width=\"60\" stroke-linecap=\"round\"/>\n";
    return body + grassRows(art, w, h, horizon, 9);
}

std::string desertDunes(const Art&, double w, double h) {
    const double horizon = h * 0.52;
    std::string body = skyGradient("sky", w, h, "#86cdf2", "#fff3cf") +
                       glowingSun(w * 0.07, h * 0.14, h * 0.07, "#fff0a0") +
                       cloud(w * 0.4, h * 0.1, h * 0.07, 0.7);
    // Soft dunes on the horizon, a small oasis far off between them, and rippled sand in front.
    body += dune(-100, w * 0.3, horizon + 60, w * 0.12, h * 0.34, "#f6d49a", "#ebbd7e") +
            dune(w * 0.22, w * 0.62, horizon + 60, w * 0.44, h * 0.36, "#f4cb88", "#e6b06c") +
            dune(w * 0.5, w * 0.86, horizon + 60, w * 0.66, h * 0.32, "#f6d49a", "#ebbd7e") +
            dune(w * 0.78, w + 100, horizon + 60, w * 0.98, h * 0.35, "#f4cb88", "#e6b06c");
    // With h = 1000 the dunes' flat base lies at 580. The hill, given 560, comes after them so
    // that it can cover that edge. The pool comes before the palms, which therefore stand in front
    // of it.
    body += hill(w, h, horizon + 40, 14, 3, 0.2, "#f2d08e") + "<ellipse cx=\"" + num(w * 0.81) + "\" cy=\"" +
            num(horizon + 40) + "\" rx=\"80\" ry=\"14\" fill=\"#5ac8fa\" stroke=\"" + kInk +
            "\" stroke-width=\"4\"/>\n" + palm(w * 0.79, horizon + 36, h * 0.16, -10) +
            palm(w * 0.83, horizon + 34, h * 0.12, 12) + bush(w * 0.765, horizon + 44, 40, "#7fba55") +
            ripples(w, horizon + 90, h * 0.98);
    return body + grassTufts(w * 0.02, w * 0.1, horizon + 60, 24, "#c8b060", "#b09a50", 11) +
           grassTufts(w * 0.74, w * 0.8, h * 0.92, 24, "#c8b060", "#b09a50", 31) +
           rock(w * 0.97, horizon + 90, 90, 40, "#d8b890");
}

}  // namespace assetgen
