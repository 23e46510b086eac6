#pragma once
// One named spreadsheet table: its text cells row by row, left to right, empty cells absent.
#include <string>
#include <vector>

#include "TARVO/localisation/OdsCell.h"

struct OdsTable {
    std::vector<OdsCell> cells;
    std::string name;  // as written in the document
};
