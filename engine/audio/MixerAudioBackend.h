#pragma once
// The real output: each sound on its own SDL_mixer channel, with more channels allocated when all are busy,
// and the music track on SDL_mixer's music stream.
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/MixerMusicTrack.h"

namespace eng {

class MixerAudioBackend : public AudioBackend {
public:
    // Null, and the reason in `error`, when no audio device can be opened (SDL_AUDIODRIVER picks the driver).
    static std::unique_ptr<MixerAudioBackend> create(std::string* error);
    ~MixerAudioBackend() override;

    bool play(int id, const std::string& path, bool loop, float volume) override;
    bool playMusic(int id, const std::string& path, bool loop, float volume) override;
    void setVolume(int id, float volume) override;
    void setLoop(int id, bool loop) override;
    void stop(int id) override;
    void pauseAll() override;
    void resumeAll() override;
    void uncache(const std::string& path) override;
    std::vector<int> update(float dt) override;
    double secondsUntilNextEnd() const override;

private:
    // What the audio thread needs to know of a channel; a channel stays taken until its end is collected.
    struct Channel {
        int id = -1;
        bool loop = false;
        Mix_Chunk* chunk = nullptr;
        float volume = 1;      // as asked for
        float share = 1;       // of the copies of its sound started together
        unsigned started = 0;  // SDL ticks
    };

    explicit MixerAudioBackend(std::unique_ptr<MixerDevice> device);
    static void onChannelFinished(int channel);
    void channelFinished(int channel);
    Mix_Chunk* chunkFor(const std::string& path);
    int takeFreeChannel(int id, bool loop, Mix_Chunk* chunk);
    int channelOf(int id);
    void releaseChannel(int channel);
    void startTogether(int channel, float volume);

    std::unique_ptr<MixerDevice> _device;  // first member: closed last
    MixerMusicTrack _music;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::mutex _mutex;  // guards _channels and _finished, shared with the audio thread
    std::vector<Channel> _channels;
    std::vector<int> _finished;
};

}  // namespace eng
