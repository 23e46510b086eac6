/*
 * Checks that a minute count set for testing replaces the system clock until std::nullopt clears
 * it.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "TARVO/frame/TARVO_Clock.h"

namespace {

TEST(Clock, AnswersTheTimeSetForTestingElseWholeMinutesOfTheSystemClock) {
    TARVO_Clock::setNowInMinutesForTesting(1234);
    EXPECT_EQ(TARVO_Clock::nowInMinutes(), 1234);
    TARVO_Clock::setNowInMinutesForTesting(std::nullopt);
    const auto systemMinutes = static_cast<int32_t>(std::time(nullptr) / 60);
    // The two reads can fall on either side of a minute change, hence the tolerance of one.
    EXPECT_NEAR(TARVO_Clock::nowInMinutes(), systemMinutes, 1);
}

}  // namespace
