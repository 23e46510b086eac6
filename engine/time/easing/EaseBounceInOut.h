#pragma once
// Bounces away from the start and bounces to rest at the end.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseBounceInOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseBounceInOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
