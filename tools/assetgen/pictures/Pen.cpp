/*
 * Turns coordinates and colours into SVG fragments for hand-built drawings. Ordinary shapes name
 * only their fill and inherit the outline from the enclosing group; flat switches it off, while
 * stroke, tube and merged set widths derived from the pen's line weight. The pen keeps no record
 * of what it drew, so the caller's order of joining the fragments decides what covers what.
 */
#include "tools/assetgen/pictures/Pen.h"

#include "tools/assetgen/Svg.h"

namespace assetgen {

namespace {

std::string rotation(double degrees, double cx, double cy) {
    if (degrees == 0) return "";
    return " transform=\"rotate(" + num(degrees) + " " + num(cx) + " " + num(cy) + ")\"";
}

}  // namespace

std::string Pen::circle(double cx, double cy, double r, const std::string& fill) const {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\"/>\n";
}

std::string Pen::ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double degrees) const {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
           "\" fill=\"" + fill + "\"" + rotation(degrees, cx, cy) + "/>\n";
}

std::string Pen::rect(double x, double y, double w, double h, double corner, const std::string& fill,
                      double degrees) const {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" rx=\"" + num(corner) + "\" fill=\"" + fill + "\"" + rotation(degrees, x + w / 2, y + h / 2) + "/>\n";
}

std::string Pen::path(const std::string& d, const std::string& fill) const {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"/>\n";
}

std::string Pen::flat(const std::string& element) const { return "<g stroke=\"none\">" + element + "</g>\n"; }

std::string Pen::stroke(const std::string& d, double width) const {
    return "<path d=\"" + d + "\" fill=\"none\" stroke-width=\"" + num(_line * width) + "\"/>\n";
}

// The same path is drawn twice, first wide in the inherited ink and then narrower in colour. With
// a line of 4 and a width of 16, the ink is 24 wide and 4 shows on each side.
std::string Pen::tube(const std::string& d, double width, const std::string& colour) const {
    return "<path d=\"" + d + "\" fill=\"none\" stroke-width=\"" + num(width + 2 * _line) + "\"/>\n<path d=\"" + d +
           "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + num(width) + "\"/>\n";
}

// The second, unstroked copy covers the inner half of the doubled outline and any lines where
// parts overlap, so a line of 4 is drawn 8 wide and 4 remains outside. Parts appear twice in the
// output, so they must not contain ids, and their fills should be opaque.
std::string Pen::merged(const std::string& parts) const {
    return "<g stroke-width=\"" + num(2 * _line) + "\">" + parts + "</g>\n<g stroke=\"none\">" + parts + "</g>\n";
}

// Only the geometry of shape matters here; its fill is not painted. Each name must be used once
// per prefix, since prefix "t1" and name "bug" always give "t1bug".
std::string Pen::clipped(const std::string& name, const std::string& shape, const std::string& content) const {
    const std::string id = _ids + name;
    return "<clipPath id=\"" + id + "\">" + shape + "</clipPath>\n<g clip-path=\"url(#" + id + ")\">" + content +
           "</g>\n";
}

std::string Pen::eye(double cx, double cy, double r) const {
    return flat("<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" + kInk +
                "\"/><circle cx=\"" + num(cx - r * 0.3) + "\" cy=\"" + num(cy - r * 0.35) + "\" r=\"" +
                num(r * 0.38) + "\" fill=\"#fff\"/>");
}

std::string Pen::cheek(double cx, double cy, double r) const {
    return flat("<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(r) + "\" ry=\"" +
                num(r * 0.65) + "\" fill=\"#ff7fa8\" fill-opacity=\"0.55\"/>");
}

}  // namespace assetgen
