/*
 * Stores a rectangle as origin and size and derives its edges and centre on demand, so changing
 * either field moves them at once. The tests and the union work on those edges. Sizes are not
 * normalised, so they should not be negative.
 */
#pragma once
// An axis-aligned rectangle: origin at its bottom-left corner and a size.
#include <algorithm>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace eng {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    // Edges included.
    constexpr bool containsPoint(const Vec2& p) const {
        // With a negative width or height the maximum lies below the minimum and no point passes.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        // Negates the four ways of lying wholly apart; rectangles that merely share an edge or
        // corner therefore intersect.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    // Smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const {
        // An empty rectangle still counts as a point: joining a default Rect with (5, 1, 1, 4)
        // gives (0, 0, 6, 5).
        float minX = std::min(getMinX(), o.getMinX());
        float minY = std::min(getMinY(), o.getMinY());
        float maxX = std::max(getMaxX(), o.getMaxX());
        float maxY = std::max(getMaxY(), o.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

}  // namespace eng
