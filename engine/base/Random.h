#pragma once
// The one source of random draws, so that a seed makes a whole run repeatable. Seeding also seeds the C
// library's generator, which the parental gate draws its sums from.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static std::mt19937& engine();
    static void seed(uint32_t value);
    // Seeds both generators from the system's random source, so that no two launches draw alike.
    static void seedAtRandom();
    // A whole number from low to high, both included.
    static int between(int low, int high);
    // A number in [0, 1).
    static float unit();
};

}  // namespace eng
