/*
 * Draws the four menu icons as SVG fragments, picked by name in gameIcon(). The drawing functions
 * paint from back to front by joining strings, then pass the result to inked(), whose group lends
 * its thick outline to shapes that set no stroke of their own. Details meant to stay without an
 * outline say so with a stroke of none. Palette colours come from Art by name, while white is
 * written in place.
 */
#include "tools/assetgen/pictures/GameIcons.h"

#include <utility>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Pen.h"

namespace assetgen {

namespace {

// Every shape of an icon in one outline.
std::string inked(const std::string& shapes) {
    return std::string("<g stroke=\"") + kInk +
           "\" stroke-width=\"8\" stroke-linejoin=\"round\" stroke-linecap=\"round\">" + shapes + "</g>\n";
}

std::string heart(double cx, double cy, double s, const std::string& fill) {
    // The scale also magnifies the stroke, so the width is divided by s first: at s = 2 it is
    // written as 4 and shows as 8, matching the group's outline. s must not be zero.
    return "<path transform=\"translate(" + num(cx) + " " + num(cy) + ") scale(" + num(s) +
           ")\" d=\"M0,14 C-30,-8 -22,-34 0,-20 C22,-34 30,-8 0,14 Z\" fill=\"" + fill +
           "\" stroke-width=\"" + num(8 / s) + "\"/>";
}

// One card face down with its dotted back, one turned over showing a heart: a pair about to be found.
std::string memory(const Art& art) {
    std::string back =
        "<g transform=\"rotate(-14 90 132)\"><rect x=\"30\" y=\"44\" width=\"120\" height=\"170\" rx=\"18\" "
        "fill=\"" +
        art.c("blue") + "\"/>";
    // Two columns at x = 66 and 114, three rows at y = 84, 130 and 176. The dots go in before the
    // group is closed, so they tilt with the card.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            back += "<circle cx=\"" + num(66 + column * 48) + "\" cy=\"" + num(84 + row * 46) +
                    "\" r=\"12\" fill=\"#fff\" stroke=\"none\"/>";
    back += "</g>";
    const std::string front =
        "<g transform=\"rotate(12 166 132)\"><rect x=\"106\" y=\"44\" width=\"120\" height=\"170\" "
        "rx=\"18\" fill=\"#fff\"/>" +
        heart(166, 134, 2.0, art.c("red")) + "</g>";
    return inked(back + front);
}

// A palette with four paints and a brush dipped in red.
std::string paint(const Art& art) {
    std::string palette =
        "<path d=\"M128,40 C200,40 244,86 238,140 C232,190 190,214 150,206 C124,200 132,176 112,170 "
        "C90,164 70,204 42,178 C14,152 22,40 128,40 Z\" fill=\"" +
        art.c("cream") + "\"/>";
    const std::pair<double, double> dabs[4] = {{72, 96}, {122, 76}, {176, 90}, {200, 142}};
    const char* colours[4] = {"red", "yellow", "sky", "grass"};
    // dabs and colours are matched by index, so both arrays need the same length and order as the
    // loop bound.
    for (int i = 0; i < 4; ++i)
        palette += "<circle cx=\"" + num(dabs[i].first) + "\" cy=\"" + num(dabs[i].second) +
                   "\" r=\"20\" fill=\"" + art.c(colours[i]) + "\"/>";
    // The brush is drawn upright around x = 150 and then turned as a group about (150, 150), so
    // handle, ferrule and bristles stay lined up if the angle changes.
    const std::string brush =
        "<g transform=\"rotate(38 150 150)\"><rect x=\"138\" y=\"120\" width=\"24\" height=\"118\" "
        "rx=\"10\" fill=\"" +
        art.c("orange") +
        "\"/><rect x=\"134\" y=\"100\" width=\"32\" "
        "height=\"26\" rx=\"4\" fill=\"#d9d9d9\"/><path d=\"M134,102 C134,70 150,52 150,40 "
        "C150,52 166,70 166,102 Z\" fill=\"" +
        art.c("red") + "\"/></g>";
    return inked(palette + brush);
}

std::string flower(double cx, double cy, double r, const std::string& petals, const std::string& middle,
                   const std::string& extra) {
    std::string out;
    // Unit offsets 72 degrees apart, starting at the top. The middle is added after the petals so
    // that it covers their inner overlaps, and extra goes on the middle as well as the petals.
    const std::pair<double, double> around[5] = {
        {0, -1}, {0.95, -0.31}, {0.59, 0.81}, {-0.59, 0.81}, {-0.95, -0.31}};
    for (const auto& [x, y] : around)
        out += "<circle cx=\"" + num(cx + x * r) + "\" cy=\"" + num(cy + y * r) + "\" r=\"" + num(r * 0.72) +
               "\" fill=\"" + petals + "\" " + extra + "/>";
    return out + "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r * 0.62) + "\" fill=\"" +
           middle + "\" " + extra + "/>";
}

// A flower sticker in a white rim sliding onto the shadow of its shape, where it belongs.
std::string stickers(const Art& art) {
    // The opacity sits on the group, so overlapping petals blend as one flat shape instead of
    // showing darker where they cross.
    const std::string shadow =
        "<g opacity=\"0.3\">" + flower(166, 164, 46, kInk, kInk, "stroke=\"none\"") + "</g>";
    const std::string trail = "<path d=\"M40,222 Q56,176 74,150\" fill=\"none\" stroke-dasharray=\"2 16\"/>";
    // Three flowers at the same spot make the border: the first stroke reaches 17 beyond the
    // petals in ink, the second covers the inner 10 in white, and 7 of ink remain outside. The
    // coloured flower comes last, without a stroke, so this order must hold.
    const std::string rim =
        "<g transform=\"rotate(-12 104 104)\">" +
        flower(104, 104, 50, "#ffffff", "#ffffff", "stroke-width=\"34\"") +
        flower(104, 104, 50, "#ffffff", "#ffffff", "stroke=\"#ffffff\" stroke-width=\"20\"") +
        flower(104, 104, 50, art.c("pink"), art.c("yellow"), "stroke=\"none\"") +
        "<circle cx=\"90\" cy=\"100\" r=\"6\" fill=\"" + kInk +
        "\" stroke=\"none\"/>"
        "<circle cx=\"118\" cy=\"100\" r=\"6\" fill=\"" +
        kInk +
        "\" stroke=\"none\"/>"
        "<path d=\"M92,116 Q104,126 116,116\" fill=\"none\" stroke-width=\"6\"/></g>";
    return shadow + inked(trail + rim);
}

// Five bars in the colours of their notes on two rails, a mallet and a note rising from it.
std::string music(const Art& art) {
    std::string bars = "<path d=\"M30,120 L226,150 M30,226 L226,196\" fill=\"none\" stroke-width=\"12\"/>";
    const char* colours[5] = {"red", "orange", "yellow", "grass", "sky"};
    for (int i = 0; i < 5; ++i) {
        // The bars shorten towards the right by 8 at both ends: the first runs from 106 to 240
        // (134 high), the fifth from 138 to 208 (70 high). A step of 40 with a width of 32 leaves
        // gaps of 8.
        const double x = 34 + i * 40, top = 106 + i * 8, bottom = 240 - i * 8;
        bars += "<rect x=\"" + num(x) + "\" y=\"" + num(top) + "\" width=\"32\" height=\"" +
                num(bottom - top) + "\" rx=\"8\" fill=\"" + art.c(colours[i]) + "\"/><circle cx=\"" +
                num(x + 16) + "\" cy=\"" + num(top + 14) + "\" r=\"4\" fill=\"#fff\" stroke=\"none\"/>";
    }
    const std::string mallet =
        "<path d=\"M214,96 L150,30\" fill=\"none\" stroke-width=\"10\"/><circle cx=\"214\" cy=\"96\" "
        "r=\"16\" fill=\"" +
        art.c("purple") + "\"/>";
    const std::string note =
        "<path d=\"M80,84 L80,24 L120,14 L120,70\" fill=\"none\" stroke-width=\"10\"/>"
        "<ellipse cx=\"68\" cy=\"86\" rx=\"16\" ry=\"12\" fill=\"" +
        std::string(kInk) + "\"/><ellipse cx=\"108\" cy=\"72\" rx=\"16\" ry=\"12\" fill=\"" + kInk + "\"/>";
    return inked(bars + mallet + note);
}

}  // namespace

std::string gameIcon(const Art& art, const std::string& game) {
    if (game == "memory")
        return memory(art);
    if (game == "paint")
        return paint(art);
    if (game == "stickers")
        return stickers(art);
    // Any other name, not just "music", ends up here.
    return music(art);
}

}  // namespace assetgen
