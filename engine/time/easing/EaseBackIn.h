#pragma once
// Winds up: moves back a little before heading for the end.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseBackIn : public ActionEase {
public:
    // Null when the action is null.
    static EaseBackIn* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
