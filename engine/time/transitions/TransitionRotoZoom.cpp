/*
 * Shrinks and spins the outgoing scene, then grows and spins the incoming one, using the base
 * class's two-halves sequence.
 */
#include "engine/time/transitions/TransitionRotoZoom.h"

#include "engine/base/Create.h"
#include "engine/time/actions/RotateTo.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Spawn.h"

namespace eng {

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* scene) {
    return initAndAutorelease(new TransitionRotoZoom(), duration, scene);
}

// Both halves turn clockwise, so the spin carries on through the swap.
void TransitionRotoZoom::startEffect() {
    float half = getDuration() / 2;
    getInScene()->setScale(kSmallestScale);
    // The incoming scene turns from -720 up to 0, so its angle rises just as the outgoing one's
    // does from 0 to 720.
    getInScene()->setRotation(-kTurnDegrees);
    playInTwoHalves(Spawn::create(ScaleTo::create(half, kSmallestScale), RotateTo::create(half, kTurnDegrees)),
                    Spawn::create(ScaleTo::create(half, 1), RotateTo::create(half, 0)));
}

}  // namespace eng
