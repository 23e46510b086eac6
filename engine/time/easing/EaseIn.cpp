/*
 * Binds the rate by value into an easing::rateIn curve for wrap.
 */
#include "engine/time/easing/EaseIn.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return wrap<EaseIn>(action, [rate](float t) { return easing::rateIn(t, rate); });
}

}  // namespace eng
