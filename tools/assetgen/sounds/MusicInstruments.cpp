// The music game's instrument: a xylophone in C major from C5 to B5 and three hand percussions.
#include <string>

#include "tools/assetgen/sounds/SoundFamilies.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen {
namespace {

using dsp::Samples;

// The position in this list gives the file name: index 0 becomes bar_1.wav, index 6 bar_7.wav. The
// loop in addMusicInstruments counts to 7 by itself, so a bar added or removed here means changing
// that count too.
constexpr int kBarNotes[] = {72, 74, 76, 77, 79, 81, 83};  // C5 D5 E5 F5 G5 A5 B5

Samples barInRoom(double hz) {
    Samples bar = voices::xylophone(hz, 1.4);
    dsp::addRoom(bar, 0.12);
    // Runs after the room so that the fade also covers the reverberation at the end; the 0.0
    // leaves the mallet's attack untouched.
    dsp::fadeEdges(bar, 0.0, 0.05);
    return bar;
}

Samples softDrum() {
    return voices::drum(150, 85, 0.7, 0.18, 0.12, 1200, 201);
}

Samples bongo() {
    Samples out = voices::drum(520, 470, 0.4, 0.1, 0.3, 3500, 202);
    // A quiet 705 Hz ring, a fifth above the settled pitch, that dies away much faster than the
    // skin.
    dsp::mixInto(out, voices::modal(470 * 1.5, {{1.0, 1.0, 0.04}}, 0.2), 0, 0.25f);
    return out;
}

Samples shaker() {
    Samples out;
    const double hits[] = {0.0, 0.13};
    for (int i = 0; i < 2; ++i) {
        // Seeds 203 and 204 give the two shakes different noise, so the second does not sound like
        // a copy.
        const Samples beads =
            voices::noiseBurst(203 + i, 0.2, 0.025, 0.035, dsp::Biquad::bandPass(3800, 0.9));
        dsp::mixInto(out, beads, dsp::frames(hits[i]), i == 0 ? 1.0f : 0.75f);
    }
    return out;
}

}  // namespace

void addMusicInstruments(std::vector<SoundRecipe>& recipes) {
    for (int i = 0; i < 7; ++i) {
        const double hz = dsp::midiToHz(kBarNotes[i]);
        // The lambda runs long after this loop has ended, so it holds its own copy of hz.
        recipes.push_back({"bar_" + std::to_string(i + 1) + ".wav", [hz] { return barInRoom(hz); }, 0.17,
                           SoundRecipe::Format::Wav});
    }
    recipes.push_back({"percussion_1.wav", softDrum, 0.2, SoundRecipe::Format::Wav});
    recipes.push_back({"percussion_2.wav", bongo, 0.18, SoundRecipe::Format::Wav});
    recipes.push_back({"percussion_3.wav", shaker, 0.14, SoundRecipe::Format::Wav});
}

}  // namespace assetgen
