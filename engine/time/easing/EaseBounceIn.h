#pragma once
// Bounces away from the start like a ball played backwards.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseBounceIn : public ActionEase {
public:
    // Null when the action is null.
    static EaseBounceIn* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
