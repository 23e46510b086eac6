/*
 * Reuses MoveTo by working out the end point at each start, so clones and restarts move on from
 * wherever the node is.
 */
#include "engine/time/actions/MoveBy.h"

#include "engine/base/Create.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs the start position that the base call has just read.
    _end = _start + _delta;
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }
MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

}  // namespace eng
