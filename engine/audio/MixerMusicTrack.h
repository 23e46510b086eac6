#pragma once
// SDL_mixer's one music stream under the engine's id: decoded from its file as it plays.
#include <mutex>

#include "engine/audio/MixerDevice.h"

namespace eng {

class MixerMusicTrack {
public:
    // Hooks SDL_mixer's music end; one track per open device.
    MixerMusicTrack();
    ~MixerMusicTrack();
    MixerMusicTrack(const MixerMusicTrack&) = delete;
    MixerMusicTrack& operator=(const MixerMusicTrack&) = delete;

    // Takes `music` and plays it under `id` in place of the track before; false (and `music` freed) when it cannot.
    bool play(int id, Mix_Music* music, bool loop, float volume);
    // Whether `id` names the track, which it does from play until stop or its end is collected.
    bool holds(int id);
    void setVolume(float volume);
    void setLoop(bool loop);
    // Halts and frees the track; it is never reported as finished.
    void stop();
    void pause();
    void resume();
    // The id of the track when it has played to its end since the last call, which frees it; -1 otherwise.
    int takeFinished();

private:
    static void onMusicFinished();
    void musicFinished();

    std::mutex _mutex;  // guards every field, shared with the audio thread
    Mix_Music* _music = nullptr;
    int _id = -1;
    bool _loop = false;
    bool _finished = false;
};

}  // namespace eng
