#pragma once
// Slides the incoming scene in from the left edge of the window.
#include "engine/time/transitions/TransitionSlideIn.h"

namespace eng {

class TransitionSlideInL : public TransitionSlideIn {
public:
    // Null for a null scene.
    static TransitionSlideInL* create(float duration, Scene* scene);

private:
    TransitionSlideInL() = default;
    Vec2 startPosition(const Size& winSize) const override { return Vec2(-winSize.width, 0); }
};

}  // namespace eng
