/*
 * Reuses JumpTo by working out the end point at each start; clones carry the offset, so they can
 * start anywhere.
 */
#include "engine/time/actions/JumpBy.h"

#include "engine/base/Create.h"

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    JumpTo::startWithTarget(target);
    // Needs the start position that the base call has just read.
    _end = _start + _delta;
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }
// Only the offset is negated: the hops keep their height and still go the same way.
JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

}  // namespace eng
