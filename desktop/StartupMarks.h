#pragma once
// Start-up as seen from outside: with PEBBLETON_STARTUP_MARKS set in the environment, the host prints one line
// when the first frame is shown and one when the main menu first takes touches, each with the seconds of the
// monotonic clock (CLOCK_MONOTONIC), so a benchmark can time them against its own start of the process.
namespace desktop {

class StartupMarks {
public:
    StartupMarks();
    // Call after each frame, saying whether it was shown; prints what has just become true, once each.
    void frameEnded(bool shown);

private:
    bool _firstFramePending;
    bool _menuReadyPending;
};

}  // namespace desktop
