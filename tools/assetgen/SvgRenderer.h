#pragma once
// Renders SVG text into a picture of a given size with librsvg and cairo.
#include <string>

#include "tools/assetgen/Picture.h"

namespace assetgen {

// Renders svg scaled to width x height; false and a message when the SVG does not parse.
bool renderSvg(const std::string& svg, int width, int height, Picture& out, std::string& error);

}  // namespace assetgen
