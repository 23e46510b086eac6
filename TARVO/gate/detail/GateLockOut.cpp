#include "TARVO/gate/detail/GateLockOut.h"

#include "engine/time/Director.h"

namespace tarvo_detail {
namespace {

double now() {
    return eng::Director::getInstance()->getTotalTime();
}

}  // namespace

GateLockOut& GateLockOut::shared() {
    static GateLockOut lockOut;
    return lockOut;
}

void GateLockOut::wrongAnswer() {
    if (++_wrongInARow < kWrongAnswersInARow)
        return;
    _wrongInARow = 0;
    _shutUntil = now() + kShutSeconds;
}

void GateLockOut::rightAnswer() {
    _wrongInARow = 0;
}

bool GateLockOut::isShut() const {
    return now() < _shutUntil;
}

void GateLockOut::forget() {
    _wrongInARow = 0;
    _shutUntil = -1;
}

}  // namespace tarvo_detail
