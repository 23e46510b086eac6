/*
 * Creates the slide whose incoming scene starts one window width left, moving right.
 */
#include "engine/time/transitions/TransitionSlideInL.h"

#include "engine/base/Create.h"

namespace eng {

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) { return initAndAutorelease(new TransitionSlideInL(), duration, scene); }

}  // namespace eng
