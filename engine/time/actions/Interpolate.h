#pragma once
// Straight-line blends for actions: exact at both ends, and channels that saturate instead of wrapping.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Vec2.h"

namespace eng::detail {

inline float interpolate(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }

inline Vec2 interpolate(const Vec2& from, const Vec2& to, float t) {
    return {interpolate(from.x, to.x, t), interpolate(from.y, to.y, t)};
}

// A colour or opacity channel, computed in ints and held within 0..255.
inline uint8_t interpolateChannel(int from, int to, float t) {
    long value = std::lround(from + (to - from) * static_cast<double>(t));
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace eng::detail
