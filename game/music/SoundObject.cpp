/*
 * Makes a sprite that answers playSound with its effect and a short shrink and return. The result
 * of the last play is kept in _soundId, which also decides whether the sound is tried again.
 */
#include "game/music/SoundObject.h"

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "engine/base/Create.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"

namespace {

constexpr float kBounceSeconds = 0.05f;
constexpr float kBounceFactor = 0.97f;

}  // namespace

SoundObject* SoundObject::create(const char* fileName, const std::string& soundName) {
    return eng::initAndAutorelease(new SoundObject(), fileName, soundName);
}

bool SoundObject::init(const char* fileName, const std::string& soundName) {
    if (fileName == nullptr || !initWithFile(fileName)) return false;
    setfilename(fileName);
    _soundId = 0;
    _soundName = soundName;
    return true;
}

void SoundObject::playSound() {
    // Effects switched off, or a file that cannot play, silence the piece for its life.
    if (_soundId != TARVO_AudioEngine::kInvalidId) _soundId = TARVO_AudioEngine::sharedInstance()->playEffect(_soundName);
    // A bounce begun during another would take the shrunken scale as its rest, and the piece would
    // end up smaller. Normally a scale of 1 goes to 0.97 and back to 1 within a tenth of a second.
    if (getActionByTag(kBounceTag) != nullptr) return;
    float scaleX = getScaleX();
    float scaleY = getScaleY();
    eng::Action* bounce = eng::Sequence::create(
        eng::ScaleTo::create(kBounceSeconds, kBounceFactor * scaleX, kBounceFactor * scaleY),
        eng::ScaleTo::create(kBounceSeconds, scaleX, scaleY));
    bounce->setTag(kBounceTag);
    runAction(bounce);
}
