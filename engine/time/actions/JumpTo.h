#pragma once
// Moves a node to a point in a number of hops of a given height.
#include "engine/math/Vec2.h"
#include "engine/time/actions/ActionInterval.h"

namespace eng {

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;

protected:
    JumpTo(float duration, const Vec2& end, float height, int jumps)
        : ActionInterval(duration), _end(end), _height(height), _jumps(jumps) {}

    Vec2 _start;
    Vec2 _end;
    float _height;
    int _jumps;
};

}  // namespace eng
