/*
 * Turns a picture into a piece that sounds and gives a short squeeze when touched. Creation copies
 * the setting that turns effects off, and playSound goes by that copy and keeps the id of its
 * latest play.
 */
#include "game/music/SoundObject.h"

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/base/Create.h"
#include "engine/storage/KeyValueStore.h"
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
    _silencedAtEntry = eng::KeyValueStore::shared().getBoolForKey(SFX_DISABLED, false);
    return true;
}

void SoundObject::playSound() {
    // Effects switched off when the game opened silence the piece for its life; a play the audio engine
    // refused is tried again at the next touch.
    _soundId = _silencedAtEntry ? TARVO_AudioEngine::kInvalidId
                                : TARVO_AudioEngine::sharedInstance()->playEffect(_soundName);
    // Two quick touches play the sound twice but bounce once. A scale read in the middle of a
    // bounce would be a shrunken one, and the piece would settle there. A piece resting at 0.5
    // dips to 0.485 and returns to 0.5.
    if (getActionByTag(kBounceTag) != nullptr) return;
    float scaleX = getScaleX();
    float scaleY = getScaleY();
    eng::Action* bounce = eng::Sequence::create(
        eng::ScaleTo::create(kBounceSeconds, kBounceFactor * scaleX, kBounceFactor * scaleY),
        eng::ScaleTo::create(kBounceSeconds, scaleX, scaleY));
    bounce->setTag(kBounceTag);
    runAction(bounce);
}
