#pragma once
// Springs into motion: growing oscillations before it leaves the start.
#include "engine/time/easing/ActionEase.h"
#include "engine/time/easing/Easing.h"

namespace eng {

class EaseElasticIn : public ActionEase {
public:
    // Null when the action is null.
    static EaseElasticIn* create(ActionInterval* action, float period = easing::kDefaultElasticPeriod);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
