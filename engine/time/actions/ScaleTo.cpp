/*
 * Takes the node's scale when the action starts, not when it is created, and computes each step
 * from that stored start rather than from the step before. A clone copies the settings, not the
 * progress.
 */
#include "engine/time/actions/ScaleTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Interpolate.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, Vec2(scaleX, scaleY)));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = Vec2(target->getScaleX(), target->getScaleY());
}

void ScaleTo::update(float t) {
    Vec2 scale = detail::interpolate(_start, _end, t);
    _target->setScale(scale.x, scale.y);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _end.x, _end.y); }

}  // namespace eng
