#pragma once
// The one source of random draws, so that a seed makes a whole run repeatable.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static std::mt19937& engine();
    static void seed(uint32_t value);
    // A whole number from low to high, both included.
    static int between(int low, int high);
    // A number in [0, 1).
    static float unit();
};

}  // namespace eng
