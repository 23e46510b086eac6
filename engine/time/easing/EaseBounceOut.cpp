/*
 * Pairs the given action with the easing::bounceOut curve through wrap.
 */
#include "engine/time/easing/EaseBounceOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return wrap<EaseBounceOut>(action, easing::bounceOut);
}

}  // namespace eng
