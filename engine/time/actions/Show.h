#pragma once
// Makes a node visible; its reverse is Hide.
#include "engine/time/actions/ActionInstant.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();

    Show* clone() const override;
    ActionInstant* reverse() const override;

private:
    Show() = default;
    void execute() override;
};

}  // namespace eng
