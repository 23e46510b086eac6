/*
 * Builds pieces of SVG markup as plain strings, which the caller joins from back to front inside a
 * document of its own. No state is kept between calls, and even the scattered grass follows from
 * its arguments alone, so equal input gives equal text. The sky is the one piece that defines an
 * id, which must be unique within the document.
 */
#include "tools/assetgen/pictures/Scenery.h"

#include <cmath>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Pen.h"

namespace assetgen {

std::string skyGradient(const std::string& id, double w, double h, const std::string& top, const std::string& bottom) {
    return "<defs><linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
           top + "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient></defs>\n<rect width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" fill=\"url(#" + id + ")\"/>\n";
}

std::string hill(double w, double bottom, double y, double amplitude, int waves, double phase, const std::string& fill,
                 const std::string& stroke) {
    // 32 segments per wave keep the crest smooth. waves must be at least 1, since 0 would divide
    // by zero below.
    const int steps = waves * 32;
    std::string d = "M0," + num(bottom);
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        const double t = 2 * 3.14159265358979 * (static_cast<double>(i) / steps * waves + phase);
        // The weights add up to 1, so the crest stays within amplitude of y. The factor 2.3 is no
        // whole number, which keeps successive waves from looking alike.
        d += " L" + num(x) + "," + num(y - amplitude * (0.6 * std::sin(t) + 0.4 * std::sin(2.3 * t + 1)));
    }
    d += " L" + num(w) + "," + num(bottom) + " Z";
    std::string attributes = "fill=\"" + fill + "\"";
    if (stroke != "none") attributes += " stroke=\"" + stroke + "\" stroke-width=\"6\" stroke-linejoin=\"round\"";
    return "<path d=\"" + d + "\" " + attributes + "/>\n";
}

// s is half the cloud's width: at 100 it reaches 75 up and 35 down. The opacity applies to each
// shape, so overlaps look denser.
std::string cloud(double cx, double cy, double s, double opacity) {
    return "<g fill=\"#fff\" fill-opacity=\"" + num(opacity) + "\"><ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) +
           "\" rx=\"" + num(s) + "\" ry=\"" + num(s * 0.35) + "\"/><circle cx=\"" + num(cx - s * 0.3) + "\" cy=\"" +
           num(cy - s * 0.2) + "\" r=\"" + num(s * 0.35) + "\"/><circle cx=\"" + num(cx + s * 0.2) + "\" cy=\"" +
           num(cy - s * 0.3) + "\" r=\"" + num(s * 0.45) + "\"/></g>\n";
}

std::string grassTufts(double x0, double x1, double y, double height, const std::string& colour,
                       const std::string& second, int seed) {
    std::string out;
    unsigned state = static_cast<unsigned>(seed) * 2654435761u + 1;
    // Unsigned overflow wraps by definition, so a seed repeats its sequence. The upper 24 bits
    // give a value from 0 to just under 1.
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    };
    // Blades stand 0.5 to 0.9 of height apart, 32 to 57.6 for a height of 64. height must be
    // positive or x never advances.
    for (double x = x0; x < x1; x += height * (0.5 + 0.4 * next())) {
        const double tall = height * (0.6 + 0.5 * next());
        const double lean = (next() - 0.5) * height * 0.5;
        out += "<path d=\"M" + num(x - height * 0.14) + "," + num(y) + " Q" + num(x + lean * 0.3) + "," +
               num(y - tall * 0.5) + " " + num(x + lean) + "," + num(y - tall) + " Q" + num(x + height * 0.05) + "," +
               num(y - tall * 0.4) + " " + num(x + height * 0.14) + "," + num(y) + " Z\" fill=\"" +
               (next() < 0.5 ? colour : second) + "\"/>\n";
    }
    return out;
}

std::string rock(double cx, double bottom, double w, double h, const std::string& fill) {
    return "<path d=\"M" + num(cx - w / 2) + "," + num(bottom) + " Q" + num(cx - w / 2) + "," + num(bottom - h) + " " +
           num(cx - w * 0.1) + "," + num(bottom - h) + " Q" + num(cx + w / 2) + "," + num(bottom - h * 1.05) + " " +
           num(cx + w / 2) + "," + num(bottom) + " Z\" fill=\"" + fill + "\" stroke=\"" + kInk +
           "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n<path d=\"M" + num(cx - w * 0.25) + "," +
           num(bottom - h * 0.75) + " Q" + num(cx) + "," + num(bottom - h * 0.92) + " " + num(cx + w * 0.2) + "," +
           num(bottom - h * 0.8) + "\" fill=\"none\" stroke=\"#fff\" stroke-opacity=\"0.5\" stroke-width=\"8\" "
           "stroke-linecap=\"round\"/>\n";
}

}  // namespace assetgen
