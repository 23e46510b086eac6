/*
 * Builds touch listeners already autoreleased, with no callbacks and swallowing switched off.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

#include "engine/base/Create.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() { return autoreleased(new EventListenerTouchOneByOne()); }

}  // namespace eng
