/*
 * Builds pieces of SVG text: outlined tiles and discs with a pale highlight, and icons for a 256 x
 * 256 canvas. The functions keep no state and return strings that callers join. SVG paints
 * elements in document order, so the order of joining decides what covers what. A round button is
 * the disc followed by its icon, wrapped into a whole document.
 */
#include "tools/assetgen/pictures/Art.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Pen.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;

std::string white(const std::string& d, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"" + num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}
// The ink stroke is centred on the path, so it reaches 3 units outside the given points.
std::string whiteFill(const std::string& d) {
    return "<path d=\"" + d + "\" fill=\"#fff\" stroke=\"" + std::string(kInk) +
           "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n";
}

}  // namespace

// The highlight follows the tile in the text so that it lies on top. Its side margins are equal
// (0.12 + 0.76 + 0.12 = 1), and its corner radius is capped at half its own height. A 200 x 100
// tile gets a strip of 152 x 22, 24 from the left and 8 from the top.
std::string Art::tile(double x, double y, double w, double h, double r, const std::string& fill) const {
    return plainTile(x, y, w, h, r, fill) + "<rect x=\"" + num(x + w * 0.12) + "\" y=\"" + num(y + h * 0.08) +
           "\" width=\"" + num(w * 0.76) + "\" height=\"" + num(h * 0.22) + "\" rx=\"" + num(std::min(r, h * 0.11)) +
           "\" fill=\"#fff\" fill-opacity=\"0.35\"/>\n";
}

std::string Art::plainTile(double x, double y, double w, double h, double r, const std::string& fill) const {
    // A stroke straddles its outline, so the rectangle is inset by half the line to keep the ink
    // inside w x h. For 100 x 100 the line is 4.5 and the rectangle starts at 2.25 and is 95.5
    // wide.
    const double line = std::max(3.0, std::min(w, h) * 0.045);
    return "<rect x=\"" + num(x + line / 2) + "\" y=\"" + num(y + line / 2) + "\" width=\"" + num(w - line) +
           "\" height=\"" + num(h - line) + "\" rx=\"" + num(r) + "\" fill=\"" + fill + "\" stroke=\"" + kInk +
           "\" stroke-width=\"" + num(line) + "\"/>\n";
}

std::string Art::disc(double cx, double cy, double r, const std::string& fill) const {
    // The radius shrinks by half the line so that the ink ends exactly at r. With r = 126 the line
    // is 11.34 and the circle's radius 120.33.
    const double line = std::max(3.0, r * 0.09);
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r - line / 2) + "\" fill=\"" +
           fill + "\" stroke=\"" + kInk + "\" stroke-width=\"" + num(line) + "\"/>\n<ellipse cx=\"" + num(cx) +
           "\" cy=\"" + num(cy - r * 0.45) + "\" rx=\"" + num(r * 0.55) + "\" ry=\"" + num(r * 0.22) +
           "\" fill=\"#fff\" fill-opacity=\"0.35\"/>\n";
}

// Matches the name exactly. An unknown name yields an empty string, so a round button made with it
// shows a bare disc and no error is raised.
std::string icon(const std::string& name) {
    if (name == "play") return whiteFill("M100,70 L190,128 L100,186 Z");
    if (name == "back") return white("M150,70 L90,128 L150,186", 30);
    if (name == "ok") return white("M70,132 L112,174 L190,86", 30);
    if (name == "cancel") return white("M80,80 L176,176 M176,80 L80,176", 30);
    if (name == "home") return whiteFill("M128,62 L200,124 L180,124 L180,194 L76,194 L76,124 L56,124 Z");
    if (name == "gear") {
        std::string d;
        for (int i = 0; i < 8; ++i) {
            // Eight teeth, 45 degrees apart, each a separate stroke from radius 62 to 88; the
            // first runs from 190,128 to 216,128.
            const double a = kPi * i / 4;
            d += "M" + num(128 + std::cos(a) * 62) + "," + num(128 + std::sin(a) * 62) + " L" +
                 num(128 + std::cos(a) * 88) + "," + num(128 + std::sin(a) * 88) + " ";
        }
        // The round caps of the teeth, 15 units long, reach inward to radius 47, so the white disc
        // of radius 52 joins them without gaps. The ink circle comes last, or the disc would hide
        // it.
        return white(d, 30) + "<circle cx=\"128\" cy=\"128\" r=\"52\" fill=\"#fff\"/>\n" +
               "<circle cx=\"128\" cy=\"128\" r=\"20\" fill=\"" + std::string(kInk) + "\"/>\n";
    }
    if (name == "save") return white("M128,60 L128,150 M88,112 L128,152 L168,112 M70,190 L186,190", 26);
    if (name == "erase")
        return whiteFill("M70,160 L140,80 L196,130 L130,200 L92,200 Z") + white("M100,126 L156,176", 10);
    if (name == "guided")
        return "<circle cx=\"90\" cy=\"100\" r=\"22\" fill=\"#fff\"/><circle cx=\"166\" cy=\"100\" r=\"22\" "
               "fill=\"#fff\"/><circle cx=\"128\" cy=\"166\" r=\"22\" fill=\"#fff\"/>\n";
    // The lower sheet must come last because it overlaps the body between y 150 and 176.
    if (name == "print")
        return whiteFill("M84,60 L172,60 L172,110 L84,110 Z") + whiteFill("M56,110 L200,110 L200,176 L56,176 Z") +
               whiteFill("M84,150 L172,150 L172,204 L84,204 Z");
    // The arc flags 1 1 select the long way round, clockwise; the arrowhead is then painted over
    // the arc's end.
    if (name == "redo") return white("M188,128 A60,60 0 1 1 160,76", 26) + whiteFill("M150,44 L196,70 L150,104 Z");
    if (name == "star") {
        std::string d = "M";
        for (int i = 0; i < 10; ++i) {
            // Starts at -90 degrees, which points up because y grows downwards, and steps by 36
            // degrees. Even points lie on radius 84 and odd ones on 36, so the first is 128,44.
            // The pairs after the first need no letter, since SVG reads extra pairs after M as
            // lines.
            const double a = -kPi / 2 + kPi * i / 5;
            const double r = i % 2 == 0 ? 84 : 36;
            d += num(128 + std::cos(a) * r) + "," + num(128 + std::sin(a) * r) + " ";
        }
        return whiteFill(d + "Z");
    }
    if (name == "send") return whiteFill("M56,126 L204,60 L160,200 L124,150 Z") + white("M124,150 L204,60", 10);
    if (name == "news")
        return whiteFill("M54,82 L202,82 L202,178 L54,178 Z") +
               "<path d=\"M60,88 L128,138 L196,88\" fill=\"none\" stroke=\"" + std::string(kInk) +
               "\" stroke-width=\"8\" stroke-linejoin=\"round\"/>\n";
    if (name == "camera")
        return whiteFill("M56,92 L96,92 L110,70 L146,70 L160,92 L200,92 L200,186 L56,186 Z") +
               "<circle cx=\"128\" cy=\"136\" r=\"32\" fill=\"none\" stroke=\"" + std::string(kInk) +
               "\" stroke-width=\"12\"/>\n";
    if (name == "chat") return whiteFill("M60,70 L196,70 Q210,70 210,84 L210,150 Q210,164 196,164 L120,164 L84,196 L90,164 "
                                         "L60,164 Q46,164 46,150 L46,84 Q46,70 60,70 Z");
    return "";
}

// The disc's radius of 126 leaves a margin of 2 units on the 256 canvas.
std::string roundButton(const Art& art, const std::string& fill, const std::string& iconName) {
    return svgDocument(256, 256, art.disc(128, 128, 126, fill) + icon(iconName));
}

}  // namespace assetgen
