// Feeds arbitrary bytes to the spreadsheet reader and builds the online texts from what it finds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_OdsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TARVO_OdsReader reader(data, size);
    const std::vector<std::string> tables = reader.GetTablesList();
    for (const std::string& table : tables) {
        reader.GetCellValue(table, 1, 2);
        reader.GetLastValidRowCol();
    }
    createLocalizedStringOnline(&reader, tables);
    return 0;
}
