#pragma once
// Note generators: struck bars and bells, pitch glides, drums, filtered noise and plucked strings.
#include <cstdint>
#include <vector>

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen::voices {

using dsp::Samples;

// One vibrating mode of a struck body: frequency ratio, level and decay time constant in seconds.
struct Partial {
    double ratio;
    double gain;
    double tau;
};

// A struck body of the given modes at hz, lasting seconds.
Samples modal(double hz, const std::vector<Partial>& partials, double seconds);
// Bright wooden bar with a soft mallet knock.
Samples xylophone(double hz, double seconds);
// Warm, round bar with a long fundamental.
Samples marimba(double hz, double seconds);
// Glassy bell with inharmonic overtones.
Samples bell(double hz, double seconds);
// Sine whose pitch moves exponentially from fromHz to toHz within glideSeconds, with an attack-decay
// envelope.
Samples glide(double fromHz, double toHz, double glideSeconds, double seconds, double attack, double tau);
// Band-limited noise with an attack-decay envelope.
Samples noiseBurst(std::uint32_t seed, double seconds, double attack, double tau, dsp::Biquad filter);
// Noise through a band-pass whose centre moves exponentially from fromHz to toHz: swishes and swooshes.
Samples sweptNoise(std::uint32_t seed, double seconds, double fromHz, double toHz, double q, double attack,
                   double tau);
// Skin drum: a falling tone plus a filtered noise slap.
Samples drum(double fromHz, double toHz, double seconds, double tau, double slapGain, double slapHz,
             std::uint32_t seed);
// Plucked string (Karplus-Strong), softened by damping 0..1.
Samples pluck(double hz, double seconds, double damping, std::uint32_t seed);
// Two-operator FM tone with a slow attack and release: a soft flute or organ colour.
Samples fmTone(double hz, double seconds, double ratio, double index, double attack, double release);

}  // namespace assetgen::voices
