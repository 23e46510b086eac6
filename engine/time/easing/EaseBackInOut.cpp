/*
 * Pairs the given action with the easing::backInOut curve through wrap.
 */
#include "engine/time/easing/EaseBackInOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return wrap<EaseBackInOut>(action, easing::backInOut);
}

}  // namespace eng
