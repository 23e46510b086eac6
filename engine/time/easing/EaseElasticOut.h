#pragma once
// Springs into place: it overshoots the end and oscillates back to rest.
#include "engine/time/easing/ActionEase.h"
#include "engine/time/easing/Easing.h"

namespace eng {

class EaseElasticOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseElasticOut* create(ActionInterval* action, float period = easing::kDefaultElasticPeriod);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
