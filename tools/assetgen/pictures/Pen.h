#pragma once
// Writes the outlined shapes of the art in one line weight, given in the drawing's own units.
#include <string>
#include <utility>

namespace assetgen {

inline constexpr const char* kInk = "#4a2e1a";  // the warm dark brown of every outline

class Pen {
public:
    // line: outline width in drawing units; ids: prefix that keeps clip ids unique in one document.
    Pen(double line, std::string ids) : _line(line), _ids(std::move(ids)) {}

    double line() const { return _line; }

    // Outlined shapes (the enclosing group strokes them in ink).
    std::string circle(double cx, double cy, double r, const std::string& fill) const;
    std::string ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double degrees = 0) const;
    std::string rect(double x, double y, double w, double h, double corner, const std::string& fill,
                     double degrees = 0) const;
    std::string path(const std::string& d, const std::string& fill) const;
    // The same without outline: patches, spots and highlights.
    std::string flat(const std::string& element) const;
    // An open ink stroke (mouths, feathers, whiskers), width times the line weight.
    std::string stroke(const std::string& d, double width = 0.6) const;
    // A thick coloured stroke with an ink outline (necks, tails, stems).
    std::string tube(const std::string& d, double width, const std::string& colour) const;
    // Parts drawn so that only the outline of their union shows.
    std::string merged(const std::string& parts) const;
    // content clipped to the inside of shape (an SVG element); name makes the clip id.
    std::string clipped(const std::string& name, const std::string& shape, const std::string& content) const;
    // A friendly eye: ink dot with a white glint.
    std::string eye(double cx, double cy, double r) const;
    // A pink cheek.
    std::string cheek(double cx, double cy, double r) const;

private:
    double _line;
    std::string _ids;
};

}  // namespace assetgen
