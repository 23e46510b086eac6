#pragma once
// Slides the incoming scene in from the right edge of the window.
#include "engine/time/transitions/TransitionSlideIn.h"

namespace eng {

class TransitionSlideInR : public TransitionSlideIn {
public:
    // Null for a null scene.
    static TransitionSlideInR* create(float duration, Scene* scene);

private:
    TransitionSlideInR() = default;
    Vec2 startPosition(const Size& winSize) const override { return Vec2(winSize.width, 0); }
};

}  // namespace eng
