/*
 * Builds touchable tray items from a file, a named frame, a sprite frame or a texture, and tints
 * them while a finger is down. The factories share one pattern: construct, initialise, record
 * where the picture came from, then hand the object and the outcome to autoreleaseIfInitialised.
 * The three event hooks run after the owner's selectors in TARVO_TouchObject and lead to tintTo,
 * which keeps a single tint going under kPressAnimationTag.
 */
#include "TARVO/touch/TARVO_ScrollTouchObject.h"

#include "engine/base/Create.h"
#include "engine/time/actions/TintTo.h"

namespace {

constexpr float kTintSeconds = 0.1f;
constexpr uint8_t kPressedGrey = 155;
constexpr uint8_t kReleasedGrey = 255;

}  // namespace

TARVO_ScrollTouchObject* TARVO_ScrollTouchObject::create(const char* fileName) {
    auto* object = new TARVO_ScrollTouchObject();
    // The null test comes first, so initWithFile is not called without a name and the creation
    // counts as failed.
    bool initialised = fileName != nullptr && object->initWithFile(fileName);
    if (initialised) object->setfilename(fileName);
    return eng::autoreleaseIfInitialised(object, initialised);
}

TARVO_ScrollTouchObject* TARVO_ScrollTouchObject::create(const char* fileName, bool useDispatcher) {
    TARVO_ScrollTouchObject* object = create(fileName);
    if (object != nullptr) object->setDisableDispatcher(!useDispatcher);
    return object;
}

TARVO_ScrollTouchObject* TARVO_ScrollTouchObject::createWithSpriteFrameName(const char* frameName,
                                                                            bool useDispatcher) {
    auto* object = new TARVO_ScrollTouchObject();
    bool initialised = frameName != nullptr && object->initWithSpriteFrameName(frameName);
    if (initialised) {
        object->setfilename(frameName);
        object->setFromSpriteFrame(true);
        object->setDisableDispatcher(!useDispatcher);
    }
    return eng::autoreleaseIfInitialised(object, initialised);
}

TARVO_ScrollTouchObject* TARVO_ScrollTouchObject::createWithSpriteFrame(eng::SpriteFrame* frame) {
    auto* object = new TARVO_ScrollTouchObject();
    bool initialised = object->initWithSpriteFrame(frame);
    if (initialised) object->setFromSpriteFrame(true);
    return eng::autoreleaseIfInitialised(object, initialised);
}

TARVO_ScrollTouchObject* TARVO_ScrollTouchObject::createWithTexture(eng::Texture2D* texture) {
    auto* object = new TARVO_ScrollTouchObject();
    return eng::autoreleaseIfInitialised(object, object->initWithTexture(texture));
}

void TARVO_ScrollTouchObject::eventPressedInternal(eng::Touch*) {
    // The tag lookup also finds the fade back from the last release, so a press within that 0.1 s
    // starts no new tint.
    if (getActionByTag(kPressAnimationTag) == nullptr && _pressEffectEnabled) animPressed();
}

void TARVO_ScrollTouchObject::eventReleasedInternal(eng::Touch*) {
    if (_pressEffectEnabled) animReleased();
}

void TARVO_ScrollTouchObject::eventCancelledInternal(eng::Touch*) {
    if (_pressEffectEnabled) animReleased();
}

void TARVO_ScrollTouchObject::animPressed() { tintTo(kPressedGrey); }

void TARVO_ScrollTouchObject::animReleased() { tintTo(kReleasedGrey); }

void TARVO_ScrollTouchObject::tintTo(uint8_t grey) {
    // A quick release can arrive while the press tint still runs. Without this stop both would
    // write the colour at once.
    stopActionByTag(kPressAnimationTag);
    eng::Action* tint = eng::TintTo::create(kTintSeconds, grey, grey, grey);
    tint->setTag(kPressAnimationTag);
    runAction(tint);
}
