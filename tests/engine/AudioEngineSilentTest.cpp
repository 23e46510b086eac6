/*
 * Runs the engine with silent output, where time passes by the steps given to update() and not by
 * a device's clock. The tests therefore count frames of 1/60 s and check which ids have finished
 * after each stretch. Ids, volumes, loops, pauses and callbacks are covered, with a parameterised
 * suite for what holds for sounds and music alike. SDL_mixer is open once per process, so one
 * engine at a time can be started.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <set>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "tests/engine/AudioTestKinds.h"
#include "tests/engine/AudioTestSounds.h"
#include "tests/harness/TestPaths.h"

namespace {

using audio_test::Kind;
using eng::AudioEngine;
// Sums of this float are not exact, so the tests step to a frame or more either side of an
// expected end and never exactly onto it.
constexpr float kFrame = 1.0f / 60.0f;

class AudioEngineSilent : public testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of a suite side by side.
        _dir = testing_support::scratchDir(std::string("audio_silent_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        // The files last 30 and 15 frames, which is where the frame counts in the tests come from.
        _halfSecond = audio_test::writeSineWav(_dir + "/half.wav", 0.5);
        _quarterSecond = audio_test::writeSineWav(_dir + "/quarter.wav", 0.25);
        ASSERT_TRUE(_audio.start(AudioEngine::Output::Silent));
    }

    void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) _audio.update(kFrame);
    }

    // Plays `path` and records its finish into `finished`.
    int playRecorded(const std::string& path, std::vector<int>& finished, bool loop = false,
                     Kind kind = Kind::Sound) {
        // The callback keeps a reference to the caller's list, so no update() may run once that
        // list is gone. The lists are locals of the test bodies, which also do the stepping, so
        // this holds.
        int id = audio_test::play(_audio, kind, path, loop);
        _audio.setFinishCallback(id, [&finished](int doneId, const std::string&) { finished.push_back(doneId); });
        return id;
    }

    AudioEngine _audio;
    std::string _dir;
    std::string _halfSecond;
    std::string _quarterSecond;
};

// Music is timed by the length SDL_mixer's stream reports, sounds by their decoded length; both behave alike.
class AudioEngineSilentBothKinds : public AudioEngineSilent, public testing::WithParamInterface<Kind> {
protected:
    int playRecorded(const std::string& path, std::vector<int>& finished, bool loop = false) {
        return AudioEngineSilent::playRecorded(path, finished, loop, GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, AudioEngineSilentBothKinds, testing::Values(Kind::Sound, Kind::Music),
                         audio_test::kindName);

TEST_F(AudioEngineSilent, IdsAreNeverHandedOutTwice) {
    std::set<int> seen;
    // Three ids at once, one after stopAll() and one after a restart make the five distinct ones
    // expected below. An id reused after any of these would let an old holder act on a new sound.
    for (int i = 0; i < 3; ++i) seen.insert(_audio.play(_halfSecond));
    _audio.stopAll();
    seen.insert(_audio.play(_halfSecond));
    _audio.end();
    ASSERT_TRUE(_audio.start(AudioEngine::Output::Silent));
    seen.insert(_audio.play(_halfSecond));

    AudioEngine other;
    ASSERT_FALSE(other.start(AudioEngine::Output::Silent)) << "SDL_mixer is open once per process";
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.count(AudioEngine::kInvalidId), 0u);
}

TEST_F(AudioEngineSilent, VolumeAndLoopBelongToOneId) {
    // Two sounds of one file, so settings kept per file instead of per id would show.
    int quiet = _audio.play(_halfSecond, false, 0.5f);
    int loud = _audio.play(_halfSecond);
    _audio.setLoop(loud, true);
    _audio.setVolume(quiet, 0.25f);

    EXPECT_FLOAT_EQ(_audio.getVolume(quiet), 0.25f);
    EXPECT_FLOAT_EQ(_audio.getVolume(loud), 1.0f);
    EXPECT_FALSE(_audio.isLoop(quiet));
    EXPECT_TRUE(_audio.isLoop(loud));

    // Volumes are held within 0 and 1: 1.5 reads back as 1 and -1 as 0.
    _audio.setVolume(quiet, 1.5f);
    EXPECT_FLOAT_EQ(_audio.getVolume(quiet), 1.0f);
    _audio.setVolume(quiet, -1.0f);
    EXPECT_FLOAT_EQ(_audio.getVolume(quiet), 0.0f);
}

TEST_F(AudioEngineSilent, FinishCallbackComesAfterTheFileHasPlayedThrough) {
    std::vector<int> finished;
    std::string finishedPath;
    // The longer sound starts first and ends last, so the order of the reports has to follow the
    // ends and not the starts.
    int half = _audio.play(_halfSecond);
    _audio.setFinishCallback(half, [&](int id, const std::string& path) {
        finished.push_back(id);
        finishedPath = path;
    });
    int quarter = playRecorded(_quarterSecond, finished);

    stepFrames(14);  // 0.233 s
    EXPECT_TRUE(finished.empty());
    stepFrames(2);  // 0.267 s
    EXPECT_EQ(finished, std::vector<int>{quarter});
    stepFrames(13);  // 0.483 s
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(_audio.getState(half), AudioEngine::State::Playing);
    stepFrames(2);  // 0.517 s
    EXPECT_EQ(finished, (std::vector<int>{quarter, half}));
    EXPECT_EQ(finishedPath, _halfSecond);
    EXPECT_EQ(_audio.getState(half), AudioEngine::State::Stopped);

    // A whole second more, twice the longer file, gives a second report time to appear.
    stepFrames(60);
    EXPECT_EQ(finished.size(), 2u) << "each sound finishes once";
}

TEST_P(AudioEngineSilentBothKinds, LoopingSoundGoesOnUntilLoopIsTurnedOff) {
    std::vector<int> finished;
    int id = playRecorded(_quarterSecond, finished, true);
    // 120 frames are 2 s, or eight rounds of the quarter second.
    stepFrames(120);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Playing);

    _audio.setLoop(id, false);
    // Wherever in its round the sound is, at most 15 frames are left, so 16 bring it to its end.
    stepFrames(16);
    EXPECT_EQ(finished, std::vector<int>{id});
}

TEST_F(AudioEngineSilent, StoppedSoundsEndWithoutCallback) {
    std::vector<int> finished;
    int first = playRecorded(_halfSecond, finished);
    int second = playRecorded(_halfSecond, finished);
    int third = playRecorded(_halfSecond, finished);

    _audio.stop(first);
    EXPECT_EQ(_audio.getState(first), AudioEngine::State::Stopped);
    EXPECT_EQ(_audio.getState(second), AudioEngine::State::Playing);

    _audio.stopAll();
    EXPECT_EQ(_audio.getState(second), AudioEngine::State::Stopped);
    EXPECT_EQ(_audio.getState(third), AudioEngine::State::Stopped);
    // One second is twice the length of the file, so a sound that was still being timed would have
    // reported its end.
    stepFrames(60);
    EXPECT_TRUE(finished.empty());

    _audio.stop(first);  // stopping twice is harmless
    _audio.stop(AudioEngine::kInvalidId);
}

TEST_F(AudioEngineSilent, PausedSoundsHoldTheirPlace) {
    std::vector<int> finished;
    int id = playRecorded(_halfSecond, finished);
    // Fifteen frames use up 0.25 s of the sound; the other half has to be there still after the
    // pause.
    stepFrames(15);
    _audio.pauseAll();
    // Started after pauseAll(), so it is not held, and it finishes during the 60 frames in which
    // the first sound stands still.
    int later = playRecorded(_quarterSecond, finished);
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Paused);
    EXPECT_EQ(_audio.getState(later), AudioEngine::State::Playing);

    stepFrames(60);
    EXPECT_EQ(finished, std::vector<int>{later});

    _audio.resumeAll();
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Playing);
    // 15 + 14 frames are 0.483 s played and the sound goes on; two more make 0.517 s and it has
    // ended. Had the paused second counted, it would have ended on the first step.
    stepFrames(14);
    EXPECT_EQ(finished.size(), 1u);
    stepFrames(2);
    EXPECT_EQ(finished, (std::vector<int>{later, id}));
}

// A loop that sleeps until the next sound ends must wake for the soonest one that can end: not a loop, not one held.
TEST_F(AudioEngineSilent, NextEndIsTheSoonestSoundThatCanEnd) {
    std::vector<int> finished;
    // Infinity stands for nothing to wait for: no sound at all, loops alone, or held sounds, as
    // the checks below go through.
    EXPECT_EQ(_audio.secondsUntilNextEnd(), std::numeric_limits<double>::infinity());
    playRecorded(_halfSecond, finished, true);
    EXPECT_EQ(_audio.secondsUntilNextEnd(), std::numeric_limits<double>::infinity()) << "a loop never ends";
    int half = playRecorded(_halfSecond, finished);
    stepFrames(6);
    // Six frames are 0.1 s, which leaves 0.4 s of the half second. The quarter second started next
    // then ends sooner and takes over as the answer.
    EXPECT_NEAR(_audio.secondsUntilNextEnd(), 0.4, 1e-3);
    playRecorded(_quarterSecond, finished);
    EXPECT_NEAR(_audio.secondsUntilNextEnd(), 0.25, 1e-3);
    _audio.pauseAll();
    EXPECT_EQ(_audio.secondsUntilNextEnd(), std::numeric_limits<double>::infinity()) << "held sounds do not end";
    _audio.resumeAll();
    // 0.45 s reaches past both ends, at 0.25 s and 0.4 s, in a single step. The return value tells
    // that callbacks ran; the following short step has none and returns false, although the loop
    // still plays.
    EXPECT_TRUE(_audio.update(0.45f)) << "both ends called back in one long update";
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_EQ(_audio.getState(half), AudioEngine::State::Stopped);
    EXPECT_FALSE(_audio.update(kFrame));
}

TEST_F(AudioEngineSilent, FinishCallbackMayStartTheNextSound) {
    int next = AudioEngine::kInvalidId;
    int first = _audio.play(_quarterSecond);
    // The callback starts a sound from inside update(), so the engine must cope with its set of
    // sounds growing while it handles the ends.
    _audio.setFinishCallback(first, [&](int, const std::string&) { next = _audio.play(_quarterSecond); });
    stepFrames(16);
    ASSERT_NE(next, AudioEngine::kInvalidId);
    EXPECT_NE(next, first);
    EXPECT_EQ(_audio.getState(next), AudioEngine::State::Playing);
}

// The files differ, so one can be dropped while the other plays on. Playing the dropped file again
// must work, since uncaching removes the decoded data and not the file.
TEST_F(AudioEngineSilent, UncacheStopsTheSoundsOfThatFileOnly) {
    int half = _audio.play(_halfSecond);
    int quarter = _audio.play(_quarterSecond);
    _audio.uncache(_halfSecond);
    EXPECT_EQ(_audio.getState(half), AudioEngine::State::Stopped);
    EXPECT_EQ(_audio.getState(quarter), AudioEngine::State::Playing);
    EXPECT_NE(_audio.play(_halfSecond), AudioEngine::kInvalidId) << "the file decodes again on demand";
}

TEST_P(AudioEngineSilentBothKinds, FileThatCannotPlayGivesInvalidId) {
    std::ofstream(_dir + "/text.wav") << "not a sound";
    // The temporary stream creates the file and closes it again, leaving it with no bytes.
    std::ofstream(_dir + "/empty.mp3");
    std::vector<int> finished;
    for (const std::string& path : {_dir + "/missing.wav", _dir + "/text.wav", _dir + "/empty.mp3", _dir}) {
        SCOPED_TRACE(path);
        // The finish callback is set on kInvalidId here as well, which the engine has to take
        // without harm.
        EXPECT_EQ(playRecorded(path, finished), AudioEngine::kInvalidId);
    }
    EXPECT_NE(playRecorded(_halfSecond, finished), AudioEngine::kInvalidId)
        << "a failure leaves the engine working";
}

TEST_F(AudioEngineSilent, MusicEndsOnceItsFileHasPlayedPausesNotCounted) {
    std::vector<int> finished;
    std::string finishedPath;
    int id = _audio.playMusic(_halfSecond);
    _audio.setFinishCallback(id, [&](int doneId, const std::string& path) {
        finished.push_back(doneId);
        finishedPath = path;
    });
    stepFrames(15);
    _audio.pauseAll();
    // The pause lasts 1 s, twice the track, so music timed by a clock that ran on would be over
    // when it resumes.
    stepFrames(60);
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Paused);
    _audio.resumeAll();
    stepFrames(14);  // 0.483 s played
    EXPECT_TRUE(finished.empty());
    stepFrames(2);  // 0.517 s
    EXPECT_EQ(finished, std::vector<int>{id});
    EXPECT_EQ(finishedPath, _halfSecond);
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Stopped);
}

TEST_F(AudioEngineSilent, NewMusicReplacesTheTrackAndLeavesSoundsPlaying) {
    std::vector<int> finished;
    int sound = playRecorded(_halfSecond, finished);
    // The first track loops and has a callback, so both its stop and the missing report are due to
    // the second track.
    int first = playRecorded(_quarterSecond, finished, true, Kind::Music);
    int second = playRecorded(_halfSecond, finished, false, Kind::Music);
    EXPECT_EQ(_audio.getState(first), AudioEngine::State::Stopped);
    EXPECT_EQ(_audio.getState(sound), AudioEngine::State::Playing);
    // The sound and the second track are equally long and started without a step between them, so
    // both end within these 31 frames (0.517 s), the sound reported first.
    stepFrames(31);
    EXPECT_EQ(finished, (std::vector<int>{sound, second})) << "the replaced track is never reported";

    // The old track is ended before the new file proves playable, so a failed playMusic() leaves
    // no music and not the previous track.
    int third = _audio.playMusic(_quarterSecond);
    EXPECT_EQ(_audio.playMusic(_dir + "/missing.mp3"), AudioEngine::kInvalidId);
    EXPECT_EQ(_audio.getState(third), AudioEngine::State::Stopped)
        << "a track that cannot play still ends the one before";
}

// Before start(), playing gives kInvalidId, and pausing or updating has to be possible without a
// device.
TEST(AudioEngineNotStarted, PlaysNothing) {
    AudioEngine audio;
    EXPECT_EQ(audio.play(testing_support::sourcePath("missing.wav")), AudioEngine::kInvalidId);
    EXPECT_EQ(audio.playMusic(testing_support::sourcePath("missing.wav")), AudioEngine::kInvalidId);
    audio.pauseAll();
    audio.update(kFrame);
    EXPECT_FALSE(audio.isStarted());
}

TEST_P(AudioEngineSilentBothKinds, Mp3LastsAsLongAsItsSound) {
    if (!audio_test::haveLame()) GTEST_SKIP() << "lame is not installed";
    std::string mp3 = _dir + "/half.mp3";
    ASSERT_TRUE(audio_test::encodeMp3(_halfSecond, mp3));
    std::vector<int> finished;
    int id = playRecorded(mp3, finished);
    ASSERT_NE(id, AudioEngine::kInvalidId);
    stepFrames(27);  // 0.45 s: MP3 frames may pad the end, never shorten it
    EXPECT_TRUE(finished.empty());
    // The extra 0.1 s is room for padding: an MP3 frame of 1152 samples lasts 26 ms at 44100 Hz,
    // so three of them fit.
    stepFrames(9);  // 0.6 s
    EXPECT_EQ(finished, std::vector<int>{id});
}

}  // namespace
