/*
 * Builds keyboard listeners already autoreleased, leaving both callbacks for the caller to fill.
 */
#include "engine/input/EventListenerKeyboard.h"

#include "engine/base/Create.h"

namespace eng {

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

}  // namespace eng
