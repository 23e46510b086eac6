/*
 * Each update adds only the share of the offset gained since the last one: going from t = 0.25 to
 * 0.5 moves the node by a quarter of the delta.
 */
#include "game/stickers/detail/StackedMoveBy.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace stickers_detail {

StackedMoveBy* StackedMoveBy::create(float duration, const eng::Vec2& delta) {
    return eng::autoreleased(new StackedMoveBy(duration, delta));
}

void StackedMoveBy::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    // Without this, running the action again would start from the old share and first step
    // backwards.
    _reached = 0;
}

void StackedMoveBy::update(float t) {
    _target->setPosition(_target->getPosition() + _delta * (t - _reached));
    _reached = t;
}

StackedMoveBy* StackedMoveBy::clone() const { return create(getDuration(), _delta); }

}  // namespace stickers_detail
