#pragma once
// Steps the real director frame by frame on the simulated clock, as the time tests do.
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"

namespace time_testing {

inline constexpr float kFrame = 1.0f / 60;

inline void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::getInstance()->mainLoop(kFrame);
}

// Ends whatever ran before and leaves the director running a fresh empty scene, frames on.
inline void resetDirector() {
    eng::Director* director = eng::Director::getInstance();
    director->startAnimation();
    director->end();
    director->mainLoop(kFrame);
    director->runWithScene(eng::Scene::create());
    director->mainLoop(kFrame);
}

}  // namespace time_testing
