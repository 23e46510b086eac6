#pragma once
// Starts and ends slowly along half a sine wave.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseSineInOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseSineInOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
