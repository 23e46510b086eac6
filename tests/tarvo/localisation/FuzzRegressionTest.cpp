/*
 * Feeds stored fuzzer inputs to the strings parser and the spreadsheet reader again, from one
 * folder per fuzzer. The tests assert nothing about the results: an input passes when the calls
 * return without a crash or an escaping exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "tests/harness/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Every kept input of one fuzzer, as bytes.
std::map<std::string, std::string> regressions(const std::string& fuzzer) {
    std::map<std::string, std::string> inputs;
    const fs::path folder = testing_support::sourcePath("tests/data/fuzz-regressions/" + fuzzer);
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty loop and an
    // empty map rather than an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        inputs[entry.path().filename().string()] = bytes.str();
    }
    return inputs;
}

TEST(FuzzRegressionTest, StringsParserTakesEveryKeptInput) {
    for (const auto& [name, bytes] : regressions("strings")) {
        SCOPED_TRACE(name);
        std::map<std::string, std::string> table;
        parseLocalizedStrings(bytes, table);
    }
}

TEST(FuzzRegressionTest, SpreadsheetReaderTakesEveryKeptInput) {
    for (const auto& [name, bytes] : regressions("ods")) {
        SCOPED_TRACE(name);
        TARVO_OdsReader reader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const std::vector<std::string> tables = reader.GetTablesList();
        // Row 1, column 2 is looked up in each listed table so that the lookup runs on the parsed
        // input too; the same tables then go through the text loader.
        for (const std::string& table : tables) reader.GetCellValue(table, 1, 2);
        createLocalizedStringOnline(&reader, tables);
    }
}

}  // namespace
