/*
 * Reuses SkewTo's stepping and supplies only the end angles.
 */
#include "engine/time/actions/SkewBy.h"

#include "engine/base/Create.h"

namespace eng {

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
    return autoreleased(new SkewBy(duration, Vec2(deltaSkewX, deltaSkewY)));
}

void SkewBy::startWithTarget(Node* target) {
    SkewTo::startWithTarget(target);
    // Must follow the base call, which reads _start: a skew of 10 with a delta of 5 ends at 15.
    _end = _start + _delta;
}

SkewBy* SkewBy::clone() const { return create(_duration, _delta.x, _delta.y); }
SkewBy* SkewBy::reverse() const { return create(_duration, -_delta.x, -_delta.y); }

}  // namespace eng
