#pragma once
// Starts slowly along a quarter sine wave.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseSineIn : public ActionEase {
public:
    // Null when the action is null.
    static EaseSineIn* create(ActionInterval* action);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
