// Short, soft interface sounds: wooden ticks for buttons, airy swooshes for curtains and menus.
#include "tools/assetgen/sounds/SoundFamilies.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen {
namespace {

using dsp::Samples;

Samples woodTick(double hz, std::uint32_t seed) {
    Samples out = voices::modal(hz, {{1.0, 1.0, 0.012}, {2.4, 0.35, 0.006}, {4.1, 0.12, 0.004}}, 0.07);
    // The noise band sits an octave above the tick, so a 1300 Hz tick gets its click around 2600
    // Hz and both move together when hz changes.
    dsp::mixInto(out, voices::noiseBurst(seed, 0.01, 0.0005, 0.002, dsp::Biquad::bandPass(hz * 2, 1.0)), 0,
                 0.3f);
    return out;
}

Samples switchToggle() {
    Samples out = woodTick(1100, 3);
    // The second tick is 1.5 times higher, a fifth up, and 45 ms later. The bell shares its start
    // time so that the two are heard as one event.
    dsp::mixInto(out, woodTick(1650, 4), dsp::frames(0.045), 0.8f);
    dsp::mixInto(out, voices::bell(2093, 0.25), dsp::frames(0.045), 0.12f);
    return out;
}

// A curtain is heavy cloth: a low, breathy sweep over its one-second run.
Samples curtainSweep(double fromHz, double toHz, std::uint32_t seed) {
    Samples out = voices::sweptNoise(seed, 1.1, fromHz, toHz, 1.4, 0.55, 0.22);
    // A fresh filter for each call starts with empty memory, so one sweep cannot leak into the
    // next.
    dsp::Biquad warm = dsp::Biquad::lowPass(2500, 0.7);
    warm.run(out);
    return out;
}

// Closing ends with a soft thump where the two halves meet.
Samples curtainCloses() {
    // Closing sweeps upwards, and the thump enters at 0.9 s while the sweep is still sounding.
    Samples out = curtainSweep(300, 1400, 11);
    dsp::mixInto(out, voices::drum(120, 80, 0.3, 0.08, 0.0, 400, 11), dsp::frames(0.9), 0.35f);
    return out;
}

Samples menuSwoosh() {
    Samples out = voices::sweptNoise(21, 0.5, 700, 2600, 2.0, 0.2, 0.1);
    // A faint tone enters 0.18 s into the noise and gives the swoosh a hint of pitch.
    dsp::mixInto(out, voices::glide(660, 990, 0.12, 0.25, 0.01, 0.06), dsp::frames(0.18), 0.12f);
    return out;
}

Samples panelBongo() {
    Samples out = voices::drum(430, 380, 0.35, 0.09, 0.25, 3000, 9);
    // Adds a quiet overtone at 380 * 1.52, about 578 Hz; the uneven ratio sounds like a drum skin
    // rather than a musical octave.
    dsp::mixInto(out, voices::modal(380 * 1.52, {{1.0, 1.0, 0.05}}, 0.2), 0, 0.2f);
    return out;
}

}  // namespace

void addInterfaceEffects(std::vector<SoundRecipe>& recipes) {
    recipes.push_back({"space_click.mp3", [] { return woodTick(1300, 1); }, 0.21});
    recipes.push_back({"space_click_1.mp3", [] { return woodTick(950, 2); }, 0.21});
    recipes.push_back({"space_click_2.mp3", [] { return woodTick(1500, 5); }, 0.2});
    recipes.push_back({"space_switch.mp3", switchToggle, 0.13});
    recipes.push_back({"sound_transition_in.mp3", curtainCloses, 0.12});
    // Opening reverses the closing sweep's frequencies and calls curtainSweep directly, so it has
    // no thump.
    recipes.push_back({"sound_transition_out.mp3", [] { return curtainSweep(1400, 300, 12); }, 0.12});
    recipes.push_back({"menumain_inout.mp3", menuSwoosh, 0.11});
    recipes.push_back({"bongo_infolayer.mp3", panelBongo, 0.15});
}

}  // namespace assetgen
