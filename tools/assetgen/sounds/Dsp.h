#pragma once
// Small signal toolkit for the synthesised sounds: mono float buffers, noise, filters, levels.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen::dsp {

using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Number of frames in the given number of seconds.
std::size_t frames(double seconds);
// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double midiToHz(double note);

// Deterministic white noise in -1..1, so every build makes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    // Next sample.
    float next();
    // Uniform value in 0..1.
    double uniform();

private:
    std::uint32_t _state;
};

// Second-order filter (RBJ cookbook forms).
class Biquad {
public:
    static Biquad lowPass(double hz, double q);
    static Biquad highPass(double hz, double q);
    static Biquad bandPass(double hz, double q);
    // Filters one sample.
    float process(float x);
    // Filters a whole buffer in place.
    void run(Samples& samples);
    // Takes over another filter's response but keeps this one's memory, for smooth sweeps.
    void retune(const Biquad& shape);

private:
    static Biquad fromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Envelope that rises linearly over attack seconds, then decays exponentially with time constant tau.
double attackDecay(double t, double attack, double tau);

// Adds gain * src into dst starting at frame offset, growing dst when needed.
void mixInto(Samples& dst, const Samples& src, std::size_t offset, float gain);
// Adds src into dst at offset, wrapping past the end back to the start (dst keeps its length).
void mixCircular(Samples& dst, const Samples& src, std::size_t offset, float gain);
// Linear fades over the first and the last seconds of the buffer.
void fadeEdges(Samples& samples, double inSeconds, double outSeconds);
// Adds a small, soft room (four damped combs and two all-passes) with the given wet level.
void addRoom(Samples& samples, double wet);
// Largest absolute sample.
float peak(const Samples& samples);
// Root mean square over the loud part (frames within 30 dB of the peak), so short tails do not count.
double activeRms(const Samples& samples);
// Scales to the target loudness, then squeezes peaks softly so nothing exceeds peakLimit.
void level(Samples& samples, double targetRms, double peakLimit);

}  // namespace assetgen::dsp
