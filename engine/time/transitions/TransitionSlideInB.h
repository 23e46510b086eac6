#pragma once
// Slides the incoming scene in from the bottom edge of the window.
#include "engine/time/transitions/TransitionSlideIn.h"

namespace eng {

class TransitionSlideInB : public TransitionSlideIn {
public:
    // Null for a null scene.
    static TransitionSlideInB* create(float duration, Scene* scene);

private:
    TransitionSlideInB() = default;
    Vec2 startPosition(const Size& winSize) const override { return Vec2(0, -winSize.height); }
};

}  // namespace eng
