#pragma once
// A small mixer that places rendered notes on a beat grid, optionally as a seamless loop.
#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen {

class Score {
public:
    // A piece of the given length in beats; with loop, tails that ring past the end come back in at the
    // start.
    Score(double beatsPerMinute, double lengthInBeats, bool loop);
    // Time in seconds of a beat position.
    double secondsAt(double beat) const;
    // Mixes sound in at the beat with the gain.
    void place(const dsp::Samples& sound, double beat, float gain);
    // The mixed piece: exactly the length of the score when looping, else as long as its last tail.
    const dsp::Samples& mix() const;

private:
    double _secondsPerBeat;
    bool _loop;
    dsp::Samples _mix;
};

}  // namespace assetgen
