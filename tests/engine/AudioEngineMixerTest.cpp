/*
 * Plays short files through the engine and compares its own view, by id, with what SDL_mixer
 * reports of its channels and its music stream. Finish callbacks append ids to a list, and the
 * tests poll update() until that list fills or a time limit passes. Since the dummy device runs in
 * real time, the limits are multiples of the 0.05 s sound. Tests of behaviour common to sounds and
 * music run once for each kind.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "tests/engine/AudioTestKinds.h"
#include "tests/engine/AudioTestSounds.h"
#include "tests/harness/TestPaths.h"

namespace {

using audio_test::Kind;
using eng::AudioEngine;

// Real playback through SDL_mixer on SDL's dummy driver, which consumes sound at the speed of a sound card.
class AudioEngineMixer : public testing::Test {
protected:
    void SetUp() override {
        // SDL picks its audio driver when audio is opened, so the variable has to be set before
        // start().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // One folder per test: ctest runs the tests of a suite side by side.
        _dir = testing_support::scratchDir(std::string("audio_mixer_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        _short = audio_test::writeSineWav(_dir + "/short.wav", 0.05);
        ASSERT_TRUE(_audio.start(AudioEngine::Output::Mixer));
    }
    void TearDown() override {
        // The engine closes before the variable goes, so the next test in the process starts from
        // a clean environment.
        _audio.end();
        unsetenv("SDL_AUDIODRIVER");
    }

    // The device keeps its own time, so this polls frames until `done` holds or a generous deadline passes.
    bool runFramesUntil(const std::function<bool()>& done, Uint32 limitMs = 5000) {
        Uint32 deadline = SDL_GetTicks() + limitMs;
        while (SDL_GetTicks() < deadline) {
            // The step passed in is a fixed 1/60 s although a round takes about 5 ms, so the time
            // given to update() does not match the device's clock. An end seen here has to come
            // from the device.
            _audio.update(1.0f / 60.0f);
            if (done()) return true;
            SDL_Delay(5);
        }
        return false;
    }

    int playRecorded(const std::string& path, bool loop = false, Kind kind = Kind::Sound) {
        int id = audio_test::play(_audio, kind, path, loop);
        // The callback is attached even when the play failed and the id is kInvalidId; the tests
        // of unplayable files depend on the engine accepting that.
        _audio.setFinishCallback(id, [this](int doneId, const std::string&) { _finished.push_back(doneId); });
        return id;
    }

    AudioEngine _audio;
    std::string _dir;
    std::string _short;
    std::vector<int> _finished;
};

TEST_F(AudioEngineMixer, MoreSoundsThanChannelsAllPlay) {
    // An argument of -1 asks for the channel count without changing it. With 8 channels this makes
    // 24 sounds, so the engine has to add channels twice over the starting number. They loop so
    // that none can end before the counting.
    const int sounds = 3 * Mix_AllocateChannels(-1);
    std::vector<int> ids;
    for (int i = 0; i < sounds; ++i) ids.push_back(playRecorded(_short, true));
    for (int id : ids) EXPECT_EQ(_audio.getState(id), AudioEngine::State::Playing);
    EXPECT_EQ(Mix_Playing(-1), sounds) << "no playing sound was cut off for a new one";

    // Stopping frees the channels at once, without an update() in between, and must not be taken
    // for a natural end.
    _audio.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(_finished.empty());
}

TEST_F(AudioEngineMixer, CopiesOfOneSoundStartedTogetherShareOneCopysLoudness) {
    // The same tone under another path: sharing goes by file, so this one has to keep its full
    // loudness.
    const std::string other = audio_test::writeSineWav(_dir + "/other.wav", 0.05);
    std::vector<int> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(playRecorded(_short, true));
    const int alone = playRecorded(other, true);
    // Setting the volume after the start must not undo the sharing: a copy set to 1.0 still gets a
    // quarter of the channel's range.
    for (int id : copies) _audio.setVolume(id, 1.0f);
    std::vector<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        // A volume of -1 reads the channel's level and leaves it as it is.
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    }
    // Which channel a sound landed on is not part of the promise, so the levels are compared in
    // sorted order. With a maximum of 128 they are 32 four times and 128 once.
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<int>{MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME / 4,
                                         MIX_MAX_VOLUME / 4, MIX_MAX_VOLUME}));
    EXPECT_EQ(_audio.getState(alone), AudioEngine::State::Playing);
    _audio.stopAll();
}

// Sounds play on channels, music on SDL_mixer's music stream; both behave alike through their ids.
class AudioEngineMixerBothKinds : public AudioEngineMixer, public testing::WithParamInterface<Kind> {
protected:
    // Hides the base version, so the shared tests cannot forget to pass the kind under test.
    int playRecorded(const std::string& path, bool loop = false) {
        return AudioEngineMixer::playRecorded(path, loop, GetParam());
    }
    // What SDL_mixer plays of this kind, and of the other.
    int playingOfThisKind() const { return GetParam() == Kind::Music ? Mix_PlayingMusic() : Mix_Playing(-1); }
    // Mix_PlayingMusic gives 0 or 1 while Mix_Playing(-1) counts channels; with one sound under
    // test the two can be compared alike. Both count a paused sound as playing.
    int playingOfOther() const { return GetParam() == Kind::Music ? Mix_Playing(-1) : Mix_PlayingMusic(); }
};

INSTANTIATE_TEST_SUITE_P(Kinds, AudioEngineMixerBothKinds, testing::Values(Kind::Sound, Kind::Music),
                         audio_test::kindName);

TEST_P(AudioEngineMixerBothKinds, WavPlaysToItsEndAndIsReportedOnTheCallingThread) {
    int id = playRecorded(_short);
    ASSERT_NE(id, AudioEngine::kInvalidId);
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Playing);
    EXPECT_EQ(playingOfThisKind(), 1);
    EXPECT_EQ(playingOfOther(), 0);
    // The list is filled from within update(), which runs on this thread, so it needs no lock
    // although the device plays on another.
    ASSERT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
    EXPECT_EQ(_finished, std::vector<int>{id});
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Stopped);
    EXPECT_EQ(playingOfThisKind(), 0);
}

TEST_P(AudioEngineMixerBothKinds, LoopStartsOverUntilTurnedOff) {
    int id = playRecorded(_short);
    // The loop is switched on after the start, so the flag has to reach a sound that is already
    // playing, and do so within its 0.05 s.
    _audio.setLoop(id, true);
    // Well past several lengths of the sound, it is still going.
    EXPECT_FALSE(runFramesUntil([&] { return !_finished.empty(); }, 400));
    EXPECT_EQ(playingOfThisKind(), 1);

    // Switching the loop off lets the current round finish, and that end is reported like any
    // other.
    _audio.setLoop(id, false);
    ASSERT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
    EXPECT_EQ(_finished, std::vector<int>{id});
}

TEST_P(AudioEngineMixerBothKinds, PausedSoundDoesNotEnd) {
    int id = playRecorded(_short);
    _audio.pauseAll();
    // 300 ms is six lengths of the sound, so one that ran on despite the pause would have been
    // reported by now.
    EXPECT_FALSE(runFramesUntil([&] { return !_finished.empty(); }, 300));
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Paused);
    _audio.resumeAll();
    EXPECT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
}

TEST_P(AudioEngineMixerBothKinds, StoppedOrUncachedSoundEndsUnreported) {
    // Both sounds loop, so that neither can reach its own end before it is stopped and leave a
    // report that belongs there.
    int stopped = playRecorded(_short, true);
    _audio.stop(stopped);
    EXPECT_EQ(playingOfThisKind(), 0);
    int uncached = playRecorded(_short, true);
    // Dropping a file has to stop what still plays from it, as its decoded data or stream goes
    // away.
    _audio.uncache(_short);
    EXPECT_EQ(_audio.getState(uncached), AudioEngine::State::Stopped);
    EXPECT_EQ(playingOfThisKind(), 0);
    EXPECT_FALSE(runFramesUntil([&] { return !_finished.empty(); }, 200));
}

TEST_P(AudioEngineMixerBothKinds, Mp3Plays) {
    if (!audio_test::haveLame()) GTEST_SKIP() << "lame is not installed";
    std::string mp3 = _dir + "/short.mp3";
    ASSERT_TRUE(audio_test::encodeMp3(_short, mp3));
    int id = playRecorded(mp3);
    ASSERT_NE(id, AudioEngine::kInvalidId) << Mix_GetError();
    EXPECT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
}

TEST_P(AudioEngineMixerBothKinds, FileThatCannotPlayGivesInvalidId) {
    std::ofstream(_dir + "/text.wav") << "not a sound";
    // Three ways to fail: no file, a file that is not audio, and a folder in place of a file.
    for (const std::string& path : {_dir + "/missing.mp3", _dir + "/text.wav", _dir}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(playRecorded(path), AudioEngine::kInvalidId);
    }
    EXPECT_NE(playRecorded(_short), AudioEngine::kInvalidId) << "a failure leaves the engine working";
}

TEST_F(AudioEngineMixer, NewMusicReplacesTheTrackUnreported) {
    // The first track loops, so nothing but the second one can have ended it.
    int first = playRecorded(_short, true, Kind::Music);
    int second = playRecorded(_short, false, Kind::Music);
    EXPECT_EQ(_audio.getState(first), AudioEngine::State::Stopped);
    EXPECT_EQ(_audio.getState(second), AudioEngine::State::Playing);
    ASSERT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
    EXPECT_EQ(_finished, std::vector<int>{second});
}

TEST_F(AudioEngineMixer, MusicVolumeIsTheStreamsOwn) {
    // Sound and music play the same file at the same volume, so a mix-up of the two would show.
    // The stream goes from 64 to 32 of 128, while raising the effect to full leaves it alone.
    int effect = _audio.play(_short, true, 0.5f);
    int music = _audio.playMusic(_short, true, 0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    _audio.setVolume(music, 0.25f);
    _audio.setVolume(effect, 1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_FLOAT_EQ(_audio.getVolume(music), 0.25f);
}

TEST_F(AudioEngineMixer, MusicStartedWhilePausedPlays) {
    int effect = _audio.play(_short, true);
    // The pause holds what plays at that moment and is not a lasting mode: music started
    // afterwards runs to its end while the effect stays held.
    _audio.pauseAll();
    int music = playRecorded(_short, false, Kind::Music);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(_audio.getState(effect), AudioEngine::State::Paused);
    EXPECT_EQ(_audio.getState(music), AudioEngine::State::Playing);
    ASSERT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
    EXPECT_EQ(_finished, std::vector<int>{music});
}

// A device ALSA cannot open, as on a machine without a sound card: ALSA prints its own lines unless told not to.
TEST(AudioEngineMixerOnAlsa, DeviceThatCannotOpenFailsQuietlyWithItsReason) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "pebbleton_no_such_device", 1);
    AudioEngine audio;
    std::string error;
    // Capturing covers just the start() call, so the text collected is what opening the device
    // printed.
    testing::internal::CaptureStderr();
    bool started = audio.start(AudioEngine::Output::Mixer, &error);
    std::string printed = testing::internal::GetCapturedStderr();
    // Both variables are removed before the first check, so they do not reach later tests even if
    // a check fails.
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(started);
    EXPECT_EQ(printed, "");
    EXPECT_NE(error.find("cannot open the audio device: ALSA"), std::string::npos) << error;

    // Opening the same name directly must make ALSA print. This shows that the silence above came
    // from the engine, and that it lasted no longer than its own attempt.
    snd_pcm_t* pcm = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_LT(snd_pcm_open(&pcm, "pebbleton_no_such_device", SND_PCM_STREAM_PLAYBACK, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << "ALSA speaks again once the device is probed";
}

}  // namespace
