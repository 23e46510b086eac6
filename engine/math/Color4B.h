/*
 * Holds a colour with alpha as four bytes that start at 0, whereas a default Color3B is white.
 */
#pragma once
// An RGBA colour of unsigned bytes.
#include <cstdint>

#include "engine/math/Color3B.h"

namespace eng {

struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Copies the three channels as they are; alpha is not multiplied into them.
    constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

}  // namespace eng
