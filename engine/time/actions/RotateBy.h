#pragma once
// Turns a node by an angle in degrees (clockwise) from its current angle.
#include "engine/time/actions/RotateTo.h"

namespace eng {

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    RotateBy(float duration, float delta) : RotateTo(duration, 0), _delta(delta) {}

    float _delta;
};

}  // namespace eng
