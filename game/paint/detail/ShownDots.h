#pragma once
// The guide dots as shown: a dot whose area already has the dot's colour is hidden with its ring, so a
// finished page shows none. The fill keeps reading the page's own dots picture.
#include <cstddef>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/resources/Image.h"

namespace paint_detail {

class ShownDots {
public:
    // A copy of the dots picture (4 bytes a pixel) and, for each dot point (column, row), its blob.
    ShownDots(const eng::Image& dots, const std::vector<eng::Vec2>& points);

    // Hides each dot whose area has its colour in the picture and shows the others; true when one changed.
    bool update(const eng::Image& picture);
    // Null when the dots picture has no alpha to hide.
    const eng::Image* image() const { return _shown.isEmpty() ? nullptr : &_shown; }

private:
    struct Dot {
        std::size_t point;                // pixel index of the dot point
        std::vector<std::size_t> pixels;  // the dot and its ring
        bool hidden = false;
    };
    eng::Image _shown;
    std::vector<unsigned char> _alpha;   // the dots picture's own alpha
    std::vector<Dot> _dots;
};

}  // namespace paint_detail
