/*
 * Stands in for a sound card by timing sounds instead of playing them. The files are still opened
 * through SDL_mixer on the dummy driver, but only to learn how long they last. Each accepted sound
 * becomes a voice whose elapsed time grows with the dt passed to update(), which removes and
 * reports those that reach their length.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

std::unique_ptr<SilentAudioBackend> SilentAudioBackend::create(std::string* error) {
    auto device = MixerDevice::open("dummy", error);
    if (!device) return nullptr;
    return std::unique_ptr<SilentAudioBackend>(new SilentAudioBackend(std::move(device)));
}

bool SilentAudioBackend::play(int id, const std::string& path, bool loop, float /*volume*/) {
    return start(id, durationOf(path), loop);
}

bool SilentAudioBackend::playMusic(int id, const std::string& path, bool loop, float /*volume*/) {
    return start(id, musicDurationOf(path), loop);
}

// A negative duration means the file could not be opened or measured, and the play is refused.
// Zero is accepted, and such a sound ends at the next update() unless it loops or is paused.
bool SilentAudioBackend::start(int id, double duration, bool loop) {
    if (duration < 0) return false;
    Voice& voice = _voices[id];
    voice.duration = duration;
    voice.loop = loop;
    return true;
}

void SilentAudioBackend::setVolume(int /*id*/, float /*volume*/) {}

void SilentAudioBackend::setLoop(int id, bool loop) {
    auto found = _voices.find(id);
    if (found != _voices.end()) found->second.loop = loop;
}

void SilentAudioBackend::stop(int id) { _voices.erase(id); }

void SilentAudioBackend::pauseAll() {
    for (auto& entry : _voices) entry.second.paused = true;
}

void SilentAudioBackend::resumeAll() {
    for (auto& entry : _voices) entry.second.paused = false;
}

// Voices hold their own copy of the length, so this affects only later plays, which measure the
// file again.
void SilentAudioBackend::uncache(const std::string& path) { _durations.erase(path); }

std::vector<int> SilentAudioBackend::update(float dt) {
    std::vector<int> finished;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        if (voice.paused) {
            ++it;
            continue;
        }
        voice.elapsed += dt;
        // Reaching the length exactly counts as the end. A 2 s loop at 1.9 s given dt 0.5 reaches
        // 2.4 and wraps to 0.4; without the loop it is reported and removed.
        if (voice.elapsed < voice.duration) {
            ++it;
        } else if (voice.loop) {
            // A looping sound of no length never ends; fmod by zero would not be a number.
            if (voice.duration > 0) voice.elapsed = std::fmod(voice.elapsed, voice.duration);
            ++it;
        } else {
            finished.push_back(it->first);
            it = _voices.erase(it);
        }
    }
    return finished;
}

double SilentAudioBackend::secondsUntilNextEnd() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [id, voice] : _voices) {
        // Clamped because a zero-length loop keeps gathering elapsed time: at 0.5 s with looping
        // then turned off, the difference is -0.5, and 0 is returned.
        if (!voice.paused && !voice.loop) soonest = std::min(soonest, std::max(0.0, voice.duration - voice.elapsed));
    }
    return soonest;
}

double SilentAudioBackend::durationOf(const std::string& path) {
    auto known = _durations.find(path);
    if (known != _durations.end()) return known->second;
    Mix_Chunk* chunk = _device->load(path);
    // Failures are not remembered, so the next play tries the file again.
    if (!chunk) return -1;
    double duration = _device->durationOf(*chunk);
    // Only the length is kept; the decoded samples are not needed.
    Mix_FreeChunk(chunk);
    _durations.emplace(path, duration);
    return duration;
}

// Opened for each play, as the real output does: only the file's header is read.
double SilentAudioBackend::musicDurationOf(const std::string& path) const {
    Mix_Music* music = _device->openMusic(path);
    if (!music) return -1;
    double duration = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    return duration;
}

}  // namespace eng
