/*
 * Builds, combines, inverts and applies 2D transforms, returning new values and leaving the
 * operands alone. The braced results list a, b, c, d, tx, ty in that order, so the four linear
 * terms go column by column.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathConstants.h"

namespace eng {

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

// At 90 degrees this gives about {0, -1, 1, 0, 0, 0}, which takes (1, 0) to (0, -1): clockwise
// with y up.
AffineTransform AffineTransform::rotationClockwise(float degrees) {
    float radians = degrees * kRadiansPerDegree;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {cosine, -sine, sine, cosine, 0, 0};
}

AffineTransform AffineTransform::skewing(float skewXDegrees, float skewYDegrees) {
    return {1, std::tan(skewYDegrees * kRadiansPerDegree), std::tan(skewXDegrees * kRadiansPerDegree), 1, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    // The left transform also acts on the right one's offset: scaling(2, 2) * translation(3, 0)
    // has tx = 6, the reverse order 3.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    float determinant = a * d - b * c;
    // A transform that flattens the plane, such as scaling(0, 1), has no inverse; the all-zero
    // result sends each finite point to the origin.
    if (determinant == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    float inv = 1.0f / determinant;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since rotation or skew can make any of them the extreme one.
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
