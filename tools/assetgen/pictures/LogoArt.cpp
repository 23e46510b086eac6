/*
 * Builds the SVG cells of the logo: sun, rays, pebble, eyes, sparkle and one cell per letter. Each
 * builder composes its markup from back to front and hands it to part(), which wraps it in a
 * document of the cell's size and adds the anchor that the skeleton puts on a bone. The figures
 * get their outline from inked(), a group whose stroke the shapes inherit, while letters carry a
 * much wider stroke of their own. Sizes and anchors have to agree between cells, since the
 * animation lays them over each other.
 */
#include "tools/assetgen/pictures/LogoArt.h"

#include <array>

#include "tools/assetgen/Svg.h"
#include "tools/assetgen/pictures/Pen.h"

namespace assetgen {

namespace {

constexpr double kLine = 12;                 // outline width of the sun, the pebble and the sparkles
constexpr double kLetterOutline = 38;        // stroke behind each letter: 19 units of ink around it
constexpr const char* kLetterFont = "Comfortaa";
constexpr double kLetterFontSize = 270;

std::string inked(const std::string& body, double width = kLine) {
    return "<g stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n" + body + "</g>\n";
}

LogoPart part(const std::string& name, int width, int height, Point anchor, const std::string& body) {
    return {name, svgDocument(width, height, body), width, height, anchor};
}

LogoPart sunDisc(const Art& art) {
    const Pen pen(kLine, "sun");
    return part("sun", 420, 420, {210, 210},
                inked(pen.circle(210, 210, 194, art.c("yellow"))) +
                    pen.flat(pen.circle(210, 210, 150, "#ffe27a") +
                             "<path d=\"M92,150 A130,130 0 0 1 160,86\" fill=\"none\" stroke=\"#fff\" stroke-width=\"22\" "
                             "stroke-linecap=\"round\" stroke-opacity=\"0.7\"/>\n"));
}

// The sun's ring of rays, turned by its own bone.
LogoPart sunRays(const Art& art) {
    // Twelve rays at steps of 30 degrees around (360, 360), long orange ones alternating with
    // shorter ones: the tips at y 24 and 62 lie 336 and 298 from the centre. The base corners are
    // 186 from it, inside the disc's radius of 194, so the feet of the rays disappear behind the
    // sun.
    std::string rays;
    for (int i = 0; i < 12; ++i) {
        const double tip = i % 2 == 0 ? 24 : 62;
        rays += "<path d=\"M314,180 L360," + num(tip) + " L406,180 Z\" fill=\"" +
                (i % 2 == 0 ? art.c("orange") : std::string("#ffb347")) + "\" transform=\"rotate(" + num(i * 30) +
                " 360 360)\"/>\n";
    }
    return part("sun_rays", 720, 720, {360, 360}, inked(rays));
}

// The pebble's body, face and sprout without the eyes; anchored at the body's centre.
LogoPart pebbleBody(const Art& art) {
    // The outline runs from y 96 to 376, so its middle is 236, the anchor used below.
    // kPebbleFootBelowCentre is the 140 from there to the lowest point; a change to the outline's
    // bottom has to be carried over to it.
    const Pen pen(kLine, "pebble");
    const std::string outline = "M34,238 C34,142 112,96 210,96 C316,96 386,150 386,242 C386,332 312,376 210,376 "
                                "C104,376 34,326 34,238 Z";
    std::string speckles;
    for (const auto& [x, y, r] : {std::array<double, 3>{96, 196, 8}, {118, 320, 6}, {318, 176, 7}, {338, 300, 9},
                                  {276, 132, 5}, {80, 262, 5}})
        speckles += pen.circle(x, y, r, "#8597c2");
    const std::string sprout = pen.tube("M212,112 Q202,80 214,50", 12, art.c("leaf")) +
                               pen.ellipse(180, 50, 36, 18, art.c("grass"), -28) +
                               pen.ellipse(250, 38, 40, 19, art.c("grass"), 18);
    // The shading is clipped to the outline but still covers the inner half of its stroke, so the
    // outline is stroked once more on top, without a fill.
    const std::string body =
        pen.path(outline, "#a4b6dc") +
        pen.clipped("shade", "<path d=\"" + outline + "\"/>",
                    pen.flat(pen.ellipse(210, 390, 210, 86, "#8ea2cf") + speckles +
                             "<ellipse cx=\"140\" cy=\"150\" rx=\"62\" ry=\"26\" fill=\"#fff\" fill-opacity=\"0.55\" "
                             "transform=\"rotate(-22 140 150)\"/>\n")) +
        "<path d=\"" + outline + "\" fill=\"none\"/>\n";
    const std::string mouth = "M158,266 Q211,346 264,266 Q211,288 158,266 Z";
    const std::string face =
        pen.cheek(124, 268, 24) + pen.cheek(298, 268, 24) + pen.path(mouth, "#7a2e2e") +
        pen.clipped("mouth", "<path d=\"" + mouth + "\"/>", pen.flat(pen.ellipse(211, 322, 30, 18, "#ff8a9a")));
    return part("pebble", 420, 420, {210, 236}, inked(sprout + body + face));
}

// Open round eyes, or the happy closed ones; anchored so that they sit on the body's centre.
LogoPart pebbleEyes(bool happy) {
    // Both variants share cell size and anchor, so that swapping them moves nothing. With (119,
    // 76) laid on the body's (210, 236), the eye centres 69 and 171 come to x 160 and 262 in the
    // pebble's cell, evenly to both sides of the mouth's middle at 211.
    const Pen pen(kLine, "eyes");
    std::string eyes;
    for (double x : {69.0, 171.0}) {
        eyes += happy ? pen.stroke("M" + num(x - 24) + ",66 Q" + num(x) + ",26 " + num(x + 24) + ",66", 1.1)
                      : pen.flat("<ellipse cx=\"" + num(x) + "\" cy=\"55\" rx=\"21\" ry=\"28\" fill=\"" + kInk + "\"/>" +
                                 "<circle cx=\"" + num(x - 7) + "\" cy=\"44\" r=\"8\" fill=\"#fff\"/>" +
                                 "<circle cx=\"" + num(x + 8) + "\" cy=\"66\" r=\"4\" fill=\"#fff\"/>");
    }
    return part(happy ? "eyes_happy" : "eyes", 240, 110, {119, 76}, inked(eyes));
}

// A letter in the rounded font, glossy, outlined and with a drop shadow; anchored on the baseline in the
// middle of its cell.
LogoPart letter(const std::string& name, char glyph, const std::string& colour) {
    const double width = 300, height = 330, baseline = 262;
    const std::string text = "<text x=\"150\" y=\"" + num(baseline) + "\" font-family=\"" + kLetterFont +
                             "\" font-weight=\"bold\" font-size=\"" + num(kLetterFontSize) +
                             "\" text-anchor=\"middle\">" + xmlEscape(std::string(1, glyph)) + "</text>";
    const std::string outline = "fill=\"" + std::string(kInk) + "\" stroke=\"" + kInk + "\" stroke-width=\"" +
                                num(kLetterOutline) + "\" stroke-linejoin=\"round\"";
    // The glyph is painted three times: dark and 12 lower as the shadow, dark in place as the
    // outline, then in colour, which hides the inner half of the stroke. The shine, clipped to the
    // glyph, fades from 60 % white at y 52 to nothing at y 192. The ids can be the same for every
    // letter because each is a document of its own.
    const std::string body =
        "<defs><clipPath id=\"glyph\">" + text + "</clipPath>"
        "<linearGradient id=\"shine\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + num(baseline - 210) +
        "\" x2=\"0\" y2=\"" + num(baseline - 70) + "\"><stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0.6\"/>"
        "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></linearGradient></defs>\n"
        "<g transform=\"translate(0 12)\" " + outline + ">" + text + "</g>\n<g " + outline + ">" + text + "</g>\n" +
        "<g fill=\"" + colour + "\">" + text + "</g>\n<g clip-path=\"url(#glyph)\"><rect width=\"" + num(width) +
        "\" height=\"" + num(baseline - 70) + "\" fill=\"url(#shine)\"/></g>\n";
    return part(name, static_cast<int>(width), static_cast<int>(height), {150, baseline}, body);
}

LogoPart sparkle(const Art& art) {
    const Pen pen(kLine, "sparkle");
    return part("sparkle", 170, 170, {85, 85},
                inked(pen.path("M85,10 Q96,74 160,85 Q96,96 85,160 Q74,96 10,85 Q74,74 85,10 Z", art.c("yellow")), 9) +
                    pen.flat(pen.circle(80, 80, 9, "#fff")));
}

}  // namespace

std::vector<LogoPart> logoFigures(const Art& art) {
    return {sunRays(art), sunDisc(art), pebbleBody(art), pebbleEyes(false), pebbleEyes(true), sparkle(art)};
}

std::vector<LogoPart> logoLetters(const Art& art) {
    const std::string word = "Pebbleton";
    const char* colours[] = {"red", "orange", "yellow", "grass", "teal", "sky", "blue", "purple", "pink"};
    std::vector<LogoPart> letters;
    // Parts are named by position, not by glyph: the word repeats some letters, and the atlas
    // regions are later matched by name.
    for (std::size_t i = 0; i < word.size(); ++i)
        letters.push_back(letter("letter_" + std::to_string(i), word[i], art.c(colours[i % 9])));
    return letters;
}

}  // namespace assetgen
