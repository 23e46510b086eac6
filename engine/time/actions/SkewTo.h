#pragma once
// Skews a node to given horizontal and vertical angles in degrees.
#include "engine/math/Vec2.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;

protected:
    SkewTo(float duration, const Vec2& end) : ActionInterval(duration), _end(end) {}

    Vec2 _start;  // x and y hold the horizontal and vertical skew
    Vec2 _end;
};

}  // namespace eng
