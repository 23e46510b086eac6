/*
 * Creates the slide whose incoming scene starts one window width right, moving left.
 */
#include "engine/time/transitions/TransitionSlideInR.h"

#include "engine/base/Create.h"

namespace eng {

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) { return initAndAutorelease(new TransitionSlideInR(), duration, scene); }

}  // namespace eng
