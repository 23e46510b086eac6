#pragma once
// Pieces of savannah scenery shared by the game backgrounds and the sticker landscapes.
#include <string>

namespace assetgen {

// A vertical gradient filling w x h; id names the gradient.
std::string skyGradient(const std::string& id, double w, double h, const std::string& top, const std::string& bottom);
// A rolling hill band across the width w, its crest around y, filled down to bottom.
std::string hill(double w, double bottom, double y, double amplitude, int waves, double phase, const std::string& fill,
                 const std::string& stroke = "none");
// A soft white cloud of size s centred on (cx, cy).
std::string cloud(double cx, double cy, double s, double opacity = 0.9);
// A row of pointed grass blades along y, each about height tall, from x0 to x1.
std::string grassTufts(double x0, double x1, double y, double height, const std::string& colour,
                       const std::string& second, int seed);
// A soft rounded rock.
std::string rock(double cx, double bottom, double w, double h, const std::string& fill);

}  // namespace assetgen
