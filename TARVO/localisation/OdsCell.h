#pragma once
// One text cell of a spreadsheet table, placed by row and column counted from 1.
#include <cstdint>
#include <string>

struct OdsCell {
    int32_t row = 0;
    int32_t column = 0;
    std::string text;  // never empty once stored
};
