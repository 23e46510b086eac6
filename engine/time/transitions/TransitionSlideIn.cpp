/*
 * Places the incoming scene where the subclass says and moves it to the origin over the whole
 * duration.
 */
#include "engine/time/transitions/TransitionSlideIn.h"

#include "engine/time/Director.h"
#include "engine/time/actions/MoveTo.h"

namespace eng {

void TransitionSlideIn::startEffect() {
    getInScene()->setPosition(startPosition(Director::getInstance()->getWinSize()));
    getInScene()->runAction(MoveTo::create(getDuration(), Vec2()));
}

}  // namespace eng
