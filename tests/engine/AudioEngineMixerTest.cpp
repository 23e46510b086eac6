#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "tests/engine/AudioTestSounds.h"
#include "tests/harness/TestPaths.h"

namespace {

using eng::AudioEngine;

// Real playback through SDL_mixer on SDL's dummy driver, which consumes sound at the speed of a sound card.
class AudioEngineMixer : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // One folder per test: ctest runs the tests of a suite side by side.
        _dir = testing_support::scratchDir(std::string("audio_mixer_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        _short = audio_test::writeSineWav(_dir + "/short.wav", 0.05);
        ASSERT_TRUE(_audio.start(AudioEngine::Output::Mixer));
    }
    void TearDown() override {
        _audio.end();
        unsetenv("SDL_AUDIODRIVER");
    }

    // The device keeps its own time, so this polls frames until `done` holds or a generous deadline passes.
    bool runFramesUntil(const std::function<bool()>& done, Uint32 limitMs = 5000) {
        Uint32 deadline = SDL_GetTicks() + limitMs;
        while (SDL_GetTicks() < deadline) {
            _audio.update(1.0f / 60.0f);
            if (done()) return true;
            SDL_Delay(5);
        }
        return false;
    }

    int playRecorded(const std::string& path, bool loop = false) {
        int id = _audio.play(path, loop);
        _audio.setFinishCallback(id, [this](int doneId, const std::string&) { _finished.push_back(doneId); });
        return id;
    }

    AudioEngine _audio;
    std::string _dir;
    std::string _short;
    std::vector<int> _finished;
};

TEST_F(AudioEngineMixer, WavPlaysToItsEndAndIsReportedOnTheCallingThread) {
    int id = playRecorded(_short);
    ASSERT_NE(id, AudioEngine::kInvalidId);
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Playing);
    ASSERT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
    EXPECT_EQ(_finished, std::vector<int>{id});
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Stopped);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioEngineMixer, MoreSoundsThanChannelsAllPlay) {
    const int sounds = 3 * Mix_AllocateChannels(-1);
    std::vector<int> ids;
    for (int i = 0; i < sounds; ++i) ids.push_back(playRecorded(_short, true));
    for (int id : ids) EXPECT_EQ(_audio.getState(id), AudioEngine::State::Playing);
    EXPECT_EQ(Mix_Playing(-1), sounds) << "no playing sound was cut off for a new one";

    _audio.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(_finished.empty());
}

TEST_F(AudioEngineMixer, LoopStartsOverUntilTurnedOff) {
    int id = playRecorded(_short);
    _audio.setLoop(id, true);
    // Well past several lengths of the sound, it is still going.
    EXPECT_FALSE(runFramesUntil([&] { return !_finished.empty(); }, 400));
    EXPECT_EQ(Mix_Playing(-1), 1);

    _audio.setLoop(id, false);
    ASSERT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
    EXPECT_EQ(_finished, std::vector<int>{id});
}

TEST_F(AudioEngineMixer, PausedSoundDoesNotEnd) {
    int id = playRecorded(_short);
    _audio.pauseAll();
    EXPECT_FALSE(runFramesUntil([&] { return !_finished.empty(); }, 300));
    EXPECT_EQ(_audio.getState(id), AudioEngine::State::Paused);
    _audio.resumeAll();
    EXPECT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
}

TEST_F(AudioEngineMixer, Mp3Plays) {
    if (!audio_test::haveLame()) GTEST_SKIP() << "lame is not installed";
    std::string mp3 = _dir + "/short.mp3";
    ASSERT_TRUE(audio_test::encodeMp3(_short, mp3));
    int id = playRecorded(mp3);
    ASSERT_NE(id, AudioEngine::kInvalidId) << Mix_GetError();
    EXPECT_TRUE(runFramesUntil([&] { return !_finished.empty(); }));
}

TEST_F(AudioEngineMixer, FileThatCannotPlayGivesInvalidId) {
    EXPECT_EQ(_audio.play(_dir + "/missing.mp3"), AudioEngine::kInvalidId);
}

}  // namespace
