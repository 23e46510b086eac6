#pragma once
// The two ways the engine plays a file, for the audio tests that hold for both.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"

namespace audio_test {

enum class Kind { Sound, Music };

inline int play(eng::AudioEngine& audio, Kind kind, const std::string& path, bool loop = false) {
    return kind == Kind::Music ? audio.playMusic(path, loop) : audio.play(path, loop);
}

inline std::string kindName(const testing::TestParamInfo<Kind>& info) {
    return info.param == Kind::Music ? "Music" : "Sound";
}

}  // namespace audio_test
