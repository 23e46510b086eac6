#pragma once
// A scene that animates the change from the running scene to a new one; at its end the new one runs.
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace eng {

class ActionInterval;

class TransitionScene : public Scene {
public:
    using Scene::init;
    // Takes the director's running scene as the outgoing one (an empty scene when none runs).
    // False for a null incoming scene or for the running scene itself.
    bool init(float duration, Scene* scene);

    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }

    // Input stays off from here until the transition has finished.
    void onEnter() override;
    // Hands over: the outgoing scene exits and is cleaned up, both scenes get back their plain look.
    void onExit() override;
    // The outgoing scene, the incoming one over it, then the transition's own children over both.
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    TransitionScene() = default;
    // Starts the animation of the two scenes; it must end within the transition's duration.
    virtual void startEffect() = 0;
    // The outgoing scene plays the first half and hides; the incoming one, hidden until then, shows and
    // plays the second half.
    void playInTwoHalves(ActionInterval* outgoingHalf, ActionInterval* incomingHalf);

private:
    void finish();

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0;
    bool _finished = false;
};

}  // namespace eng
