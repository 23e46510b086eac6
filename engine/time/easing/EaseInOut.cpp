/*
 * Binds the rate by value into an easing::rateInOut curve for wrap.
 */
#include "engine/time/easing/EaseInOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return wrap<EaseInOut>(action, [rate](float t) { return easing::rateInOut(t, rate); });
}

}  // namespace eng
