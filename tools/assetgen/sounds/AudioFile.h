#pragma once
// Writes mono sample buffers as 16-bit WAV or as MP3 (libmp3lame).
#include <filesystem>
#include <string>

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen {

// Writes a 16-bit PCM mono WAV at dsp::kRate; false and a message on failure.
bool writeWav(const std::filesystem::path& path, const dsp::Samples& samples, std::string& error);
// Writes a mono MP3 at dsp::kRate and the given constant bit rate; false and a message on failure.
bool writeMp3(const std::filesystem::path& path, const dsp::Samples& samples, int kbps, std::string& error);

}  // namespace assetgen
