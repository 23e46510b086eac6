/*
 * Binds the rate by value into an easing::rateOut curve for wrap.
 */
#include "engine/time/easing/EaseOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return wrap<EaseOut>(action, [rate](float t) { return easing::rateOut(t, rate); });
}

}  // namespace eng
