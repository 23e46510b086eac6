/*
 * Pairs the given action with the easing::bounceIn curve through wrap.
 */
#include "engine/time/easing/EaseBounceIn.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return wrap<EaseBounceIn>(action, easing::bounceIn);
}

}  // namespace eng
