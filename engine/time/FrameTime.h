#pragma once
// Shared rule for comparing summed frame times with durations.

namespace eng {

// Frame times are floats and durations are decimals, so a sum of 1/60 s steps can land a hair
// below a duration it has reached; anything this close counts as reached.
inline constexpr double kFrameTimeTolerance = 1e-5;

// Whether `elapsed` seconds have reached `target` seconds.
inline bool hasReached(double elapsed, double target) { return elapsed + kFrameTimeTolerance >= target; }

}  // namespace eng
