/*
 * Computes notes sample by sample into a new buffer of the requested length. Modal synthesis is
 * the base of the xylophone, marimba and bell, while the drum joins a pitch glide with a noise
 * burst. Noise takes its seed from the caller, so a sound can be made again with the same
 * arguments. Most voices fade their last milliseconds because their decay has not reached zero
 * when the buffer ends.
 */
#include "tools/assetgen/sounds/Voices.h"

#include <algorithm>
#include <cmath>

namespace assetgen::voices {

using dsp::kPi;
using dsp::kRate;

Samples modal(double hz, const std::vector<Partial>& partials, double seconds) {
    Samples out(dsp::frames(seconds), 0.0f);
    const double attack = 0.0015;
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // Modes this close to half the sample rate are left out, because above that half they
        // would fold back as false lower tones.
        if (f >= kRate * 0.45)
            continue;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            out[i] +=
                static_cast<float>(p.gain * dsp::attackDecay(t, attack, p.tau) * std::sin(2 * kPi * f * t));
        }
    }
    // Without this the cut would click: a marimba note of 0.6 s with a time constant of 0.45 s
    // still has about a quarter of its level at the end.
    dsp::fadeEdges(out, 0.0, 0.02);
    return out;
}

Samples xylophone(double hz, double seconds) {
    Samples out =
        modal(hz, {{1.0, 1.0, 0.32}, {3.0, 0.28, 0.07}, {6.2, 0.08, 0.025}, {2.0, 0.05, 0.12}}, seconds);
    dsp::Biquad knockFilter = dsp::Biquad::bandPass(2500, 0.8);
    // The truncated frequency serves as the seed, so bars of different pitch get different knocks,
    // yet each is the same on every run; 523.25 Hz gives 523.
    dsp::mixInto(out, noiseBurst(static_cast<std::uint32_t>(hz), 0.012, 0.0005, 0.003, knockFilter), 0,
                 0.25f);
    return out;
}

Samples marimba(double hz, double seconds) {
    return modal(hz, {{1.0, 1.0, 0.45}, {4.0, 0.22, 0.08}, {9.9, 0.04, 0.02}}, seconds);
}

Samples bell(double hz, double seconds) {
    return modal(hz, {{1.0, 1.0, 0.8}, {2.76, 0.45, 0.35}, {5.4, 0.2, 0.18}, {8.93, 0.08, 0.1}}, seconds);
}

Samples glide(double fromHz, double toHz, double glideSeconds, double seconds, double attack, double tau) {
    Samples out(dsp::frames(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The lower bound avoids a division by zero when glideSeconds is 0. After the glide,
        // progress stays at 1 and the pitch holds at toHz.
        const double progress = std::min(1.0, t / std::max(1e-6, glideSeconds));
        // Equal times give equal musical intervals: from 100 to 400 Hz, the halfway point is 200
        // Hz. Both frequencies must be above zero.
        const double hz = fromHz * std::pow(toHz / fromHz, progress);
        phase += 2 * kPi * hz / kRate;
        out[i] = static_cast<float>(dsp::attackDecay(t, attack, tau) * std::sin(phase));
    }
    dsp::fadeEdges(out, 0.0, 0.01);
    return out;
}

Samples noiseBurst(std::uint32_t seed, double seconds, double attack, double tau, dsp::Biquad filter) {
    dsp::Noise noise(seed);
    Samples out(dsp::frames(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The envelope is applied after the filter, so it also shapes the filter's own ringing.
        out[i] = static_cast<float>(dsp::attackDecay(t, attack, tau)) * filter.process(noise.next());
    }
    dsp::fadeEdges(out, 0.0, 0.005);
    return out;
}

Samples sweptNoise(std::uint32_t seed, double seconds, double fromHz, double toHz, double q, double attack,
                   double tau) {
    dsp::Noise noise(seed);
    dsp::Biquad filter = dsp::Biquad::bandPass(fromHz, q);
    Samples out(dsp::frames(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Retuning every 32 samples keeps the sweep smooth to the ear without computing new
        // coefficients for each sample.
        if (i % 32 == 0)
            filter.retune(dsp::Biquad::bandPass(fromHz * std::pow(toHz / fromHz, t / seconds), q));
        out[i] = static_cast<float>(dsp::attackDecay(t, attack, tau)) * filter.process(noise.next());
    }
    dsp::fadeEdges(out, 0.0, 0.01);
    return out;
}

Samples drum(double fromHz, double toHz, double seconds, double tau, double slapGain, double slapHz,
             std::uint32_t seed) {
    // The pitch settles before the sound has died away: a tau of 0.18 s gives a fall of 0.144 s.
    Samples out = glide(fromHz, toHz, tau * 0.8, seconds, 0.002, tau);
    dsp::mixInto(out, noiseBurst(seed, 0.05, 0.001, 0.012, dsp::Biquad::bandPass(slapHz, 1.2)), 0,
                 static_cast<float>(slapGain));
    return out;
}

Samples pluck(double hz, double seconds, double damping, std::uint32_t seed) {
    // The delay line holds one period in whole samples, so the pitch is rounded slightly. At least
    // two are needed for the averaging below to have a neighbour.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / hz + 0.5));
    dsp::Noise noise(seed);
    std::vector<float> line(period);
    // Low strings start darker: the cutoff is six times the pitch, 1200 Hz for 200 Hz, and never
    // above 6000 Hz.
    dsp::Biquad soften = dsp::Biquad::lowPass(std::min(6000.0, hz * 6), 0.7);
    for (float& s : line)
        s = soften.process(noise.next());
    Samples out(dsp::frames(seconds), 0.0f);
    // Half of each of two neighbours, less a small loss: a damping of 0.6 gives 0.494, so even the
    // lowest tones lose 1.2 percent per round.
    const float keep = static_cast<float>(0.5 * (1.0 - damping * 0.02));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = i % period, next = (i + 1) % period;
        // The sample is read out before it is replaced by the average. Each round through the line
        // smooths it further, so high overtones fade first, as on a real string.
        out[i] = line[at];
        line[at] = keep * (line[at] + line[next]);
    }
    dsp::fadeEdges(out, 0.001, 0.03);
    return out;
}

Samples fmTone(double hz, double seconds, double ratio, double index, double attack, double release) {
    Samples out(dsp::frames(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double left = seconds - t;
        // attack and release must be above zero, as both are divisors. The envelope falls almost
        // to zero by the last sample, so no edge fade follows.
        const double envelope = std::min({1.0, t / attack, left / release});
        const double modulator = index * envelope * std::sin(2 * kPi * hz * ratio * t);
        out[i] = static_cast<float>(envelope * std::sin(2 * kPi * hz * t + modulator));
    }
    return out;
}

}  // namespace assetgen::voices
