/*
 * Blends the plain numbers from the angle read at the start to the end, without seeking the
 * shorter way: from 350 to 10 it passes 180.
 */
#include "engine/time/actions/RotateTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Interpolate.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateTo::update(float t) { _target->setRotation(detail::interpolate(_start, _end, t)); }

RotateTo* RotateTo::clone() const { return create(_duration, _end); }

}  // namespace eng
