/*
 * Checks that the engine's seed also governs the C library's rand(), and that random seeding
 * changes both sequences. Each comparison takes eight draws, which makes a chance match very
 * unlikely.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// What the parental gate draws: the C library's generator.
std::vector<int> cLibraryDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(std::rand());
    return draws;
}

std::vector<int> engineDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(eng::Random::between(0, 1 << 30));
    return draws;
}

TEST(Random, ASeedRepeatsBothGenerators) {
    eng::Random::seed(7);
    std::vector<int> first = cLibraryDraws(), firstEngine = engineDraws();
    // Reseeding must rewind both generators. The draws are repeated in the same order, the C
    // library's first, as in the first round.
    eng::Random::seed(7);
    EXPECT_EQ(cLibraryDraws(), first);
    EXPECT_EQ(engineDraws(), firstEngine);
    eng::Random::seed(8);
    EXPECT_NE(cLibraryDraws(), first);
}

TEST(Random, SeedingAtRandomDrawsAnewEachTime) {
    eng::Random::seedAtRandom();
    std::vector<int> first = cLibraryDraws(), firstEngine = engineDraws();
    eng::Random::seedAtRandom();
    EXPECT_NE(cLibraryDraws(), first);
    EXPECT_NE(engineDraws(), firstEngine);
}

}  // namespace
