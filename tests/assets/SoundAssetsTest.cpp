/*
 * Measures the built sound files after SDL_mixer has decoded them: length, loudness, pitch,
 * balance against the music and a quiet loop point. One mixer device, opened for the whole
 * SoundFiles suite on SDL's dummy driver, turns each effect into mono 16-bit samples at one rate,
 * so the tests can do arithmetic on plain arrays. File names come from the fixed effect table, the
 * manifest and the sticker pieces in imageData.xml. The byte comparison needs no mixer and so
 * stands outside the fixture.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "tests/assets/AssetManifest.h"
#include "tests/assets/DecodedImage.h"
#include "tests/harness/TestPaths.h"

namespace asset_checks {
namespace {

// The mixer converts loaded chunks to this rate, so it turns sample counts into seconds (22050
// samples are 0.5 s) and a pitch into a period in samples.
constexpr int kRate = 44100;

// An effect, its longest sensible length, and how short it may be.
struct SoundCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Both bounds are inclusive. A manifest sound that is not listed here is only checked for decoding
// and for lasting over 0.02 s.
const SoundCase kEffects[] = {
    {"space_click.mp3", 0.02, 0.3},
    {"space_click_1.mp3", 0.02, 0.3},
    {"space_click_2.mp3", 0.02, 0.3},
    {"space_switch.mp3", 0.05, 0.6},
    {"sound_transition_in.mp3", 0.5, 2.0},
    {"sound_transition_out.mp3", 0.5, 2.0},
    {"menumain_inout.mp3", 0.2, 1.5},
    {"bongo_infolayer.mp3", 0.1, 1.0},
    {"squish_1.mp3", 0.1, 0.8},
    {"squish_2.mp3", 0.1, 0.8},
    {"squish_3.mp3", 0.1, 0.8},
    {"squish_4.mp3", 0.1, 0.8},
    {"color_ok.mp3", 0.1, 1.2},
    {"wrong.mp3", 0.2, 1.2},
    {"chimes.mp3", 0.8, 4.0},
    {"applausi.mp3", 1.5, 5.0},
    {"memory_ok_1.mp3", 0.3, 2.0},
    {"memory_ok_2.mp3", 0.3, 2.0},
    {"memory_ok_3.mp3", 0.3, 2.0},
    {"memory_error.mp3", 0.2, 1.2},
    {"cambioTurno.mp3", 0.3, 2.0},
    {"flipcard.mp3", 0.05, 0.5},
    {"shuffling.mp3", 0.5, 2.5},
    {"peel.mp3", 0.2, 1.0},
    {"boing.mp3", 0.3, 1.5},
    {"goccia.mp3", 0.08, 0.6},
    {"bubble.mp3", 0.05, 0.5},
    {"bar_1.wav", 0.8, 3.0},
    {"bar_7.wav", 0.8, 3.0},
    {"percussion_1.wav", 0.2, 1.5},
    {"percussion_2.wav", 0.15, 1.5},
    {"percussion_3.wav", 0.1, 1.0},
    {"logoSoundTrack.mp3", 1.5, 6.0},
};

// The decoded samples of a sound as mono 16-bit at kRate.
struct Decoded {
    // One entry per moment because the device is mono; with two channels seconds() would report
    // double the length.
    std::vector<short> samples;
    double seconds() const { return double(samples.size()) / kRate; }
    // Widening to int lets -32768 give 32768, which a short cannot hold. No samples give 0.
    int peak() const {
        int top = 0;
        for (short s : samples)
            top = std::max(top, std::abs(int(s)));
        return top;
    }
};

class SoundFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before SDL_Init, which picks its driver from this variable; the dummy driver
        // lets the tests run on a machine without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The result counts how often the device has been opened, so 1 means this suite's settings
        // are the ones in force. decode() relies on them when it reads raw bytes as mono shorts.
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 1);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Needs the open device, whose format Mix_LoadWAV converts to. On failure out keeps its old
    // content and Mix_GetError has the reason.
    static bool decode(const std::string& name, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(builtAsset(name).c_str());
        if (!chunk)
            return false;
        const short* data = reinterpret_cast<const short*>(chunk->abuf);
        // alen counts bytes: 88200 bytes are 44100 samples, or one second. The samples are copied
        // because Mix_FreeChunk releases the buffer.
        out.samples.assign(data, data + chunk->alen / sizeof(short));
        Mix_FreeChunk(chunk);
        return true;
    }
};

// The peak must lie above 4096, an eighth of full scale, and below 32700, just short of the 16-bit
// limit where a wave is cut flat.
void expectPleasantLevel(const Decoded& sound, const std::string& name) {
    EXPECT_GT(sound.peak(), 32768 / 8) << name << " is nearly silent";
    EXPECT_LT(sound.peak(), 32700) << name << " clips";
}

TEST_F(SoundFiles, EveryEffectDecodesWithASensibleLengthAndLevel) {
    for (const SoundCase& sound : kEffects) {
        Decoded decoded;
        ASSERT_TRUE(decode(sound.name, decoded)) << sound.name << ": " << Mix_GetError();
        EXPECT_GE(decoded.seconds(), sound.minSeconds) << sound.name;
        EXPECT_LE(decoded.seconds(), sound.maxSeconds) << sound.name;
        expectPleasantLevel(decoded, sound.name);
    }
}

TEST_F(SoundFiles, EverySoundOfTheManifestDecodes) {
    int sounds = 0;
    for (const std::string& name :
         readManifest(testing_support::sourcePath("tools/assetgen/sounds/manifest.txt"))) {
        const std::string extension = std::filesystem::path(name).extension().string();
        if (extension != ".mp3" && extension != ".wav")
            continue;
        ++sounds;
        Decoded decoded;
        EXPECT_TRUE(decode(name, decoded)) << name << ": " << Mix_GetError();
        EXPECT_GT(decoded.seconds(), 0.02) << name;
    }
    // readManifest gives an empty list for a missing file, and the loop would then pass without
    // checking anything.
    EXPECT_GE(sounds, 39) << "the manifest lost sounds";
}

TEST_F(SoundFiles, EveryStickerSoundDecodes) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(testing_support::sourcePath("assets/imageData.xml").c_str()));
    const pugi::xpath_node_set pieces = document.select_nodes("data/livelli/livello/figura");
    ASSERT_FALSE(pieces.empty());
    for (const pugi::xpath_node& piece : pieces) {
        const std::string name = piece.node().attribute("soundname").as_string();
        Decoded decoded;
        ASSERT_TRUE(decode(name, decoded)) << name << ": " << Mix_GetError();
        EXPECT_GE(decoded.seconds(), 0.1) << name;
        EXPECT_LE(decoded.seconds(), 2.0) << name;
        expectPleasantLevel(decoded, name);
    }
}

// Every sound the app names: the manifest's and the sticker pieces'.
std::vector<std::string> everySoundName() {
    // Names may repeat, as when pieces share a sound. An unreadable document adds nothing here and
    // reports nothing; NoTwoSoundsAreTheSameFile notices the shortfall by its count.
    std::vector<std::string> names;
    for (const std::string& name :
         readManifest(testing_support::sourcePath("tools/assetgen/sounds/manifest.txt"))) {
        const std::string extension = std::filesystem::path(name).extension().string();
        if (extension == ".mp3" || extension == ".wav")
            names.push_back(name);
    }
    pugi::xml_document document;
    if (document.load_file(testing_support::sourcePath("assets/imageData.xml").c_str()))
        for (const pugi::xpath_node& piece : document.select_nodes("data/livelli/livello/figura"))
            names.push_back(piece.node().attribute("soundname").as_string());
    return names;
}

// The audio wrapper plays the background music at 0.2 and every effect at 1.0. Mixed so, each effect peaks
// within 6 dB of the music, and the music with the two loudest effects at once stays under full scale.
TEST_F(SoundFiles, EffectsSitNearTheMusicAndTheMixStaysUnderFullScale) {
    constexpr double kMusicVolume = 0.2;
    Decoded theme;
    ASSERT_TRUE(decode("maintheme.mp3", theme));
    const double music = theme.peak() * kMusicVolume;
    std::vector<int> peaks;
    for (const std::string& name : everySoundName()) {
        // The theme is the reference itself, and the logo track is loaded as music rather than as
        // an effect.
        if (name == "maintheme.mp3" || name == "logoSoundTrack.mp3") continue;
        Decoded effect;
        ASSERT_TRUE(decode(name, effect)) << name;
        // For amplitudes 6 dB is a factor of about 2: with a theme peak of 20000 the music plays
        // at 4000, and effects may peak from about 2005 to 7981.
        const double apart = 20 * std::log10(effect.peak() / music);
        EXPECT_LE(std::abs(apart), 6.0) << name << " is " << apart << " dB from the music";
        peaks.push_back(effect.peak());
    }
    ASSERT_GE(peaks.size(), 2u);
    // Sorting through reverse iterators puts the loudest first. Adding the bare peaks assumes the
    // worst case, that all three fall on the same sample.
    std::sort(peaks.rbegin(), peaks.rend());
    EXPECT_LT(music + peaks[0] + peaks[1], 32767.0);
}

TEST(SoundBytes, NoTwoSoundsAreTheSameFile) {
    std::map<std::string, std::string> firstWithBytes;
    std::set<std::string> read;
    for (const std::string& name : everySoundName()) {
        // A name that several pieces use is read once, or it would be reported as a copy of
        // itself.
        if (!read.insert(name).second)
            continue;
        std::ifstream in(builtAsset(name), std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The whole content is the key, so only identical files collide; emplace then keeps the
        // earlier entry, whose name goes into the message.
        const auto [first, added] = firstWithBytes.emplace(bytes, name);
        EXPECT_TRUE(added) << name << " has the same bytes as " << first->second;
    }
    EXPECT_GE(read.size(), 60u) << "sounds went missing from the lists";
}

// Strength of the repetition at a lag, -1..1, over the given span of samples.
double correlation(const std::vector<short>& s, std::size_t start, std::size_t span, double lag) {
    // A lag between two samples is interpolated: 84.28 takes 72 % of sample i + 84 and 28 % of the
    // next. Whole steps would be too coarse, as one sample is over 2 % of the highest bar's period
    // of 44.6.
    const std::size_t whole = static_cast<std::size_t>(lag);
    const double part = lag - whole;
    double product = 0, energyA = 0, energyB = 0;
    // The second condition keeps both interpolated samples inside the sound; a short sound is
    // compared over fewer samples.
    for (std::size_t i = start; i < start + span && i + whole + 1 < s.size(); ++i) {
        const double a = s[i], b = s[i + whole] * (1 - part) + s[i + whole + 1] * part;
        product += a * b;
        energyA += a * a;
        energyB += b * b;
    }
    // The tiny addend makes silence give 0 instead of dividing by zero.
    return product / std::sqrt(energyA * energyB + 1e-9);
}

TEST_F(SoundFiles, BarsPlayTheCMajorScaleOfOneOctave) {
    const double notes[] = {523.25, 587.33, 659.26, 698.46, 783.99, 880.0, 987.77};
    for (int bar = 1; bar <= 7; ++bar) {
        const std::string name = "bar_" + std::to_string(bar) + ".wav";
        Decoded decoded;
        ASSERT_TRUE(decode(name, decoded)) << name;
        // Search the period around the expected note, a semitone either way.
        const double expected = kRate / notes[bar - 1];
        double bestLag = 0, best = -1;
        // The lowest bar tries lags from about 79.5 to 89.3. The narrow range matters because a
        // periodic sound matches just as well at twice its period, an octave lower.
        for (double lag = expected / 1.06; lag <= expected * 1.06; lag += 0.02) {
            // Compares 0.2 s of sound starting 0.1 s in, past the stroke at the beginning.
            const double c = correlation(decoded.samples, kRate / 10, kRate / 5, lag);
            if (c > best) {
                best = c;
                bestLag = lag;
            }
        }
        EXPECT_GT(best, 0.9) << name << " has no clear pitch near " << notes[bar - 1] << " Hz";
        // One percent is far less than the 6 % of a semitone, so a neighbouring note cannot pass.
        EXPECT_NEAR(kRate / bestLag, notes[bar - 1], notes[bar - 1] * 0.01) << name;
    }
}

TEST_F(SoundFiles, BackgroundTracksLoadAsMusic) {
    for (const char* name : {"maintheme.mp3", "logoSoundTrack.mp3"}) {
        std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music(Mix_LoadMUS(builtAsset(name).c_str()),
                                                               Mix_FreeMusic);
        ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music.get()), MUS_MP3) << name;
    }
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> theme(Mix_LoadMUS(builtAsset("maintheme.mp3").c_str()),
                                                           Mix_FreeMusic);
    ASSERT_NE(theme, nullptr);
    // An unknown duration comes back as -1 and fails the lower bound.
    const double seconds = Mix_MusicDuration(theme.get());
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
}

TEST_F(SoundFiles, ThemeLoopsWithoutAClick) {
    Decoded theme;
    ASSERT_TRUE(decode("maintheme.mp3", theme));
    // Keeps the indexing from both ends below within the samples.
    ASSERT_GT(theme.samples.size(), 1000u);
    expectPleasantLevel(theme, "maintheme.mp3");
    // Where the loop jumps from the last sample back to the first, both sit near silence.
    const int nearZero = 32768 / 100;
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_LT(std::abs(int(theme.samples[i])), nearZero) << "sample " << i;
        EXPECT_LT(std::abs(int(theme.samples[theme.samples.size() - 1 - i])), nearZero)
            << "sample -" << i + 1;
    }
    // Checked apart from the single samples: ends at 300 and -300 each pass the limit of 327, yet
    // the jump between them would be 600.
    EXPECT_LT(std::abs(int(theme.samples.front()) - int(theme.samples.back())), nearZero);
}

}  // namespace
}  // namespace asset_checks
