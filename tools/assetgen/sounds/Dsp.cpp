/*
 * Generates, filters, mixes and levels mono buffers at kRate, with times in seconds turned into
 * frame counts by frames. Biquad's factories compute coefficients that process applies sample by
 * sample, so a filter carries memory and a new signal needs a new one. Noise advances one state
 * for both of its outputs, which makes the order of draws part of the result. Levelling runs from
 * peak through activeRms to level.
 */
#include "tools/assetgen/sounds/Dsp.h"

#include <algorithm>
#include <cmath>

namespace assetgen::dsp {

// Adding 0.5 before the cast rounds to the nearest frame: 0.0005 s is 22.05 and gives 22. Negative
// times give 0.
std::size_t frames(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A zero state would stay zero under the shifts and xors in uniform, so seed 0 is swapped for a
// fixed nonzero value.
Noise::Noise(std::uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}

float Noise::next() {
    return static_cast<float>(uniform() * 2.0 - 1.0);
}

double Noise::uniform() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state / 4294967296.0;
}

// Dividing by a0 here lets process leave that term out of its sum.
Biquad Biquad::fromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad filter;
    filter._b0 = b0 / a0;
    filter._b1 = b1 / a0;
    filter._b2 = b2 / a0;
    filter._a1 = a1 / a0;
    filter._a2 = a2 / a0;
    return filter;
}

// Passes 0 Hz at gain 1 and cancels half of kRate. In all three factories hz must stay below that
// half, or sin(w) and alpha turn negative and the filter becomes unstable; q must be above 0.
Biquad Biquad::lowPass(double hz, double q) {
    const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return fromCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(double hz, double q) {
    const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return fromCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// Gain is 1 at hz and falls to 0 at both ends of the spectrum; a higher q narrows the band.
Biquad Biquad::bandPass(double hz, double q) {
    const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return fromCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older value moves first; swapping these lines would lose a step of history.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

void Biquad::run(Samples& samples) {
    for (float& s : samples)
        s = process(s);
}

void Biquad::retune(const Biquad& shape) {
    _b0 = shape._b0;
    _b1 = shape._b1;
    _b2 = shape._b2;
    _a1 = shape._a1;
    _a2 = shape._a2;
}

// With attack 0 the rise is skipped, so nothing divides by zero. Both branches meet at 1 when t
// equals attack, and one tau later the level is about 0.37.
double attackDecay(double t, double attack, double tau) {
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

void mixInto(Samples& dst, const Samples& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size())
        dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[offset + i] += gain * src[i];
}

// With 10 frames in dst, 4 in src and offset 8, the samples land on 8, 9, 0 and 1.
void mixCircular(Samples& dst, const Samples& src, std::size_t offset, float gain) {
    if (dst.empty())
        return;
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[(offset + i) % dst.size()] += gain * src[i];
}

// The outermost samples become exactly 0. A fade of zero frames skips its loop and the division in
// it; in a buffer shorter than both fades together, the overlap is scaled twice.
void fadeEdges(Samples& samples, double inSeconds, double outSeconds) {
    const std::size_t n = samples.size();
    const std::size_t in = std::min(n, frames(inSeconds)), out = std::min(n, frames(outSeconds));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(i) / out;
}

void addRoom(Samples& samples, double wet) {
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    const double allPassMs[] = {5.0, 1.7};
    Samples room(samples.size(), 0.0f);
    for (double ms : combMs) {
        std::vector<float> line(frames(ms / 1000.0), 0.0f);
        float damped = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The line is a ring buffer: reading the slot before overwriting it returns what was
            // stored line.size() frames earlier, 1310 for 29.7 ms.
            float& slot = line[i % line.size()];
            const float out = slot;
            // A one-pole low-pass inside the loop makes high echoes die sooner. Its weights sum to
            // 1, so the feedback of 0.78 stays below 1 and the echoes decay.
            damped = 0.6f * out + 0.4f * damped;
            slot = samples[i] + 0.78f * damped;
            room[i] += out * 0.25f;
        }
    }
    // The all-passes smear the comb echoes in time without colouring their spectrum. The room
    // keeps the input's length, so echoes past the end are cut.
    for (double ms : allPassMs) {
        std::vector<float> line(frames(ms / 1000.0), 0.0f);
        for (std::size_t i = 0; i < room.size(); ++i) {
            float& slot = line[i % line.size()];
            const float delayed = slot, in = room[i];
            slot = in + 0.7f * delayed;
            room[i] = delayed - 0.7f * slot;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += static_cast<float>(wet) * room[i];
}

float peak(const Samples& samples) {
    float top = 0;
    for (float s : samples)
        top = std::max(top, std::fabs(s));
    return top;
}

// An empty or silent buffer gives 0, which level takes as nothing to scale.
double activeRms(const Samples& samples) {
    const double floor = peak(samples) * 0.0316;
    double sum = 0;
    std::size_t count = 0;
    for (float s : samples) {
        if (std::fabs(s) < floor)
            continue;
        sum += double(s) * s;
        ++count;
    }
    return count ? std::sqrt(sum / count) : 0.0;
}

void level(Samples& samples, double targetRms, double peakLimit) {
    const double rms = activeRms(samples);
    if (rms <= 0)
        return;
    const double gain = targetRms / rms;
    // Below the knee the signal is untouched; above it peaks bend smoothly towards the limit.
    const double knee = peakLimit * 0.7;
    // The curve joins the straight part with the same slope, so the knee is not audible as a
    // corner. With peakLimit 0.9 the knee is 0.63 and a scaled sample of 1.0 comes out near 0.867.
    // peakLimit must be above 0.
    for (float& s : samples) {
        const double x = s * gain, a = std::fabs(x);
        const double y =
            a <= knee ? a : knee + (peakLimit - knee) * std::tanh((a - knee) / (peakLimit - knee));
        s = static_cast<float>(x < 0 ? -y : y);
    }
}

}  // namespace assetgen::dsp
