#pragma once
// Overshoots the end a little and comes back to it.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseBackOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseBackOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
