#pragma once
// Slides the incoming scene in from the top edge of the window.
#include "engine/time/transitions/TransitionSlideIn.h"

namespace eng {

class TransitionSlideInT : public TransitionSlideIn {
public:
    // Null for a null scene.
    static TransitionSlideInT* create(float duration, Scene* scene);

private:
    TransitionSlideInT() = default;
    Vec2 startPosition(const Size& winSize) const override { return Vec2(0, winSize.height); }
};

}  // namespace eng
