#pragma once
// Wrong answers in a row over every opening of the parental gate: the third shuts the gate for a minute, so
// that guessing through reopenings gets nowhere. The row and the running time left of a lock-out are kept
// with the settings, so that a relaunch gets round neither.
#include "engine/base/Ref.h"

namespace tarvo_detail {

class GateLockOut : public eng::Ref {
public:
    static constexpr int kWrongAnswersInARow = 3;
    static constexpr double kShutSeconds = 60;

    static GateLockOut& shared();

    // At launch: the row and the lock-out of the last run come back from the settings. A lock-out goes on
    // for the running time it had left, never more than kShutSeconds whatever was stored.
    void restore();
    // The third wrong answer in a row shuts the gate from now on for kShutSeconds of the app's running time.
    void wrongAnswer();
    // Starts the row again.
    void rightAnswer();
    bool isShut() const;
    // Tests only: no wrong answer, the gate open.
    void forget();

private:
    GateLockOut();
    void shutFor(double seconds);
    void keepRow(int wrongInARow);
    // Going to the background, where the process may be ended: the stored time left is brought up to date.
    void onEnterBackground(eng::Ref* sender);

    int _wrongInARow = 0;
    double _shutUntil = -1;
};

}  // namespace tarvo_detail
