/*
 * Binds the period by value into an easing::elasticInOut curve for wrap.
 */
#include "engine/time/easing/EaseElasticInOut.h"

namespace eng {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return wrap<EaseElasticInOut>(action, [period](float t) { return easing::elasticInOut(t, period); });
}

}  // namespace eng
