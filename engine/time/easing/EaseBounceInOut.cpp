/*
 * Pairs the given action with the easing::bounceInOut curve through wrap.
 */
#include "engine/time/easing/EaseBounceInOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return wrap<EaseBounceInOut>(action, easing::bounceInOut);
}

}  // namespace eng
