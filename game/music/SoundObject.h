#pragma once
// A playable piece of the xylophone: a touch object that plays its sound and bounces when touched.
#include <string>

#include "TARVO/touch/TARVO_TouchObject.h"

class SoundObject : public TARVO_TouchObject {
public:
    // Tag of the bounce, which a new touch does not restart.
    static constexpr int kBounceTag = 528;

    // The piece of the picture with the sound; null when the picture cannot be had.
    static SoundObject* create(const char* fileName, const std::string& soundName);

    virtual bool init(const char* fileName, const std::string& soundName);
    // The id of the last play; -1 when it was refused, or when effects were off as the piece was made.
    virtual int getSoundId() const { return _soundId; }
    virtual const std::string& getSoundName() const { return _soundName; }

    // Plays the sound (unless effects were off as the piece was made) and bounces (unless it is bouncing).
    void playSound();

protected:
    SoundObject() = default;

private:
    int _soundId = 0;
    std::string _soundName;
    bool _silencedAtEntry = false;
};
