/*
 * Sets the position on the line between the point read at the start and the end; other changes to
 * the position meanwhile are overwritten at the next step.
 */
#include "engine/time/actions/MoveTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Interpolate.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return autoreleased(new MoveTo(duration, position)); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) { _target->setPosition(detail::interpolate(_start, _end, t)); }

MoveTo* MoveTo::clone() const { return create(_duration, _end); }

}  // namespace eng
