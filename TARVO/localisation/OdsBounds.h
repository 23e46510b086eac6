#pragma once
// What one spreadsheet may hold; the app's real texts stay far below, anything past them is refused.
#include <cstddef>

struct OdsBounds {
    size_t maxContentBytes = size_t{16} << 20;  // the content XML, unpacked
    size_t maxCells = 20000;                    // text cells of all tables together
    size_t maxTextBytes = 8192;                 // the text of one cell
};
