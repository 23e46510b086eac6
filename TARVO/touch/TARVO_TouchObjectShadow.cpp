/*
 * Gives a touch object a shadow cut from its own texture and kept as a child sprite. The first
 * showShadow builds the sprite and hands it to setShadow; later calls, like hideShadow, only start
 * a fade on it. _shadowShown holds what was last asked for, while _shadow tells whether a sprite
 * exists yet.
 */
#include "TARVO/touch/TARVO_TouchObjectShadow.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/time/Director.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/TintTo.h"
#include "engine/time/easing/EaseInOut.h"

namespace {

constexpr float kEaseRate = 2.0f;
constexpr float kOffsetPerHeight = 0.02f;
constexpr uint8_t kShadowGrey = 20;
constexpr int kShadowZOrder = -1;

}  // namespace

TARVO_TouchObjectShadow* TARVO_TouchObjectShadow::create(const char* fileName) {
    auto* object = new TARVO_TouchObjectShadow();
    // A null name short-circuits past the init, so setfilename below never receives null.
    bool initialised = fileName != nullptr && object->initWithFile(fileName);
    if (initialised) object->setfilename(fileName);
    return eng::autoreleaseIfInitialised(object, initialised);
}

TARVO_TouchObjectShadow* TARVO_TouchObjectShadow::createWithSpriteFrameName(const char* frameName) {
    auto* object = new TARVO_TouchObjectShadow();
    bool initialised = frameName != nullptr && object->initWithSpriteFrameName(frameName);
    if (initialised) {
        object->setfilename(frameName);
        object->setFromSpriteFrame(true);
    }
    return eng::autoreleaseIfInitialised(object, initialised);
}

TARVO_TouchObjectShadow::TARVO_TouchObjectShadow() : _screenSize(eng::Director::getInstance()->getWinSize()) {}

void TARVO_TouchObjectShadow::setShadow(eng::Sprite* shadow) {
    // Without this exit, setting the current shadow again would detach it and add it anew.
    if (shadow == _shadow.get()) return;
    if (_shadow) _shadow->removeFromParent();
    _shadow = shadow;
    if (_shadow) addChild(_shadow.get(), kShadowZOrder);
}

void TARVO_TouchObjectShadow::showShadow() {
    _shadowShown = true;
    if (_shadow) {
        fadeShadowTo(kShownOpacity);
        return;
    }
    // The current texture rather than a file load, so objects made from a frame or a texture cast one too.
    eng::Sprite* shadow = eng::Sprite::createWithTexture(getTexture(), getTextureRect());
    // _shadow stays null here, so the next call tries to build the sprite again.
    if (shadow == nullptr) return;
    shadow->setFlippedX(isFlippedX());
    shadow->setFlippedY(isFlippedY());
    const float height = getContentSize().height;
    shadow->setAnchorPoint(eng::Vec2(0, 0));
    // Both offsets come from the height: a picture 200 high shifts its shadow 4 right and 4 down,
    // whatever its width.
    shadow->setPosition(kOffsetPerHeight * height, -kOffsetPerHeight * height);
    // Starts from nothing, so the first show fades from 0 to 60 while the tint darkens the
    // picture.
    shadow->setOpacity(0);
    setShadow(shadow);
    shadow->runAction(eng::TintTo::create(kFadeSeconds, kShadowGrey, kShadowGrey, kShadowGrey));
    shadow->runAction(eng::FadeTo::create(kFadeSeconds, kShownOpacity));
}

void TARVO_TouchObjectShadow::hideShadow() {
    if (!_shadowShown) return;
    _shadowShown = false;
    if (_shadow) fadeShadowTo(kHiddenOpacity);
}

// Dereferences _shadow unchecked; callers test it first.
void TARVO_TouchObjectShadow::fadeShadowTo(uint8_t opacity) {
    // Fades last equally long, so the one asked for last also ends last.
    _shadow->runAction(eng::EaseInOut::create(eng::FadeTo::create(kFadeSeconds, opacity), kEaseRate));
}
