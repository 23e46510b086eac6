#pragma once
// Springs out of the start and into the end.
#include "engine/time/easing/ActionEase.h"
#include "engine/time/easing/Easing.h"

namespace eng {

class EaseElasticInOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseElasticInOut* create(ActionInterval* action, float period = easing::kDefaultElasticPeriod);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
