#pragma once
// The app's "now" in whole minutes since the Unix epoch, the time unit of every persisted time value.
#include <cstdint>
#include <optional>

class TARVO_Clock {
public:
    static constexpr int32_t kMinutesPerDay = 24 * 60;

    // Seconds since the epoch divided by 60, truncated; the time set for testing while one is set.
    static int32_t nowInMinutes();
    // Tests only: makes nowInMinutes() answer minutes; an empty value goes back to the system clock.
    static void setNowInMinutesForTesting(std::optional<int32_t> minutes);
};
