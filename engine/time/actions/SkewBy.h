#pragma once
// Skews a node by horizontal and vertical angles in degrees from its current skew.
#include "engine/time/actions/SkewTo.h"

namespace eng {

class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);

    void startWithTarget(Node* target) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;

private:
    SkewBy(float duration, const Vec2& delta) : SkewTo(duration, Vec2()), _delta(delta) {}

    Vec2 _delta;
};

}  // namespace eng
