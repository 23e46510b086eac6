/*
 * Wraps the engine's audio player in one shared object that remembers the music track's id, both
 * volumes and the ids of the effects it started. An effect is listed once it has begun to play and
 * leaves the list through its finish callback or a stop. Volume changes go to the listed ids and
 * are stored for sounds started later.
 */
#include "TARVO/frame/TARVO_AudioEngine.h"

#include <algorithm>

#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

eng::AudioEngine& engine() { return eng::AudioEngine::shared(); }

std::string assetPath(const std::string& name) { return eng::FileUtils::getInstance()->fullPathForFilename(name); }

// Read afresh for each effect, so a changed switch counts from the next one; effects already
// playing go on.
bool effectsSwitchedOff() { return eng::KeyValueStore::shared().getBoolForKey(SFX_DISABLED, false); }

}  // namespace

TARVO_AudioEngine* TARVO_AudioEngine::sharedInstance() {
    // Never deleted, so the `this` held by the finish callbacks stays valid.
    static TARVO_AudioEngine* instance = new TARVO_AudioEngine();
    return instance;
}

// The engine's music track: streamed, and it replaces the track before.
int TARVO_AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    // The track starts at the stored volume, also one set before any track was played.
    _backgroundMusicId = engine().playMusic(assetPath(name), loop, _backgroundMusicVolume);
    return _backgroundMusicId;
}

void TARVO_AudioEngine::stopBackgroundMusic() { engine().stop(_backgroundMusicId); }

void TARVO_AudioEngine::setBackgroundMusicVolume(float volume) {
    engine().setVolume(_backgroundMusicId, volume);
    _backgroundMusicVolume = volume;
}

int TARVO_AudioEngine::playEffect(const std::string& name) { return playEffect(name, false); }

int TARVO_AudioEngine::playEffect(const std::string& name, bool loop) {
    if (effectsSwitchedOff()) return kInvalidId;
    // Starts unlooped at full volume; the stored volume and the loop flag are applied below, once
    // there is an id to apply them to.
    int id = engine().play(assetPath(name), false, 1.0f);
    // A sound that cannot play never finishes, so its id would stay listed for good.
    if (id == kInvalidId) return kInvalidId;
    _effectIds.push_back(id);
    for (int listed : _effectIds) engine().setVolume(listed, _effectsVolume);
    engine().setLoop(id, loop);
    engine().setFinishCallback(id, [this](int finishedId, const std::string&) { removeIdFromList(finishedId); });
    return id;
}

void TARVO_AudioEngine::setEffectsVolume(float volume) {
    for (int id : _effectIds) engine().setVolume(id, volume);
    _effectsVolume = volume;
}

void TARVO_AudioEngine::stopEffect(int id) {
    engine().stop(id);
    removeIdFromList(id);
}

void TARVO_AudioEngine::stopAllEffects() {
    for (int id : _effectIds) engine().stop(id);
    _effectIds.clear();
}

void TARVO_AudioEngine::unloadEffect(const std::string& name) { engine().uncache(assetPath(name)); }

void TARVO_AudioEngine::removeIdFromList(int id) {
    // An id that is not listed changes nothing.
    _effectIds.erase(std::remove(_effectIds.begin(), _effectIds.end(), id), _effectIds.end());
}
