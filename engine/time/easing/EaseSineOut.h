#pragma once
// Slows down towards the end along a quarter sine wave.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseSineOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseSineOut* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
