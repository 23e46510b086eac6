#pragma once
// Slides the incoming scene in over the outgoing one from outside the window.
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/time/transitions/TransitionScene.h"

namespace eng {

class TransitionSlideIn : public TransitionScene {
protected:
    TransitionSlideIn() = default;
    // Where the incoming scene starts, just outside a window of the size.
    virtual Vec2 startPosition(const Size& winSize) const = 0;

private:
    void startEffect() override;
};

}  // namespace eng
