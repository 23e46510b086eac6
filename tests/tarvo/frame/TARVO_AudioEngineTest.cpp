/*
 * Drives the game's audio wrapper against the shared engine and reads the results from both sides:
 * ids and volumes from the wrapper, play states from the engine. Wrapper and engine are single
 * objects shared by the tests, so the base fixture starts the engine, clears leftover effects and
 * resets both volumes before a test, then ends the engine after it. With silent output, time moves
 * just when a test steps frames, which makes the end of a sound predictable. A derived fixture
 * repeats the setup on the real mixer and asks SDL_mixer itself what is playing.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/engine/AudioTestSounds.h"
#include "tests/harness/TestPaths.h"

namespace {

using eng::AudioEngine;
constexpr float kFrame = 1.0f / 60;

class AudioWrapper : public testing::Test {
protected:
    void SetUp() override {
        // The test's own name goes into the folder name, so tests don't share sound files or the
        // settings file in which the switches are stored.
        std::string folder = testing_support::scratchDir(std::string("tarvo_audio_") +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        audio_test::writeSineWav(folder + "/half.wav", 0.5);
        audio_test::writeSineWav(folder + "/quarter.wav", 0.25);
        eng::FileUtils::getInstance()->setSearchPaths({folder});
        eng::KeyValueStore::setSharedFilePath(folder + "/settings.xml");
        // The engine has to run before the wrapper calls below. A failed assertion here leaves
        // SetUp, and the test body is then skipped.
        ASSERT_TRUE(engine().start(output()));
        wrapper()->stopAllEffects();
        wrapper()->setEffectsVolume(1.0f);
        wrapper()->setBackgroundMusicVolume(0.2f);
    }

    void TearDown() override { engine().end(); }

    // SetUp asks this virtual method which output to start, so a derived fixture changes the
    // output without repeating the setup.
    virtual AudioEngine::Output output() const { return AudioEngine::Output::Silent; }
    static AudioEngine& engine() { return AudioEngine::shared(); }
    static TARVO_AudioEngine* wrapper() { return TARVO_AudioEngine::sharedInstance(); }
    static void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine().update(kFrame);
    }
};

TEST_F(AudioWrapper, SwitchedOffEffectsStartNothing) {
    eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, true);
    EXPECT_EQ(wrapper()->playEffect("half.wav"), TARVO_AudioEngine::kInvalidId);
    EXPECT_EQ(wrapper()->playEffect("half.wav", true), TARVO_AudioEngine::kInvalidId);
    EXPECT_TRUE(wrapper()->getEffectIds().empty());

    eng::KeyValueStore::shared().setBoolForKey(SFX_DISABLED, false);
    EXPECT_NE(wrapper()->playEffect("half.wav"), TARVO_AudioEngine::kInvalidId);
}

// The stored music switch has no effect inside the wrapper: with it on, a track still starts,
// unlike effects, which the wrapper itself refuses. Code that wants silence must check the switch
// before it asks for music.
TEST_F(AudioWrapper, MusicIsNotSwitchedOffHere) {
    eng::KeyValueStore::shared().setBoolForKey(MUSIC_DISABLED, true);
    EXPECT_NE(wrapper()->playBackgroundMusic("half.wav", true), TARVO_AudioEngine::kInvalidId);
}

TEST_F(AudioWrapper, OneBackgroundTrackPlaysAtATime) {
    int first = wrapper()->playBackgroundMusic("half.wav", true);
    int second = wrapper()->playBackgroundMusic("quarter.wav", false);
    EXPECT_EQ(engine().getState(first), AudioEngine::State::Stopped);
    EXPECT_EQ(engine().getState(second), AudioEngine::State::Playing);
    EXPECT_EQ(wrapper()->getBackgroundMusicId(), second);
    EXPECT_FALSE(engine().isLoop(second));
    EXPECT_FLOAT_EQ(engine().getVolume(second), 0.2f);

    int looping = wrapper()->playBackgroundMusic("quarter.wav", true);
    EXPECT_TRUE(engine().isLoop(looping));
    // 60 frames are one second, four times the length of quarter.wav, so a track that did not loop
    // would have ended by now.
    stepFrames(60);
    EXPECT_EQ(engine().getState(looping), AudioEngine::State::Playing);
    wrapper()->stopBackgroundMusic();
    EXPECT_EQ(engine().getState(looping), AudioEngine::State::Stopped);
    EXPECT_EQ(wrapper()->getBackgroundMusicId(), looping) << "the id is kept after a stop";
}

TEST_F(AudioWrapper, MusicVolumeSetWithoutTrackAppliesToTheNextTrack) {
    // The volume is set while no track plays, so the value has to be remembered by the wrapper and
    // handed to the track started next.
    wrapper()->stopBackgroundMusic();
    wrapper()->setBackgroundMusicVolume(0.1f);
    int track = wrapper()->playBackgroundMusic("half.wav", true);
    EXPECT_FLOAT_EQ(engine().getVolume(track), 0.1f);
    wrapper()->setBackgroundMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(engine().getVolume(track), 0.2f);
}

TEST_F(AudioWrapper, EffectsVolumeAppliesToLiveAndLaterEffects) {
    int effects[3];
    for (int& id : effects) id = wrapper()->playEffect("half.wav");
    wrapper()->setEffectsVolume(0.0001f);
    for (int id : effects) EXPECT_FLOAT_EQ(engine().getVolume(id), 0.0001f);
    int later = wrapper()->playEffect("quarter.wav");
    EXPECT_FLOAT_EQ(engine().getVolume(later), 0.0001f);
    wrapper()->setEffectsVolume(1.0f);
    for (int id : effects) EXPECT_FLOAT_EQ(engine().getVolume(id), 1.0f);
    EXPECT_FLOAT_EQ(engine().getVolume(later), 1.0f);
}

TEST_F(AudioWrapper, FinishedEffectsLeaveTheListSoStopAllTouchesOnlyLiveOnes) {
    int shortOne = wrapper()->playEffect("quarter.wav");
    int longOne = wrapper()->playEffect("half.wav");
    int looping = wrapper()->playEffect("quarter.wav", true);
    EXPECT_EQ(wrapper()->getEffectIds(), (std::vector<int>{shortOne, longOne, looping}));
    // 20 frames are about 0.33 s: past the 0.25 s sound, short of the 0.5 s one.
    stepFrames(20);
    EXPECT_EQ(wrapper()->getEffectIds(), (std::vector<int>{longOne, looping}));
    // 40 frames in total are about 0.67 s, so the 0.5 s sound is over as well and the looping one
    // remains.
    stepFrames(20);
    EXPECT_EQ(wrapper()->getEffectIds(), (std::vector<int>{looping})) << "a looping effect never finishes";

    wrapper()->stopAllEffects();
    EXPECT_TRUE(wrapper()->getEffectIds().empty());
    EXPECT_EQ(engine().getState(looping), AudioEngine::State::Stopped);
}

TEST_F(AudioWrapper, StopEffectStopsItAndForgetsIt) {
    int kept = wrapper()->playEffect("half.wav");
    int stopped = wrapper()->playEffect("half.wav");
    wrapper()->stopEffect(stopped);
    EXPECT_EQ(engine().getState(stopped), AudioEngine::State::Stopped);
    EXPECT_EQ(wrapper()->getEffectIds(), std::vector<int>{kept});
}

TEST_F(AudioWrapper, UnplayableFilesGiveTheInvalidId) {
    EXPECT_EQ(wrapper()->playEffect("missing.mp3"), TARVO_AudioEngine::kInvalidId);
    EXPECT_TRUE(wrapper()->getEffectIds().empty()) << "an id that never plays would never leave the list";

    EXPECT_EQ(wrapper()->playBackgroundMusic("missing.mp3", true), TARVO_AudioEngine::kInvalidId);
    EXPECT_EQ(wrapper()->getBackgroundMusicId(), TARVO_AudioEngine::kInvalidId);
    // With the invalid id as the current track, setting the volume and stopping must still work,
    // and the volume must be stored although no track takes it.
    wrapper()->setBackgroundMusicVolume(0.3f);
    wrapper()->stopBackgroundMusic();
    EXPECT_FLOAT_EQ(wrapper()->getBackgroundMusicVolume(), 0.3f);
}

TEST_F(AudioWrapper, UnloadEffectStopsTheSoundsOfThatFile) {
    int effect = wrapper()->playEffect("half.wav");
    int other = wrapper()->playEffect("quarter.wav");
    wrapper()->unloadEffect("half.wav");
    EXPECT_EQ(engine().getState(effect), AudioEngine::State::Stopped);
    EXPECT_EQ(engine().getState(other), AudioEngine::State::Playing);
}

// The real mixer on SDL's dummy driver, which plays at the speed of a sound card.
class AudioWrapperOnMixer : public AudioWrapper {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is opened, so the variable must be set before the base
        // SetUp starts the engine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioWrapper::SetUp();
    }
    void TearDown() override {
        // The engine ends first, while the variable still names the driver it was opened with;
        // then later tests get a clean environment.
        AudioWrapper::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
    AudioEngine::Output output() const override { return AudioEngine::Output::Mixer; }
};

TEST_F(AudioWrapperOnMixer, BackgroundTrackStreamsAndEffectsTakeChannels) {
    ASSERT_NE(wrapper()->playBackgroundMusic("half.wav", true), TARVO_AudioEngine::kInvalidId);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the track is read from its file as it plays, never decoded whole";
    // Mix_Playing(-1) counts busy effect channels. Music has its own stream in SDL_mixer and takes
    // none of them.
    EXPECT_EQ(Mix_Playing(-1), 0);
    // An argument of -1 asks for the volume without changing it. SetUp chose 0.2, and 0.2 * 128 =
    // 25.6 rounds to 26, so the default constant must round to the same step.
    EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(TARVO_AudioEngine::kDefaultBackgroundMusicVolume * MIX_MAX_VOLUME));

    ASSERT_NE(wrapper()->playEffect("quarter.wav"), TARVO_AudioEngine::kInvalidId);
    EXPECT_EQ(Mix_Playing(-1), 1);
    wrapper()->stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
