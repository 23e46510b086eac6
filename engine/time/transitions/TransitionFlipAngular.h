#pragma once
// Turns the outgoing scene edge-on about a slanted axis and the incoming scene out of it.
#include "engine/time/transitions/TransitionScene.h"

namespace eng {

class TransitionFlipAngular : public TransitionScene {
public:
    // Which way the turn leans: left-over tilts the scenes anticlockwise, right-over clockwise.
    enum class Orientation { kLeftOver = 0, kRightOver = 1 };
    // The tilt of the scenes when they are edge-on, in degrees.
    static constexpr float kTiltDegrees = 45;

    // Null for a null scene.
    static TransitionFlipAngular* create(float duration, Scene* scene,
                                         Orientation orientation = Orientation::kRightOver);

private:
    explicit TransitionFlipAngular(Orientation orientation) : _orientation(orientation) {}
    void startEffect() override;

    Orientation _orientation;
};

}  // namespace eng
