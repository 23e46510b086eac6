#pragma once
// Sound files made on the spot for the audio tests: a sine tone as WAV, and the same as MP3 through lame.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace audio_test {

constexpr int kSampleRate = 44100;  // the rate the engine opens its device at, so no resampling blurs lengths

inline void putLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Writes `seconds` of a 440 Hz mono 16-bit tone; returns the path.
inline std::string writeSineWav(const std::string& path, double seconds) {
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * kSampleRate));
    const uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, kSampleRate, 4);
    putLittleEndian(out, kSampleRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        double sample = 0.3 * std::sin(2.0 * M_PI * 440.0 * i / kSampleRate);
        putLittleEndian(out, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
    }
    return path;
}

inline bool haveLame() { return std::system("command -v lame >/dev/null 2>&1") == 0; }

// Encodes a WAV file as MP3 with the lame command; false when that fails.
inline bool encodeMp3(const std::string& wavPath, const std::string& mp3Path) {
    std::string command = "lame --quiet '" + wavPath + "' '" + mp3Path + "'";
    return std::system(command.c_str()) == 0;
}

}  // namespace audio_test
