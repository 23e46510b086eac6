#pragma once
// Small flat symbols (paw, leaf, star, heart, crown) for card backs, badges and panels.
#include <string>

namespace assetgen {

// The symbol called kind ("paw", "leaf", "star", "heart", "crown") centred on (cx, cy), about 2 r across.
std::string emblem(const std::string& kind, double cx, double cy, double r, const std::string& fill,
                   const std::string& stroke = "none", double strokeWidth = 0);

}  // namespace assetgen
