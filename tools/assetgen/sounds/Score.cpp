/*
 * Turns beat positions into sample offsets and mixes sounds into one buffer there. The buffer
 * starts silent at full length, because a looping score wraps its tails around that length.
 */
#include "tools/assetgen/sounds/Score.h"

namespace assetgen {

// At 96 beats per minute a beat lasts 0.625 s, so 48 beats make 30 s. _mix is sized from
// _secondsPerBeat, which must therefore stay declared before it.
Score::Score(double beatsPerMinute, double lengthInBeats, bool loop)
    : _secondsPerBeat(60.0 / beatsPerMinute),
      _loop(loop),
      _mix(dsp::frames(lengthInBeats * _secondsPerBeat), 0.0f) {}

double Score::secondsAt(double beat) const {
    return beat * _secondsPerBeat;
}

void Score::place(const dsp::Samples& sound, double beat, float gain) {
    const std::size_t at = dsp::frames(secondsAt(beat));
    if (_loop) {
        dsp::mixCircular(_mix, sound, at, gain);
    } else {
        dsp::mixInto(_mix, sound, at, gain);
    }
}

const dsp::Samples& Score::mix() const {
    return _mix;
}

}  // namespace assetgen
