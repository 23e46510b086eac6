/*
 * Keeps a table of live sounds, keyed by id, in front of a single output. A play goes to the
 * output first and enters the table only if accepted; the per-sound calls look in the table first,
 * so ids that have ended or were never given out are ignored. The table is empty whenever there is
 * no output, which is why those calls use the output without checking it. Ends come back through
 * update(), which drops the entry and then runs its callback.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <limits>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace eng {

namespace {

// Shared by every engine and every start, so an id is never seen twice in the process.
int sNextId = 0;

std::unique_ptr<AudioBackend> openOutput(AudioEngine::Output output, std::string* error) {
    if (output == AudioEngine::Output::Mixer) return MixerAudioBackend::create(error);
    return SilentAudioBackend::create(error);
}

}  // namespace

AudioEngine& AudioEngine::shared() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::~AudioEngine() { end(); }

bool AudioEngine::start(Output output, std::string* error) {
    // The old output must go first: both kinds hold a MixerDevice, and a second one cannot open
    // while the first lives. A failed start therefore leaves the engine with no output.
    end();
    // The outputs write the reason without checking the pointer, so they get this local string
    // even when the caller passed null.
    std::string reason;
    _backend = openOutput(output, &reason);
    if (!_backend && error) *error = reason;
    return _backend != nullptr;
}

int AudioEngine::play(const std::string& path, bool loop, float volume) {
    if (!_backend) return kInvalidId;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!_backend->play(sNextId, path, loop, volume)) return kInvalidId;
    return remember(sNextId, path, loop, volume);
}

int AudioEngine::playMusic(const std::string& path, bool loop, float volume) {
    if (!_backend) return kInvalidId;
    // The id may belong to a track that has already ended; stop() then finds nothing. The old
    // track is gone even if the new file fails to play.
    stop(_musicId);
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!_backend->playMusic(sNextId, path, loop, volume)) return kInvalidId;
    _musicId = remember(sNextId, path, loop, volume);
    return _musicId;
}

int AudioEngine::remember(int id, const std::string& path, bool loop, float volume) {
    // Advanced only after the output accepted the sound: if id 5 fails to play, the next attempt
    // uses 5 again.
    ++sNextId;
    Sound& sound = _sounds[id];
    sound.path = path;
    sound.loop = loop;
    sound.volume = volume;
    return id;
}

void AudioEngine::setVolume(int id, float volume) {
    auto found = _sounds.find(id);
    if (found == _sounds.end()) return;
    found->second.volume = std::clamp(volume, 0.0f, 1.0f);
    _backend->setVolume(id, found->second.volume);
}

float AudioEngine::getVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0.0f;
}

void AudioEngine::setLoop(int id, bool loop) {
    auto found = _sounds.find(id);
    if (found == _sounds.end()) return;
    found->second.loop = loop;
    _backend->setLoop(id, loop);
}

bool AudioEngine::isLoop(int id) const {
    const Sound* sound = find(id);
    return sound && sound->loop;
}

AudioEngine::State AudioEngine::getState(int id) const {
    const Sound* sound = find(id);
    if (!sound) return State::Stopped;
    return sound->paused ? State::Paused : State::Playing;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    auto found = _sounds.find(id);
    if (found != _sounds.end()) found->second.onFinish = std::move(callback);
}

void AudioEngine::stop(int id) {
    auto found = _sounds.find(id);
    if (found == _sounds.end()) return;
    _backend->stop(id);
    _sounds.erase(found);
}

void AudioEngine::stopAll() {
    for (const auto& entry : _sounds) _backend->stop(entry.first);
    _sounds.clear();
}

void AudioEngine::pauseAll() {
    if (!_backend) return;
    _backend->pauseAll();
    for (auto& entry : _sounds) entry.second.paused = true;
}

void AudioEngine::resumeAll() {
    if (!_backend) return;
    _backend->resumeAll();
    for (auto& entry : _sounds) entry.second.paused = false;
}

// The sounds go before the data, since the output may free the buffer they play from. Music from
// the same path is stopped too.
void AudioEngine::uncache(const std::string& path) {
    if (!_backend) return;
    for (auto it = _sounds.begin(); it != _sounds.end();) {
        if (it->second.path == path) {
            _backend->stop(it->first);
            it = _sounds.erase(it);
        } else {
            ++it;
        }
    }
    _backend->uncache(path);
}

double AudioEngine::secondsUntilNextEnd() const {
    return _backend ? _backend->secondsUntilNextEnd() : std::numeric_limits<double>::infinity();
}

bool AudioEngine::update(float dt) {
    if (!_backend) return false;
    bool called = false;
    for (int id : _backend->update(dt)) {
        // An earlier callback in this batch may have stopped this sound; it is then missing here
        // and its own callback is skipped.
        auto found = _sounds.find(id);
        if (found == _sounds.end()) continue;
        // Forgotten before the call, so the callback may play, stop or end freely.
        Sound finished = std::move(found->second);
        _sounds.erase(found);
        if (!finished.onFinish) continue;
        finished.onFinish(id, finished.path);
        called = true;
    }
    return called;
}

const AudioEngine::Sound* AudioEngine::find(int id) const {
    auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : &found->second;
}

// Sounds are stopped while the output still exists. Calling this again is harmless, as the table
// is then empty.
void AudioEngine::end() {
    stopAll();
    _backend.reset();
}

}  // namespace eng
