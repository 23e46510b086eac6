#pragma once
// The colours runs of a picture had before a fill painted them, so that the fill can be taken back:
// one 32-bit word per stretch of up to 256 pixels of one colour, in a bounded amount of room.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvo_detail {

class BucketPaintFormerColors {
public:
    // Forgets what was kept; at most `room` words may be kept from now on.
    void clear(size_t room) {
        _stretches.clear();
        _room = room;
        _restored = 0;
    }

    // Keeps the colours of columns x0 to x1 of row y, then paints them rgb. False, and nothing
    // done, when they do not fit.
    template <class Picture>
    bool paintKeeping(const Picture& picture, int y, int x0, int x1, uint32_t rgb) {
        const size_t kept = _stretches.size();
        for (int x = x0; x <= x1;) {
            if (_stretches.size() == _room) {
                _stretches.resize(kept);
                return false;
            }
            const uint32_t former = picture.rgb(x, y);
            const int last = x + kMaxStretch - 1 < x1 ? x + kMaxStretch - 1 : x1;
            int next = picture.sameRight(y, x + 1, last, former);
            while (next <= last && picture.rgb(next, y) == former) {
                ++next;
            }
            _stretches.push_back(former | static_cast<uint32_t>(next - x - 1) << 24);
            x = next;
        }
        picture.paintRun(y, x0, x1, rgb);
        return true;
    }

    // Puts back the colours of the next run kept, runs taken in the order they were kept.
    template <class Picture>
    void restoreNext(const Picture& picture, int y, int x0, int x1) {
        for (int x = x0; x <= x1;) {
            const uint32_t stretch = _stretches[_restored++];
            const int length = static_cast<int>(stretch >> 24) + 1;
            picture.paintRun(y, x, x + length - 1, stretch & 0xFFFFFF);
            x += length;
        }
    }

    size_t heldBytes() const { return _stretches.capacity() * sizeof(uint32_t); }

private:
    static constexpr int kMaxStretch = 256;

    std::vector<uint32_t> _stretches;
    size_t _room = 0;
    size_t _restored = 0;
};

}  // namespace tarvo_detail
