#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace eng {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Clockwise rotation by the angle in degrees, as nodes rotate.
    static AffineTransform rotationClockwise(float degrees);
    // Shear: x' = x + tan(skewX)*y, y' = y + tan(skewY)*x, angles in degrees.
    static AffineTransform skewing(float skewXDegrees, float skewYDegrees);

    // this applied after other: (this * other)(p) = this(other(p)).
    AffineTransform operator*(const AffineTransform& other) const;
    AffineTransform inverse() const;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
};

}  // namespace eng
