// Feeds arbitrary bytes to the strings-file parser.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "TARVO/localisation/TARVO_LocalizedString.h"

// Parses each input into a fresh table. The explicit size keeps zero bytes inside the text instead
// of ending it there.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, std::string> table;
    parseLocalizedStrings(std::string(reinterpret_cast<const char*>(data), size), table);
    return 0;
}
