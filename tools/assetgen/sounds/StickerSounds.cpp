// Each sticker piece has its own little sound; words in its sound name pick the character
// (an animal's voice, hooves, splashes, sparkles), the name's hash varies pitch and rhythm.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/assetgen/HashStore.h"
#include "tools/assetgen/sounds/SoundFamilies.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen {
namespace {

using dsp::midiToHz;
using dsp::Samples;

double lerp(double from, double to, double amount) {
    return from + (to - from) * amount;
}

// A friendly roar: a low hum that rises and falls, rolled with a soft "r".
Samples bigCat(double variant) {
    const double seconds = 0.9;
    Samples out(dsp::frames(seconds), 0.0f);
    dsp::Noise breath(501);
    dsp::Biquad throat = dsp::Biquad::lowPass(700, 0.9);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / dsp::kRate;
        // The hum rises by 35 percent towards the middle and comes back: with variant 0 it goes
        // from 95 Hz to about 128 Hz and down to 95 Hz again.
        const double hz = lerp(95, 125, variant) * (1 + 0.35 * std::sin(dsp::kPi * t / seconds));
        // The phase is summed step by step because the pitch changes; computing it as frequency
        // times time would bend the pitch wrongly.
        phase += 2 * dsp::kPi * hz / dsp::kRate;
        // Swings the level between 0.2 and 1.0, 28 times a second, which gives the rolled sound.
        const double roll = 0.6 + 0.4 * std::sin(2 * dsp::kPi * 28 * t);
        const double envelope = std::sin(dsp::kPi * t / seconds);
        out[i] = static_cast<float>(envelope * roll *
                                    (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * breath.next()));
    }
    throat.run(out);
    return out;
}

// A trunk toot: bright FM that swoops up and settles, with a little vibrato.
Samples trumpet(double variant) {
    const double seconds = 0.8;
    Samples out(dsp::frames(seconds), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / dsp::kRate;
        // With variant 0 the pitch climbs from 300 Hz to about 443 Hz in the first 0.15 s, then
        // sinks slowly to 414 Hz at the end.
        const double base = lerp(300, 380, variant) * (1 + 0.5 * std::min(1.0, t / 0.15)) * (1 - 0.1 * t);
        const double hz = base * (1 + 0.02 * std::sin(2 * dsp::kPi * 6 * t));
        phase += 2 * dsp::kPi * hz / dsp::kRate;
        // The smallest of the three wins: a rise over 0.05 s, full level, then a straight fall
        // over the last 0.25 s.
        const double envelope = std::min({1.0, t / 0.05, (seconds - t) / 0.25});
        // The envelope also scales the modulation depth, so the tone is brightest at full level
        // and mellows as it fades.
        out[i] = static_cast<float>(envelope * std::sin(phase + 1.8 * envelope * std::sin(phase)));
    }
    dsp::Biquad soften = dsp::Biquad::lowPass(2500, 0.7);
    soften.run(out);
    return out;
}

Samples chirps(double variant) {
    Samples out;
    // The variant stays below 1, so this gives two to four chirps; 0.5 gives 2 + 1 = 3.
    const int count = 2 + static_cast<int>(variant * 2.99);
    for (int i = 0; i < count; ++i) {
        const double from = lerp(1800, 2600, variant) * (1 + 0.08 * i);
        // Each chirp lasts 0.09 s and they start 0.11 s apart, which leaves a short gap between
        // them.
        dsp::mixInto(out, voices::glide(from, from * 1.6, 0.05, 0.09, 0.004, 0.03), dsp::frames(0.11 * i),
                     1.0f);
    }
    return out;
}

Samples hoots(double variant) {
    Samples out;
    for (int i = 0; i < 2; ++i) {
        // The second hoot starts a quarter higher in frequency, and at 0.24 s, just after the
        // first has ended at 0.22 s.
        const double from = lerp(320, 420, variant) * (i ? 1.25 : 1.0);
        Samples hoot = voices::glide(from, from * 1.5, 0.12, 0.22, 0.02, 0.09);
        dsp::mixInto(out, hoot, dsp::frames(0.24 * i), 1.0f);
    }
    return out;
}

Samples croak(double variant) {
    const double seconds = 0.45;
    Samples out(dsp::frames(seconds), 0.0f);
    const double hz = lerp(160, 220, variant);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / dsp::kRate;
        // Negative half waves are cut to zero and the rest is cubed, which leaves 24 narrow pulses
        // a second with silence between them. The tone is heard only inside these pulses, as a
        // rattle.
        const double pulse = std::pow(std::max(0.0, std::sin(2 * dsp::kPi * 24 * t)), 3);
        out[i] =
            static_cast<float>(std::sin(dsp::kPi * t / seconds) * pulse * std::sin(2 * dsp::kPi * hz * t));
    }
    return out;
}

// The variant moves only the centre of the noise band; the seed is fixed, so each hiss uses the
// same noise.
Samples hiss(double variant) {
    Samples out =
        voices::noiseBurst(511, 0.7, 0.15, 0.25, dsp::Biquad::bandPass(lerp(3500, 4500, variant), 1.5));
    dsp::fadeEdges(out, 0.0, 0.2);
    return out;
}

Samples blubs(double variant) {
    Samples out;
    for (int i = 0; i < 3; ++i) {
        const double from = lerp(110, 150, variant) * (1 + 0.2 * i);
        // The blubs last 0.2 s but start 0.14 s apart, so each one overlaps the tail of the one
        // before. Each also starts higher than the last.
        dsp::mixInto(out, voices::glide(from, from * 2.2, 0.08, 0.2, 0.005, 0.06), dsp::frames(0.14 * i),
                     1.0f);
    }
    return out;
}

Samples hooves(double variant) {
    Samples out;
    const double pitch = lerp(700, 950, variant);
    // Two pairs of steps with a longer gap between them make the gait. The second step of each
    // pair is higher and softer.
    const double hits[] = {0.0, 0.12, 0.3, 0.42};
    for (int i = 0; i < 4; ++i) {
        const Samples clop =
            voices::modal(pitch * (i % 2 ? 1.3 : 1.0), {{1.0, 1.0, 0.02}, {2.7, 0.4, 0.01}}, 0.08);
        dsp::mixInto(out, clop, dsp::frames(hits[i]), i % 2 ? 0.7f : 1.0f);
    }
    return out;
}

// A click, then 0.16 s later a slightly higher click together with a low thump, like jaws closing.
Samples snap(double variant) {
    Samples out = voices::modal(lerp(900, 1200, variant), {{1.0, 1.0, 0.015}, {2.3, 0.6, 0.008}}, 0.08);
    dsp::mixInto(out, voices::modal(lerp(900, 1200, variant) * 1.1, {{1.0, 1.0, 0.015}}, 0.08),
                 dsp::frames(0.16), 1.0f);
    dsp::mixInto(out, voices::drum(140, 90, 0.3, 0.07, 0.0, 500, 521), dsp::frames(0.16), 0.6f);
    return out;
}

Samples splash(double variant) {
    Samples out = voices::sweptNoise(531, 0.6, 2500, 900, 1.0, 0.02, 0.15);
    // A rising drop sound, mixed in at half level shortly after the falling noise has begun.
    dsp::mixInto(out, voices::glide(lerp(500, 700, variant), 1400, 0.05, 0.15, 0.002, 0.04),
                 dsp::frames(0.08), 0.5f);
    return out;
}

Samples buzz(double variant) {
    Samples out = voices::fmTone(lerp(200, 260, variant), 0.6, 2.0, 1.5, 0.05, 0.2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(0.7 + 0.3 * std::sin(2 * dsp::kPi * 7 * i / dsp::kRate));
    return out;
}

// The sun rises: a bright major arpeggio climbing on bells over a warm marimba.
Samples sunrise(double variant) {
    const int notes[] = {72, 76, 79, 84, 88};
    // The variant raises the root by up to 3 percent, about half a semitone. The other notes are
    // computed from this root, so the intervals stay exact.
    const double root = midiToHz(notes[0]) * (1 + 0.03 * variant);
    Samples out;
    for (int i = 0; i < 5; ++i) {
        const double hz = root * std::pow(2.0, (notes[i] - notes[0]) / 12.0);
        dsp::mixInto(out, voices::bell(hz, 0.7), dsp::frames(0.07 * i), 0.6f);
        // Half the frequency puts the marimba an octave below the bell.
        dsp::mixInto(out, voices::marimba(hz / 2, 0.5), dsp::frames(0.07 * i), 0.5f);
    }
    return out;
}

// The moon: a slow, soft lullaby falling on a low marimba with a faint bell above.
Samples lullaby(double variant) {
    const int notes[] = {79, 76, 72};
    const double root = midiToHz(notes[0]) * (1 + 0.03 * variant);
    Samples out;
    for (int i = 0; i < 3; ++i) {
        // The later notes lie below the first, so the exponent is negative: 76 - 79 = -3 semitones
        // gives a factor of about 0.84.
        const double hz = root * std::pow(2.0, (notes[i] - notes[0]) / 12.0);
        dsp::mixInto(out, voices::marimba(hz / 2, 0.9), dsp::frames(0.26 * i), 1.0f);
        dsp::mixInto(out, voices::bell(hz, 0.9), dsp::frames(0.26 * i), 0.12f);
    }
    return out;
}

// Trees, rocks, clouds and everything else: a short motif on marimba and bell.
Samples sparkle(double variant) {
    const int scale[] = {72, 74, 76, 79, 81, 84, 86, 88};
    // Gives 0 to 4. The largest step is 3, so the highest index is 7, the last entry of scale; a
    // longer step or a shorter scale would read past the end. A variant of 0.5 gives 2 and the
    // notes 76, 79, 84.
    const int first = static_cast<int>(variant * 4.99);
    const int steps[] = {0, 1, 3};
    Samples out;
    for (int i = 0; i < 3; ++i) {
        const double hz = midiToHz(scale[first + steps[i]]);
        dsp::mixInto(out, voices::marimba(hz, 0.6), dsp::frames(0.09 * i), 1.0f);
        dsp::mixInto(out, voices::bell(hz * 2, 0.6), dsp::frames(0.09 * i), 0.15f);
    }
    return out;
}

// The words are lower-case stems that are compared with the start of each word in a sound name, so
// one stem covers several endings.
struct Character {
    std::vector<const char*> words;
    Samples (*make)(double variant);
    // Hisses and chirps sit higher, where the ear is more sensitive, so they are kept quieter.
    double loudness;
};

// The order of the rows matters, because characterFor takes the first row that matches, wherever
// the word stands in the name. A name with both "fish" and "eagle" chirps, since the birds come
// before the water.
const std::vector<Character>& characters() {
    static const std::vector<Character> table = {
        {{"lion", "leon", "tiger", "tigre", "cheetah", "ghepard", "leopard", "leopardo"}, bigCat, 0.14},
        {{"elephant", "elefant"}, trumpet, 0.13},
        {{"bird", "uccell", "parrot", "pappagall", "flamingo", "fenicottero", "ostrich", "struzzo", "toucan",
          "tucano", "eagle", "aquila", "owl", "gufo"},
         chirps,
         0.16},
        {{"monkey", "scimmi", "gorilla", "chimp", "baboon", "babbuino"}, hoots, 0.13},
        {{"frog", "rana"}, croak, 0.17},
        {{"snake", "serpent", "cobra"}, hiss, 0.09},
        {{"hippo", "ippopotam", "rhino", "rinoceront", "buffalo", "bufal"}, blubs, 0.14},
        {{"giraffe", "giraff", "zebra", "antelope", "antilop", "gazelle", "gazzell", "horse", "cavall",
          "camel", "cammell", "deer"},
         hooves,
         0.17},
        {{"crocodile", "coccodrill", "turtle", "tartarug"}, snap, 0.15},
        {{"fish", "pesce", "water", "acqua", "lake", "lago", "river", "fiume", "pond"}, splash, 0.11},
        {{"sun", "sole"}, sunrise, 0.13},
        {{"moon", "luna", "star", "stell", "night", "nott"}, lullaby, 0.13},
        {{"bee", "ape", "butterfl", "farfall", "fly", "mosca", "insect", "insett", "beetle"}, buzz, 0.11},
    };
    return table;
}

// The lower-case letter runs of a name: "Lion_cub.mp3" -> lion, cub, mp.
std::vector<std::string> wordsOf(const std::string& name) {
    // Starts with one empty word to collect letters in. A new one is opened only when the last has
    // letters, so runs of separators add nothing. A name that ends in a digit leaves an empty last
    // word, which matches no stem.
    std::vector<std::string> words(1);
    // The unsigned type matters: isalpha and tolower are undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (unsigned char c : name) {
        if (std::isalpha(c)) {
            words.back().push_back(static_cast<char>(std::tolower(c)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

Character characterFor(const std::string& name) {
    const std::vector<std::string> words = wordsOf(name);
    for (const Character& character : characters()) {
        for (const char* stem : character.words) {
            for (const std::string& word : words) {
                // True only when the word begins with the stem: "lioness" matches "lion", but
                // "stallion" does not.
                if (word.rfind(stem, 0) == 0)
                    return character;
            }
        }
    }
    return {{}, sparkle, 0.13};
}

}  // namespace

void addStickerSounds(const std::vector<std::string>& soundNames, std::vector<SoundRecipe>& recipes) {
    for (const std::string& name : soundNames) {
        // The first eight hex digits of the hash, divided by 2 to the power 32, give a value from
        // 0 up to but not including 1; 80000000 gives 0.5. The same name therefore sounds the same
        // on every run. chirps and sparkle rely on the value staying below 1.
        const double variant = std::stoull(HashStore::hash(name).substr(0, 8), nullptr, 16) / 4294967296.0;
        const Character character = characterFor(name);
        // The comparison is case-sensitive, and a name with any other ending is written as MP3.
        const bool wav = name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0;
        // The lambda copies the function pointer and the variant, because character is gone when
        // the recipe is rendered.
        recipes.push_back({name, [make = character.make, variant] { return make(variant); },
                           character.loudness, wav ? SoundRecipe::Format::Wav : SoundRecipe::Format::Mp3});
    }
}

}  // namespace assetgen
