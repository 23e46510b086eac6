/*
 * Reports the part of the duration still to wait, held at 0 once it has passed; reversed, a delay
 * is an equal delay.
 */
#include "engine/time/actions/DelayTime.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }
double DelayTime::secondsUntilChangeAt(double elapsed) const { return std::max(0.0, _duration - elapsed); }
DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace eng
