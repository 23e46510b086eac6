#pragma once
// Winds up at the start and overshoots at the end.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseBackInOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseBackInOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
