/*
 * Pairs the given action with the easing::sineIn curve through wrap.
 */
#include "engine/time/easing/EaseSineIn.h"

#include "engine/time/easing/Easing.h"

namespace eng {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return wrap<EaseSineIn>(action, easing::sineIn);
}

}  // namespace eng
