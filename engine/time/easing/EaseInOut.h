#pragma once
// Starts slowly, speeds up and slows down again; the rate sets how strongly.
#include "engine/time/easing/ActionEase.h"

namespace eng {

class EaseInOut : public ActionEase {
public:
    // Null when the action is null.
    static EaseInOut* create(ActionInterval* action, float rate);

private:
    using ActionEase::ActionEase;
};

}  // namespace eng
