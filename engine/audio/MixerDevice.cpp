#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AlsaMessagesMuted.h"

namespace eng {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

bool sDeviceOpen = false;

bool initAudioSubsystem(const std::string& driver) {
    if (driver.empty()) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The hint is read only while the subsystem starts, so it is put back right after.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return started;
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(const std::string& driver, std::string* error) {
    if (sDeviceOpen) {
        *error = "the audio device is open already";
        return nullptr;
    }
    // A missing card makes ALSA print lines of its own; SDL's error below says the same in one.
    AlsaMessagesMuted alsaMuted;
    if (!initAudioSubsystem(driver)) {
        *error = std::string("cannot start the audio system: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        *error = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    sDeviceOpen = true;
    return std::unique_ptr<MixerDevice>(new MixerDevice(bytesPerSecond));
}

MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sDeviceOpen = false;
}

Mix_Chunk* MixerDevice::load(const std::string& path) const {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    // Closed here: SDL_mixer 2.6 leaves the file open when it rejects a very short one.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

Mix_Music* MixerDevice::openMusic(const std::string& path) const { return Mix_LoadMUS(path.c_str()); }

double MixerDevice::durationOf(const Mix_Chunk& chunk) const { return chunk.alen / _bytesPerSecond; }

int MixerDevice::mixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace eng
