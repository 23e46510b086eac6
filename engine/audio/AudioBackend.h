#pragma once
// The sound output behind the audio engine; every sound is named by the engine's id.
#include <string>
#include <vector>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the file at `path` under `id`; false when the file cannot be played.
    virtual bool play(int id, const std::string& path, bool loop, float volume) = 0;
    // Starts the file as the one music track, read from disk as it plays; the engine stops the track before.
    virtual bool playMusic(int id, const std::string& path, bool loop, float volume) = 0;
    // Sets the linear gain (0..1) of a playing sound.
    virtual void setVolume(int id, float volume) = 0;
    // Makes a playing sound start over at its end, or end there.
    virtual void setLoop(int id, bool loop) = 0;
    // Silences a sound at once; it is never reported as finished.
    virtual void stop(int id) = 0;
    // Holds every playing sound where it is.
    virtual void pauseAll() = 0;
    // Lets every held sound go on.
    virtual void resumeAll() = 0;
    // Drops the decoded data of a file; no sound may be playing it.
    virtual void uncache(const std::string& path) = 0;
    // Advances the output by dt seconds; returns the ids that played to their end since the last call.
    virtual std::vector<int> update(float dt) = 0;
    // Seconds of update() until the next sound ends; infinity when none will, or when the output wakes the
    // main loop itself as sounds end.
    virtual double secondsUntilNextEnd() const = 0;
};

}  // namespace eng
