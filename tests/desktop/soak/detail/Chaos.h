#pragma once
// The random part of the monkey: taps, drags with one and two fingers, trips to the background, held
// fingers, inside one area of the window.
#include <random>

#include "tests/desktop/soak/detail/ScriptWriter.h"

namespace testing_support::soak {

// A rectangle in fractions of the window, from its top-left.
struct Area {
    float left, top, right, bottom;
};

class Chaos {
public:
    Chaos(ScriptWriter& out, std::mt19937& random) : _out(out), _random(random) {}

    // About `seconds` of random play in the area; `pauseAllowed` adds trips into the game's pause panel
    // and back (the back key opens it, a second one plays on). Every finger is lifted at the end.
    void play(const Area& area, double seconds, bool pauseAllowed);

    void tap(const Area& area);
    void drag(const Area& area);
    void twoFingerDrag(const Area& area);
    // Away for a while; sometimes (when `mayHold`) with a finger held on the way out, let go after coming back.
    void awayAndBack(const Area& area, bool mayHold = true);

    Point pointIn(const Area& area);
    double between(double low, double high);
    int upTo(int count);  // 0 .. count - 1
    bool chance(double probability);

private:
    ScriptWriter& _out;
    std::mt19937& _random;
};

}  // namespace testing_support::soak
