#pragma once
// Moves a node by an offset over its duration, adding each step to wherever the node is, so that several
// moves running at once (a bubble rising while it sways) add up instead of undoing each other.
#include "engine/math/Vec2.h"
#include "engine/time/actions/ActionInterval.h"

namespace stickers_detail {

class StackedMoveBy : public eng::ActionInterval {
public:
    static StackedMoveBy* create(float duration, const eng::Vec2& delta);
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    StackedMoveBy* clone() const override;

private:
    StackedMoveBy(float duration, const eng::Vec2& delta) : eng::ActionInterval(duration), _delta(delta) {}

    eng::Vec2 _delta;
    float _reached = 0;  // the part of the offset already added
};

}  // namespace stickers_detail
