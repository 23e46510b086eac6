/*
 * Adds a row of parabolas to the straight line from the position read at the start to the end
 * point.
 */
#include "engine/time/actions/JumpTo.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Interpolate.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpTo::update(float t) {
    // Each hop is a parabola that peaks at the height halfway through it.
    float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    Vec2 position = detail::interpolate(_start, _end, t);
    // The factor 4 makes the peak equal the height: with two jumps, t = 0.25 gives hop 0.5 and 4 *
    // 0.5 * 0.5 = 1. At t = 1 hop is 0, so the node lands exactly on the end.
    position.y += _height * 4 * hop * (1 - hop);
    _target->setPosition(position);
}

JumpTo* JumpTo::clone() const { return create(_duration, _end, _height, _jumps); }

}  // namespace eng
