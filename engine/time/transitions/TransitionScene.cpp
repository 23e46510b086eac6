/*
 * Runs as a scene of its own between two others. Entering it starts the subclass's effect and a
 * timer of the same duration; when the timer ends, the director is asked to run the incoming
 * scene, and leaving the transition restores both scenes. Input is off from entry to exit.
 */
#include "engine/time/transitions/TransitionScene.h"

#include "engine/input/EventDispatcher.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/Hide.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Show.h"

namespace eng {

namespace {

void restorePlainLook(Scene& scene) {
    scene.setPosition(Vec2());
    scene.setScale(1);
    scene.setRotation(0);
    scene.setVisible(true);
}

}  // namespace

bool TransitionScene::init(float duration, Scene* scene) {
    Scene* running = Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene == running || !Scene::init()) return false;
    _duration = duration;
    _inScene = scene;
    _outScene = running ? running : Scene::create();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false);
    _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
    startEffect();
    runAction(Sequence::create(DelayTime::create(_duration), CallFunc::create([this] { finish(); })));
}

void TransitionScene::finish() {
    // Set before the replacement, because onExit reads it to tell a completed transition from an
    // interrupted one.
    _finished = true;
    Director::getInstance()->replaceScene(_inScene.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Effects leave scenes moved, scaled, turned or hidden; without this a reused outgoing scene
    // would stay invisible after playInTwoHalves.
    restorePlainLook(*_inScene);
    restorePlainLook(*_outScene);
    _outScene->onExit();
    _outScene->cleanup();
    if (!_finished) {
        // Cut short by another scene change: the incoming scene never became the running one.
        _inScene->onExitTransitionDidStart();
        _inScene->onExit();
        _inScene->cleanup();
    }
    getEventDispatcher()->setEnabled(true);
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    _outScene->visit(renderer, parentTransform);
    _inScene->visit(renderer, parentTransform);
    Scene::visit(renderer, parentTransform);
}

void TransitionScene::playInTwoHalves(ActionInterval* outgoingHalf, ActionInterval* incomingHalf) {
    _inScene->setVisible(false);
    _outScene->runAction(Sequence::create(outgoingHalf, Hide::create()));
    // The wait matches the outgoing half, so each half passed in should last half the duration.
    _inScene->runAction(Sequence::create(DelayTime::create(_duration / 2), Show::create(), incomingHalf));
}

}  // namespace eng
