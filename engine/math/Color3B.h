/*
 * Holds a colour as three bytes that start at 255, so a default-built value equals kWhite.
 */
#pragma once
// An RGB colour of unsigned bytes.
#include <cstdint>

namespace eng {

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, because Color3B is still incomplete inside its own body; the definitions
    // follow the struct.
    static const Color3B kWhite;
    static const Color3B kBlack;
};

inline constexpr Color3B Color3B::kWhite{255, 255, 255};
inline constexpr Color3B Color3B::kBlack{0, 0, 0};

}  // namespace eng
