/*
 * Stores the node's colour at start and blends each channel from there to the end on every update,
 * so no step depends on the rounded colour of the one before.
 */
#include "engine/time/actions/TintTo.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/time/actions/Interpolate.h"

namespace eng {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return autoreleased(new TintTo(duration, Channels{red, green, blue}));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& color = target->getColor();
    _start = Channels{color.r, color.g, color.b};
}

void TintTo::update(float t) {
    _target->setColor(Color3B(detail::interpolateChannel(_start.r, _end.r, t),
                              detail::interpolateChannel(_start.g, _end.g, t),
                              detail::interpolateChannel(_start.b, _end.b, t)));
}

// The casts lose nothing here, since create took the end as bytes; TintBy has its own clone.
TintTo* TintTo::clone() const {
    return create(_duration, static_cast<uint8_t>(_end.r), static_cast<uint8_t>(_end.g),
                  static_cast<uint8_t>(_end.b));
}

}  // namespace eng
