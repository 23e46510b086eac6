/*
 * Creates the slide whose incoming scene starts one window height below and rises.
 */
#include "engine/time/transitions/TransitionSlideInB.h"

#include "engine/base/Create.h"

namespace eng {

TransitionSlideInB* TransitionSlideInB::create(float duration, Scene* scene) { return initAndAutorelease(new TransitionSlideInB(), duration, scene); }

}  // namespace eng
