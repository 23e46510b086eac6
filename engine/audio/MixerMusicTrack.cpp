#include "engine/audio/MixerMusicTrack.h"

#include <SDL_mixer.h>

#include "engine/time/MainThreadQueue.h"

namespace eng {

namespace {

// SDL_mixer's music hook carries no user data; only one device can be open at a time.
MixerMusicTrack* sActiveTrack = nullptr;

}  // namespace

MixerMusicTrack::MixerMusicTrack() {
    sActiveTrack = this;
    Mix_HookMusicFinished(&MixerMusicTrack::onMusicFinished);
}

MixerMusicTrack::~MixerMusicTrack() {
    Mix_HookMusicFinished(nullptr);
    stop();
    sActiveTrack = nullptr;
}

bool MixerMusicTrack::play(int id, Mix_Music* music, bool loop, float volume) {
    stop();
    if (!music) return false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _music = music;
        _id = id;
        _loop = loop;
    }
    Mix_VolumeMusic(MixerDevice::mixerVolume(volume));
    // Played once: the end hook starts it over while it loops, so looping can be turned off mid-play.
    if (Mix_PlayMusic(music, 0) != 0) {
        stop();
        return false;
    }
    return true;
}

bool MixerMusicTrack::holds(int id) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _music && _id == id;
}

void MixerMusicTrack::setVolume(float volume) { Mix_VolumeMusic(MixerDevice::mixerVolume(volume)); }

void MixerMusicTrack::setLoop(bool loop) {
    std::lock_guard<std::mutex> lock(_mutex);
    _loop = loop;
}

void MixerMusicTrack::stop() {
    Mix_Music* music = nullptr;
    {
        // Forgotten first, so the end hook that halting runs ignores the track.
        std::lock_guard<std::mutex> lock(_mutex);
        music = _music;
        _music = nullptr;
        _id = -1;
        _finished = false;
    }
    if (!music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
}

void MixerMusicTrack::pause() { Mix_PauseMusic(); }

void MixerMusicTrack::resume() { Mix_ResumeMusic(); }

int MixerMusicTrack::takeFinished() {
    int id = -1;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_finished) id = _id;
    }
    if (id >= 0) stop();
    return id;
}

void MixerMusicTrack::onMusicFinished() {
    if (sActiveTrack) sActiveTrack->musicFinished();
}

// Runs with SDL_mixer's audio lock held, on the audio thread or inside a halt: note the end, or start a loop over.
void MixerMusicTrack::musicFinished() {
    Mix_Music* restart = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_music) return;
        if (_loop) {
            restart = _music;
        } else {
            _finished = true;
        }
    }
    if (!restart) MainThreadQueue::shared().wakeMainLoop();
    // SDL_mixer lets this hook restart the music, with no gap in the sound.
    if (restart) Mix_PlayMusic(restart, 0);
}

}  // namespace eng
