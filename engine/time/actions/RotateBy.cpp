/*
 * Reuses RotateTo by working out the end angle at each start; clones and reverses carry the turn,
 * not the angle.
 */
#include "engine/time/actions/RotateBy.h"

#include "engine/base/Create.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    // Needs the start angle that the base call has just read.
    _end = _start + _delta;
}

RotateBy* RotateBy::clone() const { return create(_duration, _delta); }
RotateBy* RotateBy::reverse() const { return create(_duration, -_delta); }

}  // namespace eng
