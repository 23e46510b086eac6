/*
 * Reuses ScaleTo by multiplying the scale found at each start by the factors, one per axis.
 */
#include "engine/time/actions/ScaleBy.h"

#include "engine/base/Create.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, Vec2(factorX, factorY)));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that the base call has just read.
    _end = Vec2(_start.x * _factors.x, _start.y * _factors.y);
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _factors.x, _factors.y); }

ScaleBy* ScaleBy::reverse() const {
    // A zero factor has no reciprocal, so there is no reverse; factors 2 and 0.5 reverse to 0.5
    // and 2.
    if (_factors.x == 0 || _factors.y == 0) return nullptr;
    return create(_duration, 1 / _factors.x, 1 / _factors.y);
}

}  // namespace eng
