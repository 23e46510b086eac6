/*
 * Reuses TintTo's stepping with an end worked out from the colour at start.
 */
#include "engine/time/actions/TintBy.h"

#include "engine/base/Create.h"

namespace eng {

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return autoreleased(new TintBy(duration, Channels{deltaRed, deltaGreen, deltaBlue}));
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // Kept unclamped in ints: 250 plus 20 gives 270, where a byte would wrap to 14.
    _end = Channels{_start.r + _delta.r, _start.g + _delta.g, _start.b + _delta.b};
}

TintBy* TintBy::clone() const { return create(_duration, _delta.r, _delta.g, _delta.b); }
TintBy* TintBy::reverse() const { return create(_duration, -_delta.r, -_delta.g, -_delta.b); }

}  // namespace eng
