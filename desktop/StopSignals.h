#pragma once
// SIGINT and SIGTERM ask the program to stop: the frame loop sees the request and the run ends as a closed
// window does, settings written; the process then ends by the same signal, as a stopped program should.
namespace desktop {

// Catches both signals; one the program was started with ignored (as a background job is) stays ignored.
// A second one while the program shuts down ends it at once. The first wakes a frame loop that sleeps.
void catchStopSignals();
// The stop signal received, or 0.
int receivedStopSignal();
// Ends the process by the stop signal received; returns when none came.
void endByReceivedStopSignal();

}  // namespace desktop
