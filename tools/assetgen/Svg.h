#pragma once
// Small helpers that write SVG text.
#include <string>

namespace assetgen {

// Formats numbers without trailing zeros ("12.5", "3").
std::string num(double value);

// "<svg ...>" with a viewBox of width x height user units.
std::string svgOpen(double width, double height);
inline std::string svgClose() { return "</svg>\n"; }

// A whole document: svgOpen + body + svgClose.
std::string svgDocument(double width, double height, const std::string& body);

// Text in the art's rounded font, centred on (x, y) baseline-middle, with an outline for contrast.
std::string label(const std::string& text, double x, double y, double size, const std::string& fill,
                  const std::string& outline, const std::string& fontFamily);

// Escapes &, <, > and quotes for use inside SVG text and attributes.
std::string xmlEscape(const std::string& text);

}  // namespace assetgen
