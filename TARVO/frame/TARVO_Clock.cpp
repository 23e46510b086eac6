/*
 * Reads the system clock in whole minutes unless a test has set a fixed time.
 */
#include "TARVO/frame/TARVO_Clock.h"

#include <chrono>

namespace {

std::optional<int32_t> minutesForTesting;

}  // namespace

int32_t TARVO_Clock::nowInMinutes() {
    if (minutesForTesting) return *minutesForTesting;
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // 119 seconds give 1 minute; 32 bits of minutes last about 4,000 years.
    return static_cast<int32_t>(seconds.count() / 60);
}

void TARVO_Clock::setNowInMinutesForTesting(std::optional<int32_t> minutes) { minutesForTesting = minutes; }
