#pragma once
// Flips a node's visibility; it is its own reverse.
#include "engine/time/actions/ActionInstant.h"

namespace eng {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    ToggleVisibility* clone() const override;
    ActionInstant* reverse() const override;

private:
    ToggleVisibility() = default;
    void execute() override;
};

}  // namespace eng
