/*
 * Binds the period by value into an easing::elasticOut curve for wrap.
 */
#include "engine/time/easing/EaseElasticOut.h"

namespace eng {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return wrap<EaseElasticOut>(action, [period](float t) { return easing::elasticOut(t, period); });
}

}  // namespace eng
