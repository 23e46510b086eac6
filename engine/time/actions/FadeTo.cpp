/*
 * Blends from the opacity read at the start to a fixed end value; as the old opacity is not known
 * beforehand, no reverse is offered.
 */
#include "engine/time/actions/FadeTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Interpolate.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) { _target->setOpacity(detail::interpolateChannel(_start, _end, t)); }

// The cast loses nothing, since the end value came in as a uint8_t.
FadeTo* FadeTo::clone() const { return create(_duration, static_cast<uint8_t>(_end)); }

}  // namespace eng
