#pragma once
// SDL's audio subsystem with SDL_mixer opened on one output driver, for as long as the object lives.
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class MixerDevice {
public:
    // Opens `driver` (an SDL audio driver name; empty lets SDL choose, honouring SDL_AUDIODRIVER).
    // Null, and the reason in `error`, when the device cannot be opened or another MixerDevice is open:
    // SDL_mixer is process-wide.
    static std::unique_ptr<MixerDevice> open(const std::string& driver, std::string* error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Decodes a whole file (WAV, MP3, OGG ...) into the device's format; null when it cannot.
    Mix_Chunk* load(const std::string& path) const;
    // Opens a file to be decoded as it plays, reading only its header now; null when it cannot.
    Mix_Music* openMusic(const std::string& path) const;
    // Playing time of a decoded chunk in seconds.
    double durationOf(const Mix_Chunk& chunk) const;
    // SDL_mixer's volume (0..MIX_MAX_VOLUME) for a linear gain.
    static int mixerVolume(float gain);

private:
    explicit MixerDevice(double bytesPerSecond) : _bytesPerSecond(bytesPerSecond) {}

    double _bytesPerSecond;
};

}  // namespace eng
