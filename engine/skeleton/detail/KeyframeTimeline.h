#pragma once
// Keys of a fixed number of values over time, each key either moving linearly to the next or holding.
#include <vector>

namespace eng {
namespace detail {

class KeyframeTimeline {
public:
    explicit KeyframeTimeline(int valueCount) : _valueCount(valueCount) {}

    // Appends a key of valueCount values; false when it comes before the last key.
    bool addKey(float time, const float* values, bool stepped);
    bool isEmpty() const { return _times.empty(); }
    // The values at the time into `out`; false before the first key, where the timeline sets nothing.
    bool sample(float time, float* out) const;

private:
    int _valueCount;
    std::vector<float> _times;
    std::vector<float> _values;
    std::vector<bool> _stepped;
};

}  // namespace detail
}  // namespace eng
