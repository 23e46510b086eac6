/*
 * Stores keys in flat arrays, _valueCount values to a key, and finds the values at a time by
 * binary search over the sorted key times.
 */
#include "engine/skeleton/detail/KeyframeTimeline.h"

#include <algorithm>

namespace eng {
namespace detail {

bool KeyframeTimeline::addKey(float time, const float* values, bool stepped) {
    // Equal times are allowed; sample then uses the last of them.
    if (!_times.empty() && time < _times.back()) return false;
    _times.push_back(time);
    _values.insert(_values.end(), values, values + _valueCount);
    _stepped.push_back(stepped);
    return true;
}

bool KeyframeTimeline::sample(float time, float* out) const {
    // The first key later than the time, so the divisor below is above zero. Keys of 10 at 1 s and
    // 20 at 3 s give 12.5 at 1.5 s.
    auto after = std::upper_bound(_times.begin(), _times.end(), time);
    if (after == _times.begin()) return false;
    size_t key = static_cast<size_t>(after - _times.begin()) - 1;
    const float* from = &_values[key * _valueCount];
    if (after == _times.end() || _stepped[key]) {
        std::copy(from, from + _valueCount, out);
        return true;
    }
    const float* to = from + _valueCount;
    float progress = (time - _times[key]) / (*after - _times[key]);
    for (int i = 0; i < _valueCount; ++i) out[i] = from[i] + (to[i] - from[i]) * progress;
    return true;
}

}  // namespace detail
}  // namespace eng
