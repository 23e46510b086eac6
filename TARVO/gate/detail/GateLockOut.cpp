/*
 * Counts wrong answers and, at the limit, starts a lock-out measured on the director's total time.
 * The row and the end time live in members for quick checks, while the key-value store holds what
 * the next launch needs. An end time means nothing on another run's clock, so seconds left are
 * stored instead, and restore() turns them back into an end time. A scheduled callback zeroes the
 * stored seconds when the lock-out ends.
 */
#include "TARVO/gate/detail/GateLockOut.h"

#include <algorithm>

#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/base/NotificationCenter.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Director.h"
#include "engine/time/Scheduler.h"

namespace tarvo_detail {
namespace {

constexpr char kEndTimer[] = "gateLockOutEnd";

double now() {
    return eng::Director::getInstance()->getTotalTime();
}

eng::Scheduler* scheduler() {
    return eng::Director::getInstance()->getScheduler();
}

eng::KeyValueStore& store() {
    return eng::KeyValueStore::shared();
}

void keepSecondsLeft(double seconds) {
    store().setDoubleForKey(GATE_SHUT_SECONDS_LEFT, seconds);
    store().flush();
}

}  // namespace

GateLockOut& GateLockOut::shared() {
    // Never destroyed: the scheduler and the notification centre may still name it at exit.
    static GateLockOut* const lockOut = new GateLockOut();
    return *lockOut;
}

GateLockOut::GateLockOut() {
    eng::NotificationCenter::getInstance()->addObserver(this, eng::selector(&GateLockOut::onEnterBackground),
                                                        NOTIFY_EnterBackground);
}

void GateLockOut::restore() {
    // The clamp keeps a stored count between 0 and 2: a stored 7 becomes 2, and the next wrong
    // answer shuts the gate.
    _wrongInARow = std::clamp(store().getIntegerForKey(GATE_WRONG_IN_A_ROW, 0), 0, kWrongAnswersInARow - 1);
    const double left = store().getDoubleForKey(GATE_SHUT_SECONDS_LEFT, 0);
    // Written as !(left > 0) so that a stored NaN counts as no lock-out.
    if (!(left > 0)) {
        _shutUntil = -1;
        scheduler()->unschedule(kEndTimer, this);
        return;
    }
    shutFor(std::min(left, kShutSeconds));
}

void GateLockOut::wrongAnswer() {
    if (_wrongInARow + 1 < kWrongAnswersInARow) {
        keepRow(_wrongInARow + 1);
        return;
    }
    _wrongInARow = 0;
    // Not flushed here, because keepSecondsLeft() below flushes this value together with the
    // seconds.
    store().setIntegerForKey(GATE_WRONG_IN_A_ROW, 0);
    shutFor(kShutSeconds);
    keepSecondsLeft(kShutSeconds);
}

void GateLockOut::rightAnswer() {
    if (_wrongInARow != 0)
        keepRow(0);
}

bool GateLockOut::isShut() const {
    // The -1 of an open gate lies before every non-negative time, so it needs no case of its own.
    return now() < _shutUntil;
}

void GateLockOut::forget() {
    _wrongInARow = 0;
    _shutUntil = -1;
    scheduler()->unschedule(kEndTimer, this);
    store().setIntegerForKey(GATE_WRONG_IN_A_ROW, 0);
    store().setDoubleForKey(GATE_SHUT_SECONDS_LEFT, 0);
}

// Leaves the stored seconds alone: wrongAnswer() writes them itself, and restore() has just read
// them.
void GateLockOut::shutFor(double seconds) {
    _shutUntil = now() + seconds;
    // At its end the stored lock-out is cleared, so that a later launch finds the gate open.
    scheduler()->schedule([](float) { keepSecondsLeft(0); }, this, static_cast<float>(seconds), 0, 0, false,
                          kEndTimer);
}

void GateLockOut::keepRow(int wrongInARow) {
    _wrongInARow = wrongInARow;
    store().setIntegerForKey(GATE_WRONG_IN_A_ROW, wrongInARow);
    store().flush();
}

void GateLockOut::onEnterBackground(eng::Ref*) {
    if (isShut())
        keepSecondsLeft(_shutUntil - now());
}

}  // namespace tarvo_detail
