/*
 * Pairs the given action with the easing::backIn curve through wrap.
 */
#include "engine/time/easing/EaseBackIn.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return wrap<EaseBackIn>(action, easing::backIn);
}

}  // namespace eng
