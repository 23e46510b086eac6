#pragma once
// Plays sound files by id: each play gets an id of its own, through which it is tuned, stopped and heard ending.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    enum class Output {
        Mixer,   // the sound card through SDL_mixer
        Silent,  // nothing heard; sounds last as long as their files on the dt given to update()
    };
    enum class State { Stopped, Playing, Paused };

    // Called on the main thread, from update(), when a sound has played to its end.
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    // The process's audio engine.
    static AudioEngine& shared();

    AudioEngine() = default;
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens an output, ending the one before; false (no output, and the reason in `error` if given) when it
    // cannot be opened.
    bool start(Output output, std::string* error = nullptr);
    bool isStarted() const { return _backend != nullptr; }

    // Plays a short sound from the file at the full path, decoded whole and kept until uncache;
    // an id never handed out before, or kInvalidId when it cannot play.
    int play(const std::string& path, bool loop = false, float volume = 1.0f);
    // Plays the file as the one music track, read from disk as it plays, so a long track costs no more memory
    // than a short sound; the track before is stopped. Its id works as any other.
    int playMusic(const std::string& path, bool loop = false, float volume = 1.0f);
    // Sets the linear gain of a sound, clamped to 0..1.
    void setVolume(int id, float volume);
    // Gain of a sound; 0 for an id that is not playing.
    float getVolume(int id) const;
    // Makes a sound start over when it ends, or stop there.
    void setLoop(int id, bool loop);
    bool isLoop(int id) const;
    // Playing or Paused from play until the sound ends or is stopped, then Stopped.
    State getState(int id) const;
    // Sets what is called when the sound plays to its end (not when it is stopped).
    void setFinishCallback(int id, FinishCallback callback);

    // Silences a sound at once; its finish callback is not called.
    void stop(int id);
    void stopAll();
    // Holds every sound playing now; sounds started later play.
    void pauseAll();
    void resumeAll();
    // Drops the decoded data of a file, stopping the sounds that play it.
    void uncache(const std::string& path);

    // Once per frame: advances the output by dt seconds and calls the finish callbacks due; whether any ran.
    bool update(float dt);
    // Seconds of update() until a sound ends by itself, for a loop that sleeps until then; infinity when the
    // output wakes the loop itself, or no sound will end.
    double secondsUntilNextEnd() const;
    // Stops every sound and closes the output; ids are not handed out again after a new start.
    void end();

private:
    struct Sound {
        std::string path;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
        FinishCallback onFinish;
    };

    int remember(int id, const std::string& path, bool loop, float volume);
    const Sound* find(int id) const;

    std::unique_ptr<AudioBackend> _backend;
    std::map<int, Sound> _sounds;
    int _musicId = kInvalidId;
};

}  // namespace eng
