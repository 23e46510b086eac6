#pragma once
// Moves a node in a straight line to a point.
#include "engine/math/Vec2.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

protected:
    MoveTo(float duration, const Vec2& end) : ActionInterval(duration), _end(end) {}

    Vec2 _start;
    Vec2 _end;
};

}  // namespace eng
