#pragma once
// One sound file of the app and how to make it.
#include <functional>
#include <string>

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen {

struct SoundRecipe {
    enum class Format { Wav, Mp3 };
    // Asset file name, e.g. "boing.mp3".
    std::string file;
    // Renders the raw sound; loudness is applied afterwards.
    std::function<dsp::Samples()> make;
    // Target RMS of the loud part; 0 keeps the level the recipe made.
    double loudness = 0.16;
    Format format = Format::Mp3;
    // MP3 bit rate in kbit/s.
    int kbps = 96;
    // Music plays quieter than effects in the app, so it is made louder (see render).
    bool music = false;
};

}  // namespace assetgen
