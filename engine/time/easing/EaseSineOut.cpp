/*
 * Pairs the given action with the easing::sineOut curve through wrap.
 */
#include "engine/time/easing/EaseSineOut.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return wrap<EaseSineOut>(action, easing::sineOut);
}

}  // namespace eng
