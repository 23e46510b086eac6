/*
 * Binds the period by value into an easing::elasticIn curve for wrap.
 */
#include "engine/time/easing/EaseElasticIn.h"

namespace eng {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return wrap<EaseElasticIn>(action, [period](float t) { return easing::elasticIn(t, period); });
}

}  // namespace eng
