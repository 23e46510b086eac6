/*
 * Lays a coloured node over both scenes and runs it from clear to opaque and back, while the
 * scenes beneath only swap visibility at the midpoint.
 */
#include "engine/time/transitions/TransitionFade.h"

#include "engine/base/Create.h"
#include "engine/time/Director.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeIn.h"
#include "engine/time/actions/FadeOut.h"
#include "engine/time/actions/Sequence.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return initAndAutorelease(new TransitionFade(color), duration, scene);
}

void TransitionFade::startEffect() {
    _overlay = Node::create();
    _overlay->setContentSize(Director::getInstance()->getWinSize());
    _overlay->setColor(_color);
    _overlay->setOpacity(0);
    addChild(_overlay);
    float half = getDuration() / 2;
    _overlay->runAction(Sequence::create(FadeIn::create(half), FadeOut::create(half)));
    // The scenes merely wait: with a duration of 1, the outgoing one hides at 0.5, when the
    // overlay covers the swap.
    playInTwoHalves(DelayTime::create(half), DelayTime::create(half));
}

}  // namespace eng
