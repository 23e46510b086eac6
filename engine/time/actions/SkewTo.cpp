/*
 * Reads the node's skew at start and sets both angles on each update from that stored start and
 * the end. The end is left for subclasses to replace after startWithTarget has filled in _start.
 */
#include "engine/time/actions/SkewTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Interpolate.h"

namespace eng {

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return autoreleased(new SkewTo(duration, Vec2(skewX, skewY)));
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = Vec2(target->getSkewX(), target->getSkewY());
}

void SkewTo::update(float t) {
    Vec2 skew = detail::interpolate(_start, _end, t);
    _target->setSkewX(skew.x);
    _target->setSkewY(skew.y);
}

SkewTo* SkewTo::clone() const { return create(_duration, _end.x, _end.y); }

}  // namespace eng
