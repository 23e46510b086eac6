#pragma once
// Starts slowly and speeds up: t to the power of the rate.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseIn : public ActionEase {
public:
    // Null when the action is null.
    static EaseIn* create(ActionInterval* action, float rate);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
