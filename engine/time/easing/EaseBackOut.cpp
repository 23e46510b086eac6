/*
 * Pairs the given action with the easing::backOut curve through wrap.
 */
#include "engine/time/easing/EaseBackOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return wrap<EaseBackOut>(action, easing::backOut);
}

}  // namespace eng
