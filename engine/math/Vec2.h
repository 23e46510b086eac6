/*
 * Gives points and offsets by-value arithmetic, exact comparison and the usual length and dot
 * product. Only the compound assignments change the vector they are called on.
 */
#pragma once
// A 2D point or vector of floats.
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Nothing checks for a zero divisor, so the caller must rule it out.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { return *this = *this + o; }
    Vec2& operator-=(const Vec2& o) { return *this = *this - o; }
    // Compares floats exactly; values reached by different roundings may differ, so use distance()
    // with a tolerance for those.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Length of the difference: (1, 1) to (4, 5) gives (-3, -4), hence 5.
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Linear interpolation: this at t = 0, other at t = 1.
    constexpr Vec2 lerp(const Vec2& o, float t) const { return {x + (o.x - x) * t, y + (o.y - y) * t}; }
};

}  // namespace eng
