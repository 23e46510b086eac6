#pragma once
// Removes its node from the parent, with clean-up: the node's other actions and timers end too.
#include "engine/time/actions/ActionInstant.h"

namespace eng {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();

    RemoveSelf* clone() const override;

private:
    RemoveSelf() = default;
    void execute() override;
};

}  // namespace eng
