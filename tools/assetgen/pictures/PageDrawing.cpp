/*
 * Collects a page's shapes and writes the same list out in three styles: black outlines on white,
 * plain colours, or both together. The shape methods store an unfinished SVG element through add
 * and return the drawing, so calls can be chained; body later appends fill, stroke and the closing
 * mark. Shapes are painted in the order they were added, and because the filled ones are opaque, a
 * later shape hides the outlines beneath it even on the uncoloured page.
 */
#include "tools/assetgen/pictures/PageDrawing.h"

#include "tools/assetgen/Svg.h"

namespace assetgen {

namespace {

constexpr double kLineWidth = 7;

// The leading space lets the result be appended straight after another attribute.
std::string rotation(double degrees, double cx, double cy) {
    if (degrees == 0) return "";
    return " transform=\"rotate(" + num(degrees) + " " + num(cx) + " " + num(cy) + ")\"";
}

}  // namespace

PageDrawing& PageDrawing::add(std::string geometry, const std::string& colour) {
    _shapes.push_back({std::move(geometry), colour});
    return *this;
}

PageDrawing& PageDrawing::circle(double cx, double cy, double r, const std::string& colour) {
    return add("<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"", colour);
}

PageDrawing& PageDrawing::ellipse(double cx, double cy, double rx, double ry, const std::string& colour,
                                  double degrees) {
    return add("<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
                   "\"" + rotation(degrees, cx, cy),
               colour);
}

// Turns about the rectangle's own middle: x 100, y 50, w 200, h 80 rotates around (200,90).
PageDrawing& PageDrawing::rect(double x, double y, double w, double h, const std::string& colour, double corner,
                               double degrees) {
    return add("<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
                   "\" rx=\"" + num(corner) + "\"" + rotation(degrees, x + w / 2, y + h / 2),
               colour);
}

PageDrawing& PageDrawing::polygon(const std::vector<double>& xy, const std::string& colour) {
    std::string points;
    // Testing i + 1 keeps an unpaired last number out and also copes with an empty list, where
    // size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) points += num(xy[i]) + "," + num(xy[i + 1]) + " ";
    return add("<polygon points=\"" + points + "\"", colour);
}

PageDrawing& PageDrawing::path(const std::string& d, const std::string& colour) {
    return add("<path d=\"" + d + "\"", colour);
}

std::string PageDrawing::body(const Palette* palette, bool strokes) const {
    const std::string stroke = strokes ? " stroke=\"#000\" stroke-width=\"" + num(kLineWidth) +
                                             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\""
                                       : " stroke=\"none\"";
    std::string out;
    for (const Shape& shape : _shapes) {
        // An open stroke has no area to fill, so it is left out entirely when strokes are off.
        if (shape.colour == "line") {
            if (strokes) out += shape.geometry + " fill=\"none\"" + stroke + "/>\n";
            continue;
        }
        std::string fill = "#fff";
        // Ink is tested before the palette, so it stays black in all three styles and is never
        // looked up as a colour name. Without a palette the other fills stay white.
        if (shape.colour == "ink") {
            fill = "#000";
        } else if (palette != nullptr) {
            fill = palette->hex(shape.colour);
        }
        out += shape.geometry + " fill=\"" + fill + "\"" + stroke + "/>\n";
    }
    // The page's edge is outlined over every shape that reaches it: the bucket fill never paints the first
    // row and column, so an area open to the edge would keep a white sliver there.
    if (strokes) {
        out += "<rect x=\"0\" y=\"0\" width=\"" + num(kWidth) + "\" height=\"" + num(kHeight) +
               "\" fill=\"none\"" + stroke + "/>\n";
    }
    return out;
}

std::string PageDrawing::outlineSvg() const {
    return svgDocument(kWidth, kHeight, "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n" + body(nullptr, true));
}

std::string PageDrawing::colourSvg(const Palette& palette) const {
    return svgDocument(kWidth, kHeight, body(&palette, false));
}

// Returned without the document wrapper, so the caller can place it inside a larger SVG.
std::string PageDrawing::previewBody(const Palette& palette) const { return body(&palette, true); }

}  // namespace assetgen
