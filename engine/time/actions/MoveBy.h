#pragma once
// Moves a node in a straight line by an offset from where it starts.
#include "engine/time/actions/MoveTo.h"

namespace eng {

class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    MoveBy(float duration, const Vec2& delta) : MoveTo(duration, Vec2()), _delta(delta) {}

    Vec2 _delta;
};

}  // namespace eng
