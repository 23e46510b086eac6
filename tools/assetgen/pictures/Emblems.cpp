/*
 * Turns a symbol's name, centre and size into SVG markup, with no state kept between calls.
 * emblem() builds one group holding the paint attributes, and shape() supplies the bare outlines
 * inside it, handing stars on to starPath(). Those outlines carry no colour of their own, so the
 * group's fill and stroke reach them by inheritance.
 */
#include "tools/assetgen/pictures/Emblems.h"

#include <cmath>

#include "tools/assetgen/Svg.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

std::string starPath(double cx, double cy, double r) {
    std::string d = "M";
    for (int i = 0; i < 10; ++i) {
        // Ten corners at 36 degree steps, starting straight up because y grows downwards: with r =
        // 10, i = 0 lands at (cx, cy - 10) and i = 1 on the inner ring, 4.5 from the centre.
        const double a = -kPi / 2 + kPi * i / 5;
        const double radius = i % 2 == 0 ? r : r * 0.45;
        d += num(cx + std::cos(a) * radius) + "," + num(cy + std::sin(a) * radius) + " ";
    }
    return "<path d=\"" + d + "Z\"/>";
}

std::string shape(const std::string& kind, double cx, double cy, double r) {
    // Offsets are in units of r, so at(-0.9, 0.6) with r = 20 is 18 left of the centre and 12
    // below it.
    auto at = [&](double dx, double dy) { return num(cx + dx * r) + "," + num(cy + dy * r); };
    if (kind == "paw")
        return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy + 0.3 * r) + "\" rx=\"" + num(0.5 * r) + "\" ry=\"" +
               num(0.42 * r) + "\"/><circle cx=\"" + num(cx - 0.62 * r) + "\" cy=\"" + num(cy - 0.2 * r) + "\" r=\"" +
               num(0.22 * r) + "\"/><circle cx=\"" + num(cx - 0.24 * r) + "\" cy=\"" + num(cy - 0.62 * r) + "\" r=\"" +
               num(0.24 * r) + "\"/><circle cx=\"" + num(cx + 0.24 * r) + "\" cy=\"" + num(cy - 0.62 * r) + "\" r=\"" +
               num(0.24 * r) + "\"/><circle cx=\"" + num(cx + 0.62 * r) + "\" cy=\"" + num(cy - 0.2 * r) + "\" r=\"" +
               num(0.22 * r) + "\"/>";
    if (kind == "leaf")
        return "<path d=\"M" + at(-0.8, 0.8) + " Q" + at(-0.9, -0.7) + " " + at(0.85, -0.85) + " Q" + at(0.7, 0.9) + " " +
               at(-0.8, 0.8) + " Z\"/>";
    if (kind == "star") return starPath(cx, cy, r);
    if (kind == "heart")
        return "<path d=\"M" + at(0, 0.85) + " C" + at(-1.2, 0) + " " + at(-0.6, -1) + " " + at(0, -0.4) + " C" +
               at(0.6, -1) + " " + at(1.2, 0) + " " + at(0, 0.85) + " Z\"/>";
    if (kind == "crown")
        return "<path d=\"M" + at(-0.9, 0.6) + " L" + at(-1, -0.5) + " L" + at(-0.45, 0) + " L" + at(0, -0.8) + " L" +
               at(0.45, 0) + " L" + at(1, -0.5) + " L" + at(0.9, 0.6) + " Z\"/>";
    // An unknown kind gives an empty group rather than an error.
    return "";
}

}  // namespace

std::string emblem(const std::string& kind, double cx, double cy, double r, const std::string& fill,
                   const std::string& stroke, double strokeWidth) {
    std::string attributes = "fill=\"" + fill + "\"";
    if (stroke != "none")
        attributes += " stroke=\"" + stroke + "\" stroke-width=\"" + num(strokeWidth) + "\" stroke-linejoin=\"round\"";
    return "<g " + attributes + ">" + shape(kind, cx, cy, r) + "</g>\n";
}

}  // namespace assetgen
