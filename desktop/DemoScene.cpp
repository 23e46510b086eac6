/*
 * Builds a scene of coloured squares over a sky and a strip of ground. Positions are fractions of
 * the Director's window size, read once while the scene is built, so that size must be set
 * beforehand and a later change does not move the shapes. Repeating actions then carry the gliders
 * and the ball, while the tap target moves only when its touch callback starts new actions on it.
 */
#include "desktop/DemoScene.h"

#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/TintTo.h"
#include "engine/time/easing/EaseBounceOut.h"
#include "engine/time/easing/EaseElasticOut.h"
#include "engine/time/easing/EaseSineInOut.h"

namespace desktop {

namespace {

const eng::Color4B kSky(120, 200, 245, 255);
// The random pick in the tap callback uses indices 0 to 3, so its bounds must change together with
// the length of this list.
const eng::Color3B kTints[] = {{250, 90, 80}, {255, 200, 60}, {120, 210, 90}, {170, 110, 230}};

// With the anchor in the middle and respected for positioning, setPosition places the centre of
// the square, and turning or scaling leaves that centre where it is.
eng::LayerColor* makeBlock(const eng::Color4B& color, float side) {
    eng::LayerColor* block = eng::LayerColor::create(color, side, side);
    block->setIgnoreAnchorPointForPosition(false);
    block->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return block;
}

// Glides between two points with a sine ease, turning as it goes.
void addGlider(eng::Node* parent, const eng::Vec2& from, const eng::Vec2& to, const eng::Color4B& color) {
    eng::LayerColor* glider = makeBlock(color, 60);
    glider->setPosition(from);
    parent->addChild(glider);
    // The second move ends where the first began, so the repeat joins without a jump. One round
    // trip takes 2 + 2 = 4 seconds, the same as the full turn that runs beside it, so the square
    // has turned 180 degrees at the far point and is upright again on its return.
    glider->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::EaseSineInOut::create(eng::MoveTo::create(2.0f, to)),
                              eng::EaseSineInOut::create(eng::MoveTo::create(2.0f, from)))));
    glider->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.0f, 360)));
}

// Bounces when tapped and takes another colour.
void addTapTarget(eng::Node* parent, const eng::Vec2& centre) {
    eng::LayerColor* target = makeBlock(eng::Color4B(255, 255, 255, 255), 160);
    target->setPosition(centre);
    target->setColor(kTints[0]);
    parent->addChild(target);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [target](eng::Touch* touch, eng::Event*) {
        // The test is made in the square's own coordinates, so it follows the current scale: at
        // 0.7 the 160 wide square answers over 112 units of its parent. A touch outside returns
        // false, which leaves it unclaimed and free for other listeners.
        eng::Vec2 local = target->convertToNodeSpace(touch->getLocation());
        const eng::Size& size = target->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        // A tap during the last bounce must first drop the running scale and tint, or the old and
        // new actions would both write the same properties. The scale then springs from 0.7 back
        // to 1.
        target->stopAllActions();
        target->setScale(0.7f);
        target->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(0.8f, 1.0f), 0.3f));
        const eng::Color3B& tint = kTints[eng::Random::between(0, 3)];
        target->runAction(eng::TintTo::create(0.3f, tint.r, tint.g, tint.b));
        return true;
    };
    // The callback keeps a plain pointer to target, so the listener is tied to that same node and
    // must not be called once the node is gone.
    target->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, target);
}

}  // namespace

eng::Scene* createDemoScene() {
    eng::Scene* scene = eng::Scene::create();
    const eng::Size& size = eng::Director::getInstance()->getWinSize();
    // The sky goes in first so that the shapes added after it are drawn on top.
    scene->addChild(eng::LayerColor::create(kSky));
    eng::LayerColor* ground = eng::LayerColor::create(eng::Color4B(230, 190, 110, 255), size.width, size.height * 0.25f);
    scene->addChild(ground);
    addGlider(scene, {size.width * 0.15f, size.height * 0.8f}, {size.width * 0.85f, size.height * 0.8f},
              {255, 210, 60, 255});
    addGlider(scene, {size.width * 0.85f, size.height * 0.6f}, {size.width * 0.15f, size.height * 0.6f},
              {250, 120, 170, 255});
    eng::LayerColor* ball = makeBlock(eng::Color4B(90, 160, 90, 255), 50);
    // Half of the ball's side of 50 is added to the ground's height, so it rests on the surface:
    // in a window 800 high the ground ends at 200 and the centre is at 225.
    ball->setPosition(size.width * 0.2f, size.height * 0.25f + 25);
    scene->addChild(ball);
    ball->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::EaseBounceOut::create(eng::MoveTo::create(1.5f, {size.width * 0.8f, size.height * 0.25f + 25})),
        eng::EaseBounceOut::create(eng::MoveTo::create(1.5f, {size.width * 0.2f, size.height * 0.25f + 25})))));
    addTapTarget(scene, {size.width * 0.5f, size.height * 0.4f});
    return scene;
}

}  // namespace desktop
