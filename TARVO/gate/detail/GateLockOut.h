#pragma once
// Wrong answers in a row over every opening of the parental gate: the third shuts the gate for a minute, so
// that guessing through reopenings gets nowhere.
namespace tarvo_detail {

class GateLockOut {
public:
    static constexpr int kWrongAnswersInARow = 3;
    static constexpr double kShutSeconds = 60;

    static GateLockOut& shared();

    // The third wrong answer in a row shuts the gate from now on for kShutSeconds of the app's running time.
    void wrongAnswer();
    // Starts the row again.
    void rightAnswer();
    bool isShut() const;
    // Tests only: no wrong answer, the gate open.
    void forget();

private:
    int _wrongInARow = 0;
    double _shutUntil = -1;
};

}  // namespace tarvo_detail
