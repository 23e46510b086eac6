#pragma once
// A colouring page as a list of outlined shapes, each with the palette colour its area wants.
#include <string>
#include <vector>

#include "tools/assetgen/Palette.h"

namespace assetgen {

class PageDrawing {
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 750;

    // Colours are palette names; "ink" is a solid black mark, "line" an open stroke.
    PageDrawing& circle(double cx, double cy, double r, const std::string& colour);
    PageDrawing& ellipse(double cx, double cy, double rx, double ry, const std::string& colour, double degrees = 0);
    PageDrawing& rect(double x, double y, double w, double h, const std::string& colour, double corner = 0,
                      double degrees = 0);
    PageDrawing& polygon(const std::vector<double>& xy, const std::string& colour);
    PageDrawing& path(const std::string& d, const std::string& colour);

    // Black strokes on white areas: the page to colour.
    std::string outlineSvg() const;
    // Every area filled with its colour, no strokes: tells which colour an area wants.
    std::string colourSvg(const Palette& palette) const;
    // Filled and outlined, for the page's preview (body only, in page units).
    std::string previewBody(const Palette& palette) const;

private:
    struct Shape {
        std::string geometry;  // an SVG element without fill, stroke and closing "/>"
        std::string colour;
    };
    PageDrawing& add(std::string geometry, const std::string& colour);
    std::string body(const Palette* palette, bool strokes) const;

    std::vector<Shape> _shapes;
};

// The twenty pages, from the fewest areas (for the youngest) to the most.
std::vector<PageDrawing> colouringPages();

}  // namespace assetgen
