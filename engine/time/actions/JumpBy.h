#pragma once
// Moves a node by an offset in a number of hops of a given height.
#include "engine/time/actions/JumpTo.h"

namespace eng {

class JumpBy : public JumpTo {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

private:
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : JumpTo(duration, Vec2(), height, jumps), _delta(delta) {}

    Vec2 _delta;
};

}  // namespace eng
