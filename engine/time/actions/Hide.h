#pragma once
// Makes a node invisible; its reverse is Show.
#include "engine/time/actions/ActionInstant.h"

namespace eng {

class Hide : public ActionInstant {
public:
    static Hide* create();

    Hide* clone() const override;
    ActionInstant* reverse() const override;

private:
    Hide() = default;
    void execute() override;
};

}  // namespace eng
