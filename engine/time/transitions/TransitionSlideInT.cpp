/*
 * Creates the slide whose incoming scene starts one window height above and descends.
 */
#include "engine/time/transitions/TransitionSlideInT.h"

#include "engine/base/Create.h"

namespace eng {

TransitionSlideInT* TransitionSlideInT::create(float duration, Scene* scene) { return initAndAutorelease(new TransitionSlideInT(), duration, scene); }

}  // namespace eng
