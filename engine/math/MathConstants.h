#pragma once
// The circle constant, once for the whole engine, and the factor that turns the scene graph's degrees into radians.

namespace eng {

constexpr double kPi = 3.14159265358979323846;
constexpr float kRadiansPerDegree = static_cast<float>(kPi) / 180.0f;

}  // namespace eng
