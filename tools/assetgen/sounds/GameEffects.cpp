// Feedback sounds of the games: gentle for mistakes, bright and short for successes.
#include <cmath>

#include "tools/assetgen/sounds/SoundFamilies.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen {
namespace {

using dsp::midiToHz;
using dsp::Samples;

// Paint landing on paper: a wet low blob with a short smack of noise.
Samples squish(double fromHz, double toHz, std::uint32_t seed) {
    Samples out = voices::glide(fromHz, toHz, 0.09, 0.22, 0.006, 0.06);
    // Both parts start at frame 0, and mixInto lengthens the buffer if the noise outlasts the
    // blob.
    dsp::mixInto(out, voices::sweptNoise(seed, 0.16, 1800, 500, 1.5, 0.01, 0.04), 0, 0.6f);
    return out;
}

// Note i starts step * i seconds in and rings on under the later ones, because mixInto adds to
// what is there. With step 0.08, four notes start at frames 0, 3528, 7056 and 10584. An empty list
// gives an empty buffer.
Samples arpeggio(const std::vector<int>& notes, double step, double ring) {
    Samples out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double hz = midiToHz(notes[i]);
        dsp::mixInto(out, voices::marimba(hz, ring), dsp::frames(step * i), 1.0f);
        // Doubling hz puts a faint bell an octave above the marimba.
        dsp::mixInto(out, voices::bell(hz * 2, ring), dsp::frames(step * i), 0.12f);
    }
    return out;
}

// Two soft falling notes: "try again", never a buzzer.
Samples gentleNo(int first, int second) {
    // The fall comes from the arguments, so second must be the lower note: 67 then 64 drops three
    // semitones.
    Samples out = voices::fmTone(midiToHz(first), 0.18, 1.0, 0.6, 0.01, 0.08);
    dsp::mixInto(out, voices::fmTone(midiToHz(second), 0.3, 1.0, 0.5, 0.01, 0.2), dsp::frames(0.17), 1.0f);
    // The filter runs after mixing, so both notes are softened by one continuous pass.
    dsp::Biquad soft = dsp::Biquad::lowPass(1800, 0.7);
    soft.run(out);
    return out;
}

Samples colourOk() {
    Samples out = voices::glide(520, 1250, 0.05, 0.16, 0.003, 0.05);
    dsp::mixInto(out, voices::bell(midiToHz(84), 0.5), dsp::frames(0.04), 0.35f);
    return out;
}

Samples chimes() {
    const int notes[] = {96, 91, 93, 88, 98, 91, 96, 100};
    // The fixed seed repeats the same uneven rhythm in each build. A note draws its gain first and
    // then the gap to the next one; adding or moving a draw changes all that follows.
    dsp::Noise timing(31);
    Samples out;
    double at = 0;
    for (int note : notes) {
        dsp::mixInto(out, voices::bell(midiToHz(note), 1.6), dsp::frames(at),
                     static_cast<float>(0.5 + 0.5 * timing.uniform()));
        // Gaps lie between 0.06 and 0.15 s, so the eighth note starts within 1.05 s.
        at += 0.06 + 0.09 * timing.uniform();
    }
    return out;
}

Samples applause() {
    // One generator supplies time, pitch and gain for a clap, in that order, so an extra draw
    // would reshape the whole applause.
    dsp::Noise random(41);
    const double length = 2.8;
    Samples out(dsp::frames(length), 0.0f);
    // The power pushes start times towards the beginning: a draw of 0.5 becomes 0.33 of the
    // length, about 0.92 s, so roughly half the claps start before then.
    for (int clap = 0; clap < 260; ++clap) {
        // Claps crowd in quickly and thin out towards the end.
        const double t = length * std::pow(random.uniform(), 1.6);
        const double hz = 900 + 1400 * random.uniform();
        // Each clap has its own noise seed and band centre; repeating one burst 260 times would
        // sound mechanical.
        const Samples one =
            voices::noiseBurst(100 + clap, 0.05, 0.001, 0.009, dsp::Biquad::bandPass(hz, 1.1));
        // Claps in the first 0.15 s are quieter, so the applause swells in: one at 0.075 s gets
        // half its gain.
        const double density = t < 0.15 ? t / 0.15 : 1.0;
        // Wrapping keeps the buffer at 2.8 s; a clap that runs over the end continues at the
        // start.
        dsp::mixCircular(out, one, dsp::frames(t),
                         static_cast<float>(density * (0.3 + 0.7 * random.uniform())));
    }
    // Fading comes last so that it also covers the wrapped tails at the start.
    dsp::fadeEdges(out, 0.05, 0.9);
    return out;
}

Samples memoryError() {
    return gentleNo(62, 57);
}

Samples turnChange() {
    // The second bell, five semitones higher, enters at 0.22 s over the ringing first: about 659
    // Hz, then 880 Hz.
    Samples out = voices::bell(midiToHz(76), 0.9);
    dsp::mixInto(out, voices::bell(midiToHz(81), 1.1), dsp::frames(0.22), 1.0f);
    return out;
}

Samples cardFlick(std::uint32_t seed, double brightness) {
    Samples out = voices::sweptNoise(seed, 0.12, 3500 * brightness, 1400 * brightness, 1.2, 0.004, 0.025);
    dsp::mixInto(out, voices::modal(600 * brightness, {{1.0, 1.0, 0.01}}, 0.04), dsp::frames(0.03), 0.25f);
    return out;
}

Samples shuffle() {
    dsp::Noise random(51);
    Samples out;
    double at = 0;
    // Sixteen flicks with different seeds and slightly different brightness and gain, 0.045 to
    // 0.085 s apart, so the last starts between 0.675 and 1.275 s.
    for (int i = 0; i < 16; ++i) {
        dsp::mixInto(out, cardFlick(60 + i, 0.8 + 0.4 * random.uniform()), dsp::frames(at),
                     static_cast<float>(0.6 + 0.4 * random.uniform()));
        at += 0.045 + 0.04 * random.uniform();
    }
    return out;
}

Samples peel() {
    Samples out = voices::sweptNoise(71, 0.45, 700, 4200, 2.5, 0.3, 0.08);
    // The glue lets go in tiny steps: a grainy flutter on top of the sweep.
    dsp::Noise grain(72);
    double hold = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A new gain between 0.5 and 1.5 is held for 220 frames, about 5 ms, giving some 200 steps
        // a second. Frame 0 draws too, so the initial 1 is never applied.
        if (i % 220 == 0)
            hold = 0.5 + grain.uniform();
        out[i] *= static_cast<float>(hold);
    }
    return out;
}

Samples boing() {
    const double seconds = 0.75;
    Samples out(dsp::frames(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / dsp::kRate;
        // An 11 Hz vibrato that starts at up to 30 percent of the pitch and dies away, like a
        // spring settling. The pitch under it falls from 260 towards 170 Hz.
        const double wobble = 1 + 0.3 * std::sin(2 * dsp::kPi * 11 * t) * std::exp(-t / 0.3);
        const double hz = (170 + 90 * std::exp(-t / 0.08)) * wobble;
        // The phase is summed step by step because hz keeps changing; computing it as hz * t would
        // make the pitch wrong and the wave uneven.
        phase += 2 * dsp::kPi * hz / dsp::kRate;
        const double envelope = dsp::attackDecay(t, 0.004, 0.22);
        out[i] = static_cast<float>(envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    // The envelope is still near 3 percent at 0.75 s, so a cut there could click. The fade-in is 0
    // to leave the attack alone.
    dsp::fadeEdges(out, 0.0, 0.03);
    return out;
}

Samples drop() {
    Samples out = voices::glide(650, 1500, 0.05, 0.2, 0.002, 0.045);
    // A fainter, higher second drip follows at 0.07 s.
    dsp::mixInto(out, voices::glide(900, 1900, 0.03, 0.1, 0.002, 0.02), dsp::frames(0.07), 0.25f);
    return out;
}

Samples bubblePop() {
    Samples out = voices::glide(280, 1150, 0.04, 0.14, 0.002, 0.035);
    dsp::mixInto(out, voices::noiseBurst(81, 0.01, 0.0003, 0.0015, dsp::Biquad::highPass(2500, 0.7)),
                 dsp::frames(0.035), 0.4f);
    return out;
}

}  // namespace

// Appends the recipes without running any synthesis. Sounds with parameters are wrapped in lambdas
// that fix their arguments; the others are passed as plain functions.
void addGameEffects(std::vector<SoundRecipe>& recipes) {
    // The four squishes differ in their pitch pair and noise seed, so repeated ones do not sound
    // identical.
    recipes.push_back({"squish_1.mp3", [] { return squish(320, 140, 1); }, 0.14});
    recipes.push_back({"squish_2.mp3", [] { return squish(380, 160, 2); }, 0.14});
    recipes.push_back({"squish_3.mp3", [] { return squish(280, 120, 3); }, 0.14});
    recipes.push_back({"squish_4.mp3", [] { return squish(430, 190, 4); }, 0.14});
    recipes.push_back({"color_ok.mp3", colourOk, 0.14});
    recipes.push_back({"wrong.mp3", [] { return gentleNo(67, 64); }, 0.13});
    recipes.push_back({"chimes.mp3", chimes, 0.12});
    recipes.push_back({"applausi.mp3", applause, 0.15});
    recipes.push_back({"memory_ok_1.mp3", [] { return arpeggio({72, 76, 79, 84}, 0.08, 0.7); }, 0.16});
    recipes.push_back({"memory_ok_2.mp3", [] { return arpeggio({74, 77, 81, 86}, 0.08, 0.7); }, 0.16});
    // The shorter step makes this the quickest of the three: its last note starts at 0.21 s
    // instead of 0.24 s.
    recipes.push_back({"memory_ok_3.mp3", [] { return arpeggio({76, 79, 84, 88}, 0.07, 0.7); }, 0.16});
    recipes.push_back({"memory_error.mp3", memoryError, 0.13});
    recipes.push_back({"cambioTurno.mp3", turnChange, 0.14});
    recipes.push_back({"flipcard.mp3", [] { return cardFlick(91, 1.0); }, 0.22});
    recipes.push_back({"shuffling.mp3", shuffle, 0.16});
    recipes.push_back({"peel.mp3", peel, 0.13});
    recipes.push_back({"boing.mp3", boing, 0.12});
    recipes.push_back({"goccia.mp3", drop, 0.16});
    recipes.push_back({"bubble.mp3", bubblePop, 0.17});
}

}  // namespace assetgen
