/*
 * Lets time pass through the inherited stepping and empty update; the reverse is an equal wait, so
 * reversed timing is kept.
 */
#include "engine/time/actions/DelayTime.h"

#include "engine/base/Create.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }
DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace eng
