#pragma once
// Fades the outgoing scene into a colour, then the incoming scene out of it.
#include "engine/math/Color3B.h"
#include "engine/time/transitions/TransitionScene.h"

namespace eng {

class TransitionFade : public TransitionScene {
public:
    // Null for a null scene.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::kBlack);

    // The colour layer over both scenes: opaque at the middle of the transition, clear at both ends.
    Node* getColorOverlay() const { return _overlay; }

private:
    explicit TransitionFade(const Color3B& color) : _color(color) {}
    void startEffect() override;

    Color3B _color;
    Node* _overlay = nullptr;  // a child of the transition
};

}  // namespace eng
