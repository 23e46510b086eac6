#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/time/MainThreadQueue.h"

namespace eng {

namespace {

constexpr int kInitialChannels = 8;
// Copies of one sound started this close together add up in phase, so they share one copy's loudness: a
// dozen cards turning at once sound as one, and the mix does not clip.
constexpr Uint32 kTogetherMs = 60;

// SDL_mixer's channel hook carries no user data; only one device can be open at a time.
MixerAudioBackend* sActiveBackend = nullptr;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::create(std::string* error) {
    auto device = MixerDevice::open("", error);
    if (!device) return nullptr;
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(device)));
}

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<MixerDevice> device) : _device(std::move(device)) {
    // The table takes the count really allocated, so an index in _channels is also SDL_mixer's
    // channel number.
    _channels.resize(Mix_AllocateChannels(kInitialChannels));
    sActiveBackend = this;
    Mix_ChannelFinished(&MixerAudioBackend::onChannelFinished);
}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: unhooked first, so halting reports no ends, then halted, so no channel
    // still reads a chunk when it is freed. The device closes later, with the members.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& entry : _chunks) Mix_FreeChunk(entry.second);
    sActiveBackend = nullptr;
}

bool MixerAudioBackend::play(int id, const std::string& path, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    int channel = takeFreeChannel(id, loop, chunk);
    if (channel < 0) return false;
    startTogether(channel, volume);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        releaseChannel(channel);
        return false;
    }
    return true;
}

bool MixerAudioBackend::playMusic(int id, const std::string& path, bool loop, float volume) {
    return _music.play(id, _device->openMusic(path), loop, volume);
}

void MixerAudioBackend::setVolume(int id, float volume) {
    if (_music.holds(id)) {
        _music.setVolume(volume);
        return;
    }
    int channel = channelOf(id);
    if (channel < 0) return;
    float share = 1;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _channels[channel].volume = volume;
        share = _channels[channel].share;
    }
    Mix_Volume(channel, MixerDevice::mixerVolume(volume * share));
}

void MixerAudioBackend::setLoop(int id, bool loop) {
    if (_music.holds(id)) {
        _music.setLoop(loop);
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    for (Channel& channel : _channels) {
        if (channel.id == id) channel.loop = loop;
    }
}

void MixerAudioBackend::stop(int id) {
    if (_music.holds(id)) {
        _music.stop();
        return;
    }
    int channel = channelOf(id);
    if (channel < 0) return;
    // Freed first, so the finish hook that halting runs ignores the channel.
    releaseChannel(channel);
    Mix_HaltChannel(channel);
}

void MixerAudioBackend::pauseAll() {
    // SDL_mixer marks a paused channel with the tick count, and a count of 0 reads as "not paused".
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
    _music.pause();
}

void MixerAudioBackend::resumeAll() {
    Mix_Resume(-1);
    _music.resume();
}

void MixerAudioBackend::uncache(const std::string& path) {
    auto found = _chunks.find(path);
    if (found == _chunks.end()) return;
    Mix_FreeChunk(found->second);
    _chunks.erase(found);
}

std::vector<int> MixerAudioBackend::update(float /*dt*/) {
    // Taken before _mutex is locked, because it may halt the music and so wait for SDL_mixer's
    // audio lock. The audio thread can hold that lock while its finish hook waits for _mutex, and
    // the two would block each other.
    int musicFinished = _music.takeFinished();
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<int> finished;
    finished.swap(_finished);
    for (Channel& channel : _channels) {
        if (channel.id >= 0 && std::find(finished.begin(), finished.end(), channel.id) != finished.end()) {
            // Freed only now, so a new sound could not take the channel while its last end was
            // still queued.
            channel = Channel();
        }
    }
    if (musicFinished >= 0) finished.push_back(musicFinished);
    return finished;
}

// Each end wakes the main loop, which hears of it in its next update().
double MixerAudioBackend::secondsUntilNextEnd() const { return std::numeric_limits<double>::infinity(); }

void MixerAudioBackend::onChannelFinished(int channel) {
    if (sActiveBackend) sActiveBackend->channelFinished(channel);
}

// Runs on the audio thread (or inside a halt on the main thread): queue the end, or start a loop over.
void MixerAudioBackend::channelFinished(int channel) {
    Mix_Chunk* restart = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (channel < 0 || channel >= static_cast<int>(_channels.size())) return;
        const Channel& state = _channels[channel];
        if (state.id < 0) return;
        if (state.loop) {
            restart = state.chunk;
        } else {
            _finished.push_back(state.id);
        }
    }
    if (!restart) MainThreadQueue::shared().wakeMainLoop();
    // SDL_mixer lets the hook restart its channel; the mixer goes on filling the same buffer.
    if (restart) Mix_PlayChannel(channel, restart, 0);
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& path) {
    auto found = _chunks.find(path);
    if (found != _chunks.end()) return found->second;
    Mix_Chunk* chunk = _device->load(path);
    // A failed load is not remembered, so the next play tries the file again.
    if (chunk) _chunks.emplace(path, chunk);
    return chunk;
}

// Never steals a busy channel: when all are taken, the mixer gets twice as many.
int MixerAudioBackend::takeFreeChannel(int id, bool loop, Mix_Chunk* chunk) {
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (size_t i = 0; i < _channels.size(); ++i) {
            if (_channels[i].id < 0) {
                _channels[i] = Channel{id, loop, chunk};
                return static_cast<int>(i);
            }
        }
        count = static_cast<int>(_channels.size());
    }
    // With 8 channels all busy this asks for 16, and the sound gets channel 8, the first new one.
    // Called without _mutex, as it may wait for the audio thread.
    int grown = Mix_AllocateChannels(std::max(kInitialChannels, count * 2));
    // No growth means no free channel, so the play fails and the playing sounds are left alone.
    if (grown <= count) return -1;
    std::lock_guard<std::mutex> lock(_mutex);
    _channels.resize(grown);
    _channels[count] = Channel{id, loop, chunk};
    return count;
}

int MixerAudioBackend::channelOf(int id) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

// The new channel and the copies of its sound started with it each get an equal share of the loudness.
void MixerAudioBackend::startTogether(int channel, float volume) {
    const Uint32 now = SDL_GetTicks();
    std::vector<std::pair<int, float>> volumes;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        Channel& started = _channels[channel];
        started.volume = volume;
        started.started = now;
        std::vector<int> together;
        for (size_t i = 0; i < _channels.size(); ++i) {
            const Channel& other = _channels[i];
            if (other.id >= 0 && other.chunk == started.chunk && now - other.started < kTogetherMs) {
                together.push_back(static_cast<int>(i));
            }
        }
        for (int i : together) {
            _channels[i].share = 1.0f / static_cast<float>(together.size());
            volumes.emplace_back(i, _channels[i].volume * _channels[i].share);
        }
    }
    // Outside the lock: the audio thread takes it while SDL holds the device.
    for (const auto& [i, gain] : volumes) Mix_Volume(i, MixerDevice::mixerVolume(gain));
}

void MixerAudioBackend::releaseChannel(int channel) {
    std::lock_guard<std::mutex> lock(_mutex);
    _channels[channel] = Channel();
}

}  // namespace eng
