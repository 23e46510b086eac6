#pragma once
// Turns a node to an angle in degrees (clockwise), straight from its current angle, so it ends exactly there.
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

protected:
    RotateTo(float duration, float end) : ActionInterval(duration), _end(end) {}

    float _start = 0;
    float _end;
};

}  // namespace eng
