#pragma once
// The end-to-end runs: a script of tests/e2e played by the real program on one screen shape, and probes of
// the screenshots it took.
#include <string>
#include <tuple>

#include "engine/math/Color4B.h"

namespace testing_support {

struct Shape {
    int width;
    int height;
    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
    // The 4:3 class, ratio below 1.45.
    bool isSquare() const { return width * 100 < height * 145; }
};

inline constexpr Shape kShapes[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2160, 1080}};

// Runs tests/e2e/SCRIPTNAME.txt on the shape and leaves its screenshots and data folder ("data") in the
// returned folder.
std::string runE2e(const std::string& scriptName, const Shape& shape);

// The pixel of a screenshot at window fractions from the top-left.
eng::Color4B pixel(const std::string& folder, const std::string& screenshot, float fx, float fy);

inline auto key(const eng::Color4B& c) {
    return std::make_tuple(c.r, c.g, c.b);
}

// The contrast ratio of two colours as readers of text see it: 1 (the same) to 21 (black on white).
float contrastRatio(const eng::Color4B& a, const eng::Color4B& b);

// Whether two screenshots differ anywhere on a grid over the window fractions (x0, y0)-(x1, y1).
bool differIn(const std::string& folder, const std::string& a, const std::string& b, float x0, float y0,
              float x1, float y1);

// The shots of tests/e2e/menu_tour.txt from "main" on: each menu page slides in, every game opens behind the
// curtain and its way back leads home.
void expectMenuTourScreens(const std::string& folder, const Shape& shape);

}  // namespace testing_support
