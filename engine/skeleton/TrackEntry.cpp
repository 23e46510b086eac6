#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace eng {

TrackEntry::TrackEntry(int trackIndex, std::string animationName, float duration, bool loop)
    : _trackIndex(trackIndex), _animationName(std::move(animationName)), _duration(duration), _loop(loop) {}

float TrackEntry::getAnimationTime() const {
    if (_loop && _duration > 0)
        return static_cast<float>(std::fmod(_trackTime, static_cast<double>(_duration)));
    return static_cast<float>(std::min(_trackTime, static_cast<double>(_duration)));
}

// Time is kept in double so that 60 frames of 1/60 s add up to a full second, not a hair less.
int TrackEntry::advance(float dt) {
    double before = _trackTime;
    _trackTime += std::max(dt, 0.0f);
    if (_loop && _duration > 0) {
        return static_cast<int>(std::floor(_trackTime / _duration) - std::floor(before / _duration));
    }
    if (_completed || _trackTime < _duration) return 0;
    _completed = true;
    return 1;
}

}  // namespace eng
