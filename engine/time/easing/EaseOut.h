#pragma once
// Starts fast and slows down towards the end, the mirror of EaseIn.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseOut* create(ActionInterval* action, float rate);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
