#include "engine/time/transitions/TransitionFlipAngular.h"

#include "engine/base/Create.h"
#include "engine/time/actions/RotateTo.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Spawn.h"

namespace eng {

TransitionFlipAngular* TransitionFlipAngular::create(float duration, Scene* scene, Orientation orientation) {
    return initAndAutorelease(new TransitionFlipAngular(orientation), duration, scene);
}

// Squeezing a scene to zero width while it tilts reads as a turn about a slanted axis.
void TransitionFlipAngular::startEffect() {
    float tilt = _orientation == Orientation::kLeftOver ? -kTiltDegrees : kTiltDegrees;
    float half = getDuration() / 2;
    getInScene()->setScaleX(0);
    getInScene()->setRotation(tilt);
    playInTwoHalves(Spawn::create(ScaleTo::create(half, 0, 1), RotateTo::create(half, tilt)),
                    Spawn::create(ScaleTo::create(half, 1, 1), RotateTo::create(half, 0)));
}

}  // namespace eng
