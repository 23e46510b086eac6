/*
 * Integer and float draws advance one shared generator, seeded from the system on first use, so
 * their call order affects repeatability.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace eng {

std::mt19937& Random::engine() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::seed(uint32_t value) {
    engine().seed(value);
    std::srand(value);
}

void Random::seedAtRandom() { seed(std::random_device{}()); }

// Requires low <= high; the distribution's behaviour is undefined otherwise.
int Random::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine()); }

float Random::unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine()); }

}  // namespace eng
