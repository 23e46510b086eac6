/*
 * Pairs the given action with the easing::sineInOut curve through wrap.
 */
#include "engine/time/easing/EaseSineInOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return wrap<EaseSineInOut>(action, easing::sineInOut);
}

}  // namespace eng
