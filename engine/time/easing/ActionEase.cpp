/*
 * Forwards start and stop to the inner action and bends only the fraction passed to update.
 */
#include "engine/time/easing/ActionEase.h"

namespace eng {

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { _inner->update(_curve(t)); }

ActionEase* ActionEase::clone() const { return wrap<ActionEase>(_inner->clone(), _curve); }

ActionEase* ActionEase::reverse() const {
    // A local copy lets the lambda own the curve instead of depending on this object.
    Curve curve = _curve;
    return wrap<ActionEase>(_inner->reverse(), [curve](float t) { return 1 - curve(1 - t); });
}

}  // namespace eng
