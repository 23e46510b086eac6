/*
 * Turns float sample buffers into 16-bit mono files on disk. Both writers convert through toPcm16,
 * build the whole file in memory and pass it to writeBytes last, so an MP3 that fails to encode
 * leaves a file already at that path untouched. The LAME calls must keep their order: settings,
 * init, encode, flush, then the info frame, since each step relies on the one before.
 */
#include "tools/assetgen/sounds/AudioFile.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

namespace assetgen {
namespace {

// Clamps before scaling, because a value beyond full scale would not fit a short. The factor 32767
// keeps both signs in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384.
std::vector<short> toPcm16(const dsp::Samples& samples) {
    std::vector<short> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

// Emits the low byte first by shifting, so the result does not depend on the host's byte order.
// 44100 is 0xAC44 and becomes 44 AC 00 00 when bytes is 4.
void putLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeBytes(const std::filesystem::path& path, const char* data, std::size_t size, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // A failed open also lands here, because writing to a failed stream does nothing and leaves it
    // failed.
    if (out)
        return true;
    error = path.string() + ": cannot write";
    return false;
}

}  // namespace

bool writeWav(const std::filesystem::path& path, const dsp::Samples& samples, std::string& error) {
    const std::vector<short> pcm = toPcm16(samples);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string file;
    file += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for
    // the data chunk's header, then the samples. One second holds 88200 data bytes, so the field
    // is 88236.
    putLittle(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    putLittle(file, 16, 4);
    putLittle(file, 1, 2);  // PCM
    putLittle(file, 1, 2);  // mono
    putLittle(file, dsp::kRate, 4);
    putLittle(file, dsp::kRate * 2, 4);
    putLittle(file, 2, 2);
    putLittle(file, 16, 2);
    file += "data";
    putLittle(file, dataBytes, 4);
    // The unsigned cast keeps the two's complement bits, so -2 is stored as FE FF.
    for (short s : pcm)
        putLittle(file, static_cast<std::uint16_t>(s), 2);
    return writeBytes(path, file.data(), file.size(), error);
}

bool writeMp3(const std::filesystem::path& path, const dsp::Samples& samples, int kbps, std::string& error) {
    // The deleter closes the encoder on all the early returns below.
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) {
        error = "lame_init failed";
        return false;
    }
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), dsp::kRate);
    lame_set_out_samplerate(lame.get(), dsp::kRate);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 2);
    // The info frame carries encoder delay and padding, so decoders can play the file gaplessly.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) {
        error = path.filename().string() + ": lame_init_params failed";
        return false;
    }
    std::vector<short> pcm = toPcm16(samples);
    // 1.25 times the sample count plus 7200 is LAME's worst case for one encode call; the rest is
    // room for the flush, which appends to the same buffer.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 16384);
    int size = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                                  mp3.data(), static_cast<int>(mp3.size()));
    if (size < 0) {
        error = path.filename().string() + ": mp3 encoding failed";
        return false;
    }
    // The encoder holds samples back until a frame is full; without the flush the end of the sound
    // would be missing.
    const int tail = lame_encode_flush(lame.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
    if (tail < 0) {
        error = path.filename().string() + ": mp3 flush failed";
        return false;
    }
    size += tail;
    // The info frame at the start is rewritten now that the totals are known.
    const std::size_t infoSize = lame_get_lametag_frame(lame.get(), nullptr, 0);
    // The final frame overwrites its placeholder in place, so size does not change.
    if (infoSize > 0 && infoSize <= static_cast<std::size_t>(size)) {
        lame_get_lametag_frame(lame.get(), mp3.data(), infoSize);
    }
    return writeBytes(path, reinterpret_cast<const char*>(mp3.data()), static_cast<std::size_t>(size), error);
}

}  // namespace assetgen
