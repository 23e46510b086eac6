/*
 * Composes small scenery pieces as SVG fragments, returned as strings for a caller to join into a
 * larger picture. The functions keep no state, and later text paints over earlier text, so the
 * order of joining is the order of depth. y grows downwards, which is why heights are subtracted
 * from bottom. Bush, palm and aloe pass their shapes through inked for a common outline, while
 * reeds and birds set their own strokes.
 */
#include "tools/assetgen/pictures/LandscapeParts.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Pen.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Subjects.h"

namespace assetgen {

std::string pt(double x, double y) {
    return num(x) + "," + num(y);
}

// The stroke is set on the group and inherited, so a shape that names its own stroke keeps it.
// palm and aloe rely on this for their coloured trunk and stalk.
std::string inked(const std::string& content, double line) {
    return "<g stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + num(line) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n" + content + "</g>\n";
}

std::string standing(const std::string& name, double cx, double bottom, double height, const std::string& ids,
                     double opacity) {
    // name must be one that findSubject knows, because the result is dereferenced at once. The
    // width follows from the subject's own proportions: a 200 x 400 subject drawn 300 high becomes
    // 150 wide and starts 75 left of cx.
    const Subject& subject = *findSubject(name);
    const double width = height * subject.width / subject.height;
    return "<g opacity=\"" + num(opacity) + "\">" +
           placeSubject(subject, cx - width / 2, bottom - height, width, height, 5, ids) + "</g>\n";
}

std::string rollingHills(double w, double h, double horizon, const std::string& far, const std::string& near,
                         const std::string& ground) {
    // The bands go from far to near, each lower one painted over the one before. The whole number
    // taken from the width is at least 1 on a narrow picture; for w = 2100 the bands get 4, 5 and
    // 4.
    return hill(w, h, horizon - 30, 34, static_cast<int>(w / 700) + 1, 0.15, far) +
           hill(w, h, horizon + 20, 22, static_cast<int>(w / 500) + 1, 0.55, near) +
           hill(w, h, horizon + 70, 12, static_cast<int>(w / 600) + 1, 0.35, ground);
}

std::string clouds(double w, double h, double x1, double x2, double x3) {
    return cloud(w * x1, h * 0.14, h * 0.12) + cloud(w * x2, h * 0.1, h * 0.1) +
           cloud(w * x3, h * 0.2, h * 0.08);
}

std::string grassRows(const Art& art, double w, double h, double horizon, int seed) {
    return grassTufts(0, w, horizon + 90, 30, art.c("grass"), art.c("leaf"), seed) +
           grassTufts(0, w, h * 0.7, 26, art.c("grass"), art.c("leaf"), seed + 20);
}

std::string reeds(double x, double bottom, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Stalks stand 22 apart and their heights repeat as 90, 120, 150. A count of zero or less
        // gives an empty string.
        const double rx = x + i * 22, top = bottom - 90 - (i % 3) * 30;
        out += "<path d=\"M" + pt(rx, bottom) + " Q" + pt(rx - 6, (bottom + top) / 2) + " " +
               pt(rx + 4, top) +
               "\" fill=\"none\" stroke=\"#2e8b57\" stroke-width=\"8\" stroke-linecap=\"round\"/><ellipse "
               "cx=\"" +
               num(rx + 4) + "\" cy=\"" + num(top + 16) + "\" rx=\"8\" ry=\"20\" fill=\"#a0643c\" stroke=\"" +
               kInk + "\" stroke-width=\"4\"/>\n";
    }
    return out;
}

std::string bush(double cx, double bottom, double size, const std::string& fill) {
    const Pen pen(3, "");
    // For size 100 the bush reaches from cx - 67 to cx + 68 and 95 above bottom. The rectangle
    // fills the gaps between the circles at the base, so the bush stands on a flat foot.
    return inked(
        pen.merged(pen.circle(cx - 0.35 * size, bottom - 0.32 * size, 0.32 * size, fill) +
                   pen.circle(cx, bottom - 0.5 * size, 0.45 * size, fill) +
                   pen.circle(cx + 0.38 * size, bottom - 0.3 * size, 0.3 * size, fill) +
                   pen.rect(cx - 0.6 * size, bottom - 0.3 * size, 1.2 * size, 0.3 * size, 0.1 * size, fill)) +
            pen.flat("<circle cx=\"" + num(cx - 0.14 * size) + "\" cy=\"" + num(bottom - 0.68 * size) +
                     "\" r=\"" + num(0.14 * size) + "\" fill=\"#fff\" fill-opacity=\"0.3\"/>"),
        3);
}

std::string palm(double cx, double bottom, double height, double lean) {
    const double tx = cx + lean, ty = bottom - height, leaf = height * 0.42;
    // The trunk is drawn twice along one curve. The lower stroke is 10 wider and inherits the ink,
    // so 5 shows on either side of the brown one, matching the line width given to inked.
    std::string out = "<path d=\"M" + pt(cx, bottom) + " Q" + pt(cx + lean * 0.1, bottom - height * 0.5) +
                      " " + pt(tx, ty) + "\" fill=\"none\" stroke-width=\"" + num(height * 0.075 + 10) +
                      "\"/>\n<path d=\"M" + pt(cx, bottom) + " Q" +
                      pt(cx + lean * 0.1, bottom - height * 0.5) + " " + pt(tx, ty) +
                      "\" fill=\"none\" stroke=\"#c08a52\" stroke-width=\"" + num(height * 0.075) + "\"/>\n";
    const std::pair<double, double> tips[] = {{-1.0, 0.4},  {-0.8, -0.25}, {-0.3, -0.6},
                                              {0.35, -0.6}, {0.85, -0.2},  {1.0, 0.45}};
    int n = 0;
    for (const auto& [dx, dy] : tips) {
        const double ex = tx + dx * leaf, ey = ty + dy * leaf, mx = (tx + ex) / 2, my = (ty + ey) / 2;
        // (nx, ny) is the unit vector square to the leaf's axis. height must not be zero, or the
        // leaf has no length and this divides by zero.
        const double length = std::hypot(ex - tx, ey - ty), nx = -(ey - ty) / length, ny = (ex - tx) / length;
        // bow pushes the two control points to opposite sides, and lift raises both so that the
        // leaf arches. For height 200, leaf is 84 and bow 12.6; a quadratic curve goes halfway to
        // its control point, so the leaf is 12.6 wide in the middle.
        const double bow = 0.15 * leaf, lift = 0.14 * leaf;
        out += "<path d=\"M" + pt(tx, ty) + " Q" + pt(mx + nx * bow, my + ny * bow - lift) + " " +
               pt(ex, ey) + " Q" + pt(mx - nx * bow, my - ny * bow - lift) + " " + pt(tx, ty) +
               " Z\" fill=\"" + (n++ % 2 == 0 ? "#5fae4b" : "#4c9a44") + "\"/>\n";
    }
    for (int i = 0; i < 3; ++i)
        out += "<circle cx=\"" + num(tx - 0.06 * leaf + i * 0.06 * leaf) + "\" cy=\"" +
               num(ty + 0.07 * leaf) + "\" r=\"" + num(0.05 * leaf + 2) + "\" fill=\"#8a5a34\"/>\n";
    return inked(out, 5);
}

std::string birds(double cx, double cy, double size) {
    std::string d;
    // The offsets and the scale are in units of size: for size 20 the second bird is 32 right and
    // 14 below the first, with wings of 16.
    for (const auto& [dx, dy, s] : {std::tuple{0.0, 0.0, 1.0}, {1.6, 0.7, 0.8}, {-1.3, 0.9, 0.7}}) {
        const double x = cx + dx * size, y = cy + dy * size, r = size * s;
        d += "M" + pt(x - r, y - r * 0.35) + " Q" + pt(x - r * 0.45, y - r * 0.75) + " " + pt(x, y) + " Q" +
             pt(x + r * 0.45, y - r * 0.75) + " " + pt(x + r, y - r * 0.35) + " ";
    }
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kInk +
           "\" stroke-width=\"5\" stroke-linecap=\"round\" "
           "stroke-linejoin=\"round\"/>\n";
}

std::string glowingSun(double cx, double cy, double r, const std::string& fill) {
    // The discs go from large to small and their opacities add up inwards: the outer ring has
    // 0.18, the inner one 1 - 0.82 * 0.7 = 0.43, and the disc itself is solid.
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r * 1.6) + "\" fill=\"" + fill +
           "\" fill-opacity=\"0.18\"/>\n<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" +
           num(r * 1.25) + "\" fill=\"" + fill + "\" fill-opacity=\"0.3\"/>\n<circle cx=\"" + num(cx) +
           "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\"/>\n";
}

std::string aloe(double cx, double bottom, double size) {
    std::string out =
        "<path d=\"M" + pt(cx, bottom - size * 0.3) + " L" + pt(cx + size * 0.04, bottom - size * 1.25) +
        "\" fill=\"none\" stroke-width=\"" + num(size * 0.06 + 8) + "\"/><path d=\"M" +
        pt(cx, bottom - size * 0.3) + " L" + pt(cx + size * 0.04, bottom - size * 1.25) +
        "\" fill=\"none\" stroke=\"#8aa858\" stroke-width=\"" + num(size * 0.06) + "\"/>\n" + "<path d=\"M" +
        pt(cx - size * 0.07, bottom - size * 1.05) + " Q" + pt(cx + size * 0.04, bottom - size * 1.55) + " " +
        pt(cx + size * 0.15, bottom - size * 1.05) + " Z\" fill=\"#f26a3c\"/>\n";
    for (const double a : {-70.0, -40.0, -15.0, 15.0, 40.0, 70.0}) {
        // Angles are measured from straight up, so sine gives x and cosine gives y. Flatter leaves
        // are shorter: for size 100, 15 degrees gives a length of 70 and 70 degrees about 51.7.
        // The leaves come after the stalk and hide its lower end.
        const double rad = a * 3.14159265358979 / 180, len = size * (0.75 - std::abs(a) / 300);
        const double tx = cx + std::sin(rad) * len, ty = bottom - std::cos(rad) * len;
        out += "<path d=\"M" + pt(cx - size * 0.08, bottom) + " Q" +
               pt((cx + tx) / 2 - size * 0.05, (bottom + ty) / 2) + " " + pt(tx, ty) + " Q" +
               pt((cx + tx) / 2 + size * 0.05, (bottom + ty) / 2) + " " + pt(cx + size * 0.08, bottom) +
               " Z\" fill=\"" + (a < 0 ? "#79b48a" : "#68a47c") + "\"/>\n";
    }
    return inked(out, 4);
}

}  // namespace assetgen
