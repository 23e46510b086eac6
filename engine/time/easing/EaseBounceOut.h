#pragma once
// Arrives like a dropped ball, bouncing to rest at the end.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseBounceOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseBounceOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
