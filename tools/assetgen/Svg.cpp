/*
 * Builds SVG as plain strings, passing numbers through num so that equal values give equal text.
 */
#include "tools/assetgen/Svg.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

std::string num(double value) {
    char text[32];
    // Two decimals, then trimmed: 12.50 becomes "12.5" and 3.00 becomes "3". The point stops the
    // trimming, so 100.00 keeps its own zeros. A tiny negative such as -0.001 ends as "-0", which
    // is turned into "0".
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100.0) / 100.0);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string svgOpen(double width, double height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) + "\" height=\"" + num(height) +
           "\" viewBox=\"0 0 " + num(width) + " " + num(height) + "\">\n";
}

std::string svgDocument(double width, double height, const std::string& body) {
    return svgOpen(width, height) + body + svgClose();
}

std::string label(const std::string& text, double x, double y, double size, const std::string& fill,
                  const std::string& outline, const std::string& fontFamily) {
    // The baseline sits 0.36 of the size below the centre: librsvg does not honour dominant-baseline.
    const std::string common = "x=\"" + num(x) + "\" y=\"" + num(y + size * 0.36) + "\" font-family=\"" + fontFamily +
                               "\" font-weight=\"bold\" font-size=\"" + num(size) + "\" text-anchor=\"middle\"";
    const std::string escaped = xmlEscape(text);
    // The text is written twice: a thick stroked copy below, then the plain fill above it, so the
    // stroke does not eat into the letters. A stroke is centred on the glyph edge; at size 50 it
    // is 11 wide and 5.5 of it shows outside.
    return "<text " + common + " fill=\"" + outline + "\" stroke=\"" + outline + "\" stroke-width=\"" +
           num(size * 0.22) + "\" stroke-linejoin=\"round\">" + escaped + "</text>\n<text " + common +
           " fill=\"" + fill + "\">" + escaped + "</text>\n";
}

std::string xmlEscape(const std::string& text) {
    std::string out;
    // Each input character is looked at once, so inserted ampersands stay intact, but text escaped
    // already would be escaped again.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace assetgen
