#pragma once
// One bit per pixel of a page, row-major, for marking the pixels a walk has taken.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvo_detail {

class BucketPaintBitGrid {
public:
    // Sizes the grid to width x height pixels, all clear.
    void reset(int width, int height) {
        _width = width;
        _height = height;
        _words.assign((static_cast<size_t>(width) * height + 63) / 64, 0);
    }

    void clearAll() { std::fill(_words.begin(), _words.end(), 0); }

    bool test(int x, int y) const {
        const size_t bit = index(x, y);
        return (_words[bit >> 6] >> (bit & 63)) & 1;
    }

    void set(int x, int y) {
        const size_t bit = index(x, y);
        _words[bit >> 6] |= uint64_t{1} << (bit & 63);
    }

    void clear(int x, int y) {
        const size_t bit = index(x, y);
        _words[bit >> 6] &= ~(uint64_t{1} << (bit & 63));
    }

    // Sets columns x0 to x1 (inclusive) of row y.
    void setRun(int y, int x0, int x1) {
        const size_t first = index(x0, y);
        const size_t last = index(x1, y);
        const size_t firstWord = first >> 6;
        const size_t lastWord = last >> 6;
        const uint64_t head = ~uint64_t{0} << (first & 63);
        const uint64_t tail = ~uint64_t{0} >> (63 - (last & 63));
        if (firstWord == lastWord) {
            _words[firstWord] |= head & tail;
            return;
        }
        _words[firstWord] |= head;
        std::fill(_words.begin() + firstWord + 1, _words.begin() + lastWord, ~uint64_t{0});
        _words[lastWord] |= tail;
    }

    // Sets columns[x] to 1 for each column x with a bit set in some row.
    void markColumnsInUse(std::vector<uint8_t>& columns) const {
        std::vector<uint64_t> inUse((static_cast<size_t>(_width) + 63) / 64, 0);
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; x += 64) {
                const int count = std::min(64, _width - x);
                const uint64_t mask = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
                inUse[x / 64] |= bitsFrom(index(x, y)) & mask;
            }
        }
        for (int x = 0; x < _width; ++x) {
            columns[x] |= (inUse[x / 64] >> (x % 64)) & 1;
        }
    }

    size_t heldBytes() const { return _words.capacity() * sizeof(uint64_t); }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

    // The 64 bits from bit `first` on; those past the end read as clear.
    uint64_t bitsFrom(size_t first) const {
        const size_t word = first >> 6;
        const unsigned shift = first & 63;
        const uint64_t low = _words[word] >> shift;
        const bool spills = shift != 0 && word + 1 < _words.size();
        return spills ? low | _words[word + 1] << (64 - shift) : low;
    }

    int _width = 0;
    int _height = 0;
    std::vector<uint64_t> _words;
};

}  // namespace tarvo_detail
