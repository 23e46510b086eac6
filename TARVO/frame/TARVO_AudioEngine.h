#pragma once
// The one way the app plays sound: a single background track, effects that obey the user's switch,
// and one volume for all effects still playing.
#include <string>
#include <vector>

class TARVO_AudioEngine {
public:
    static constexpr int kInvalidId = -1;
    // The volumes the app starts with and goes back to after a panel turned them down.
    static constexpr float kDefaultBackgroundMusicVolume = 0.2f;
    static constexpr float kDefaultEffectsVolume = 1.0f;

    // The process-wide wrapper, created on first use.
    static TARVO_AudioEngine* sharedInstance();

    TARVO_AudioEngine(const TARVO_AudioEngine&) = delete;
    TARVO_AudioEngine& operator=(const TARVO_AudioEngine&) = delete;

    // Replaces the background track with the asset, from its start; its engine id.
    int playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic();
    // Applies to the current track and to every later one.
    void setBackgroundMusicVolume(float volume);

    // Plays the asset once, or looping; kInvalidId when effects are switched off or it cannot play.
    int playEffect(const std::string& name);
    int playEffect(const std::string& name, bool loop);
    // Applies to every effect still playing and to every later one.
    void setEffectsVolume(float volume);
    void stopEffect(int id);
    void stopAllEffects();
    // Drops the engine's decoded data of the asset.
    void unloadEffect(const std::string& name);
    // Forgets an effect that has finished; the finish callback of every effect.
    void removeIdFromList(int id);

    int getBackgroundMusicId() const { return _backgroundMusicId; }
    float getBackgroundMusicVolume() const { return _backgroundMusicVolume; }
    float getEffectsVolume() const { return _effectsVolume; }
    // Ids of the effects started and not yet finished or stopped, in start order.
    const std::vector<int>& getEffectIds() const { return _effectIds; }

private:
    TARVO_AudioEngine() = default;

    int _backgroundMusicId = kInvalidId;
    float _effectsVolume = kDefaultEffectsVolume;
    float _backgroundMusicVolume = kDefaultBackgroundMusicVolume;
    std::vector<int> _effectIds;
};
