#pragma once
// A grid of ints addressed [column][row], as the accessors hand it out, made from row-major state
// when it is read. Columns that hold one value throughout share a single column of it, so a grid
// costs memory only in columns walks have reached. Every pointer handed out stays valid for the
// grid's life.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvo_detail {

class BucketPaintColumnGrid {
public:
    // Columns whose `varied` entry is 0 hold `uniform` in every row; the others get cell(column, row).
    template <class Cell>
    const int* const* build(int width, int height, int uniform, const std::vector<uint8_t>& varied,
                            Cell cell) {
        _shared.assign(static_cast<size_t>(height), uniform);
        _own.resize(width);
        _columns.resize(width);
        for (int column = 0; column < width; ++column) {
            std::vector<int>& own = _own[column];
            if (varied[column] && own.empty()) {
                own.resize(height);
            }
            _columns[column] = varied[column] ? own.data() : _shared.data();
        }
        // A band of rows at a time, taken across: the band's rows of the row-major source stay in
        // cache, and each column gets a cache line of cells at once.
        constexpr int kBand = 16;
        for (int row0 = 0; row0 < height; row0 += kBand) {
            const int row1 = std::min(row0 + kBand, height);
            for (int column = 0; column < width; ++column) {
                if (!varied[column]) {
                    continue;
                }
                int* cells = _columns[column];
                for (int row = row0; row < row1; ++row) {
                    cells[row] = cell(column, row);
                }
            }
        }
        return _columns.data();
    }

    size_t heldBytes() const {
        size_t bytes = _shared.capacity() * sizeof(int) + _columns.capacity() * sizeof(int*) +
                       _own.capacity() * sizeof(std::vector<int>);
        for (const std::vector<int>& own : _own) {
            bytes += own.capacity() * sizeof(int);
        }
        return bytes;
    }

private:
    // A column gets its own cells the first time it is not uniform, and keeps them.
    std::vector<std::vector<int>> _own;
    std::vector<int> _shared;
    std::vector<int*> _columns;
};

}  // namespace tarvo_detail
