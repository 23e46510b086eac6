#pragma once
// Scales a node to given horizontal and vertical factors.
#include "engine/math/Vec2.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo(float duration, const Vec2& end) : ActionInterval(duration), _end(end) {}

    Vec2 _start;  // x and y hold the horizontal and vertical scale
    Vec2 _end;
};

}  // namespace eng
