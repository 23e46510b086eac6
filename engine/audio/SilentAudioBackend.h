#pragma once
// An output that plays nothing but keeps every sound for the length of its file, on the dt it is given:
// the decoded length of a sound, the length SDL_mixer's music stream reports for music.
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"

namespace eng {

class SilentAudioBackend : public AudioBackend {
public:
    // Null, and the reason in `error`, when SDL_mixer cannot be opened on its dummy driver, which decodes
    // the files.
    static std::unique_ptr<SilentAudioBackend> create(std::string* error);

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
    struct Voice {
        double duration = 0;
        double elapsed = 0;
        bool loop = false;
        bool paused = false;
    };

    explicit SilentAudioBackend(std::unique_ptr<MixerDevice> device) : _device(std::move(device)) {}
    bool start(int id, double duration, bool loop);
    // Seconds of sound in the file; negative when it cannot be decoded.
    double durationOf(const std::string& path);
    double musicDurationOf(const std::string& path) const;

    std::unique_ptr<MixerDevice> _device;
    std::map<std::string, double> _durations;
    std::map<int, Voice> _voices;
};

}  // namespace eng
