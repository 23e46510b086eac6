#pragma once
// Spins the outgoing scene down to a point, then spins the incoming scene up from one.
#include "engine/time/transitions/TransitionScene.h"

namespace eng {

class TransitionRotoZoom : public TransitionScene {
public:
    // The scale at the middle of the transition, and the turn of each half in degrees.
    static constexpr float kSmallestScale = 0.001f;
    static constexpr float kTurnDegrees = 720;

    // Null for a null scene.
    static TransitionRotoZoom* create(float duration, Scene* scene);

private:
    TransitionRotoZoom() = default;
    void startEffect() override;
};

}  // namespace eng
