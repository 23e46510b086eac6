// The logo jingle and the main theme: marimba melody, plucked chords and a round bass.
#include "tools/assetgen/sounds/Score.h"
#include "tools/assetgen/sounds/SoundFamilies.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen {
namespace {

using dsp::midiToHz;
using dsp::Samples;

// The start is counted in beats from 0 over the whole piece, so bar n (from 0) begins at beat 4n;
// beats is the length.
struct Note {
    double beat;
    int midi;
    double beats;
};

// One beat lasts 60 / 96 = 0.625 s, so the 48 beats of the theme make a loop of 30 s.
constexpr double kThemeTempo = 96;
constexpr int kBeatsPerBar = 4;

// Chord roots of the twelve bars (MIDI, octave 3) and whether each chord is minor.
constexpr int kRoots[12] = {48, 57, 53, 55, 48, 57, 50, 55, 53, 55, 48, 55};
// Read with the same index as kRoots: entries 1, 5 and 6 are minor, on roots 57, 57 and 50. A
// change of chord has to be made in both tables and suit the melody's bar.
constexpr bool kMinor[12] = {false, true, false, false, false, true, true, false, false, false, false, false};

// Each row is one bar and its lengths add up to four beats, so the melody fills beats 0 to 48
// without a gap. The list is static, so the returned reference stays valid.
const std::vector<Note>& themeMelody() {
    static const std::vector<Note> melody = {
        {0, 76, 1},  {1, 79, 1},  {2, 81, 1},  {3, 79, 1},   // C
        {4, 76, 1},  {5, 72, 1},  {6, 69, 2},                // Am
        {8, 72, 1},  {9, 77, 1},  {10, 81, 1}, {11, 77, 1},  // F
        {12, 79, 2}, {14, 74, 1}, {15, 71, 1},               // G
        {16, 76, 1}, {17, 79, 1}, {18, 84, 1}, {19, 83, 1},  // C
        {20, 81, 1}, {21, 76, 1}, {22, 72, 2},               // Am
        {24, 74, 1}, {25, 77, 1}, {26, 81, 1}, {27, 77, 1},  // Dm
        {28, 79, 1}, {29, 77, 1}, {30, 74, 2},               // G
        {32, 81, 1}, {33, 84, 1}, {34, 81, 1}, {35, 77, 1},  // F
        {36, 79, 1}, {37, 83, 1}, {38, 86, 1}, {39, 83, 1},  // G
        {40, 84, 2}, {42, 79, 1}, {43, 76, 1},               // C
        {44, 74, 1}, {45, 79, 1}, {46, 71, 2},               // G, leading back to the start
    };
    return melody;
}

// Minor 57 gives 57, 60, 64; major 48 gives 48, 52, 55.
std::vector<int> triad(int root, bool minor) {
    return {root, root + (minor ? 3 : 4), root + 7};
}

// Plays the chord an octave up, lowest string first, each 0.03 beat after the one before, about 19
// ms at the theme's tempo. Each string takes its own seed, counting up from the given one.
void addChordStrum(Score& score, const std::vector<int>& chord, double beat, std::uint32_t seed) {
    for (std::size_t i = 0; i < chord.size(); ++i) {
        const Samples string =
            voices::pluck(midiToHz(chord[i] + 12), 1.2, 0.6, seed + static_cast<std::uint32_t>(i));
        score.place(string, beat + 0.03 * i, 0.16f);
    }
}

Samples mainTheme() {
    const int bars = 12;
    Score score(kThemeTempo, bars * kBeatsPerBar, true);
    const double beatSeconds = score.secondsAt(1);
    for (const Note& note : themeMelody()) {
        const double hz = midiToHz(note.midi);
        // The extra 0.8 s lets notes ring past their written length. The last one starts at 28.75
        // s and lasts 2.05 s, so its final 0.8 s wraps round to the start of the loop.
        score.place(voices::marimba(hz, beatSeconds * note.beats + 0.8), note.beat, 0.5f);
        score.place(voices::bell(hz * 2, 0.6), note.beat, 0.03f);
    }
    for (int bar = 0; bar < bars; ++bar) {
        const double start = bar * kBeatsPerBar;
        const std::vector<int> chord = triad(kRoots[bar], kMinor[bar]);
        // The bass plays the root an octave down on the first beat, then the chord's fifth below
        // the root on the third: for root 48 these are 36 and 43.
        score.place(voices::fmTone(midiToHz(kRoots[bar] - 12), beatSeconds * 1.6, 1.0, 0.8, 0.01, 0.4), start,
                    0.45f);
        score.place(voices::fmTone(midiToHz(kRoots[bar] - 5), beatSeconds * 1.6, 1.0, 0.8, 0.01, 0.4),
                    start + 2, 0.35f);
        // Strums fall on the second and fourth beats. Three strings use three seeds, so bar 0
        // takes 1000 to 1002 and 1005 to 1007, and bar 1 starts at 1010 without overlap.
        addChordStrum(score, chord, start + 1, 1000 + bar * 10);
        addChordStrum(score, chord, start + 3, 1005 + bar * 10);
        // Eight noise ticks half a beat apart, the off-beat ones louder. The seeds run from 2000
        // to 2095 with no repeat.
        for (int eighth = 0; eighth < 8; ++eighth) {
            const Samples beads = voices::noiseBurst(2000 + bar * 8 + eighth, 0.08, 0.01, 0.02,
                                                     dsp::Biquad::highPass(6000, 0.7));
            score.place(beads, start + eighth * 0.5, eighth % 2 ? 0.05f : 0.03f);
        }
    }
    // The room is run over two rounds of the loop and the second kept, so its tail wraps round too.
    const Samples& once = score.mix();
    Samples twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    dsp::addRoom(twice, 0.22);
    Samples out(twice.begin() + static_cast<std::ptrdiff_t>(once.size()), twice.end());
    // The loop point falls on a quiet instant: a few milliseconds of fade keep it free of clicks.
    dsp::fadeEdges(out, 0.008, 0.008);
    return out;
}

Samples logoJingle() {
    Score score(120, 6, false);
    const int rise[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // A beat is 0.5 s here, so the four notes start 0.125 s apart and the chord follows at
        // beat 1, one step after the last.
        score.place(voices::marimba(midiToHz(rise[i]), 1.2), i * 0.25, 0.6f);
    }
    const std::vector<int> chord = {60, 64, 67, 72};
    for (std::size_t i = 0; i < chord.size(); ++i) {
        score.place(voices::pluck(midiToHz(chord[i]), 2.2, 0.4, 300 + static_cast<std::uint32_t>(i)),
                    1.0 + 0.04 * i, 0.2f);
    }
    score.place(voices::bell(midiToHz(96), 2.0), 1.0, 0.25f);
    score.place(voices::bell(midiToHz(91), 1.8), 1.25, 0.15f);
    score.place(voices::fmTone(midiToHz(48), 1.6, 1.0, 0.7, 0.01, 1.0), 1.0, 0.4f);
    // Copied because mix() returns a const reference, while the room and the fade work in place.
    Samples out = score.mix();
    dsp::addRoom(out, 0.25);
    // No fade at the start, which would dull the first strike; the end fades over 0.3 s.
    dsp::fadeEdges(out, 0.0, 0.3);
    return out;
}

}  // namespace

// The functions are stored, not called, so nothing is synthesised until render runs the recipe.
// Both entries set music, which makes render bring their peak to kTunePeak.
void addTunes(std::vector<SoundRecipe>& recipes) {
    recipes.push_back({"logoSoundTrack.mp3", logoJingle, 0.18, SoundRecipe::Format::Mp3, 96, true});
    recipes.push_back({"maintheme.mp3", mainTheme, 0.16, SoundRecipe::Format::Mp3, 64, true});
}

}  // namespace assetgen
