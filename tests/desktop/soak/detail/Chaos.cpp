/*
 * Turns random draws into script commands; nothing is touched here, as each gesture is only
 * appended to the ScriptWriter. The generator is shared by reference with its owner, so adding,
 * removing or moving a draw changes everything drawn after it. play() picks one gesture after
 * another and reads the writer's clock to know when its time is up. A gesture lifts the fingers it
 * put down before it returns, which lets them follow each other in any order.
 */
#include "tests/desktop/soak/detail/Chaos.h"

namespace testing_support::soak {

double Chaos::between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

// This distribution includes both ends, hence count - 1; count must be at least 1.
int Chaos::upTo(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

bool Chaos::chance(double probability) { return between(0, 1) < probability; }

Point Chaos::pointIn(const Area& area) {
    return _out.fraction(static_cast<float>(between(area.left, area.right)),
                         static_cast<float>(between(area.top, area.bottom)));
}

void Chaos::play(const Area& area, double seconds, bool pauseAllowed) {
    // The clock is checked only between gestures, so the last one may run past the end.
    const double end = _out.seconds() + seconds;
    while (_out.seconds() < end) {
        // Ten equal draws set the weights: three in ten are taps, two are drags, two are plain
        // waits, and the others have one each.
        switch (upTo(10)) {
            case 0:
            case 1:
            case 2:
                tap(area);
                break;
            case 3:
            case 4:
                drag(area);
                break;
            case 5:
                twoFingerDrag(area);
                break;
            case 6:
                awayAndBack(area);
                break;
            case 7:
                if (pauseAllowed) {
                    _out.keyBack();
                    _out.wait(between(1.2, 2));
                    _out.keyBack();
                }
                // Written even when pausing is not allowed, so this draw still moves time on.
                _out.wait(1);
                break;
            default:
                _out.wait(between(0.1, 1.5));
                break;
        }
    }
}

void Chaos::tap(const Area& area) {
    _out.tap(pointIn(area));
    _out.wait(between(0.05, 0.6));
}

void Chaos::drag(const Area& area) {
    Point from = pointIn(area);
    Point to = pointIn(area);
    _out.down(1, from);
    // Two to seven moves. From x = 100 to 200 in four steps the finger passes 125, 150 and 175,
    // and the last step lands on the end point, where it is then lifted.
    const int steps = 2 + upTo(6);
    for (int step = 1; step <= steps; ++step) {
        _out.wait(0.03);
        _out.move(1, {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    }
    if (chance(0.5)) _out.wait(0.3);  // held still, or flung
    _out.up(1, to);
    _out.wait(between(0.1, 0.6));
}

void Chaos::twoFingerDrag(const Area& area) {
    Point a = pointIn(area), b = pointIn(area);
    Point aEnd = pointIn(area), bEnd = pointIn(area);
    // Both fingers are down before either moves, and ids 1 and 2 keep their paths apart.
    _out.down(1, a);
    _out.down(2, b);
    const int steps = 3 + upTo(5);
    for (int step = 1; step <= steps; ++step) {
        _out.wait(0.04);
        _out.move(1, {a.x + (aEnd.x - a.x) * step / steps, a.y + (aEnd.y - a.y) * step / steps});
        _out.move(2, {b.x + (bEnd.x - b.x) * step / steps, b.y + (bEnd.y - b.y) * step / steps});
    }
    // Either finger may leave first.
    if (chance(0.5)) {
        _out.up(1, aEnd);
        _out.wait(0.05);
        _out.up(2, bEnd);
    } else {
        _out.up(2, bEnd);
        _out.wait(0.05);
        _out.up(1, aEnd);
    }
    _out.wait(between(0.1, 0.6));
}

void Chaos::awayAndBack(const Area& area, bool mayHold) {
    // Decided once, so the finger is lifted below exactly when it was put down here. Without
    // mayHold no number is drawn for it.
    const bool held = mayHold && chance(0.4);
    Point at = pointIn(area);
    if (held) {
        _out.down(1, at);
        _out.wait(0.1);
    }
    _out.background();
    _out.wait(between(0.2, 4));
    _out.foreground();
    _out.wait(0.3);
    if (held) _out.up(1, at);
    _out.wait(0.5);
}

}  // namespace testing_support::soak
