/*
 * Reads spreadsheet documents from assets, saved files, bytes in memory and parsed XML, and
 * compares the tables and cells that come out. Cells are listed as row, column and text, counted
 * from 1, and cells without text are left out. Looking up a table also makes it the reader's
 * current table, and the cell comparison relies on that. The fixture points the process-wide
 * writable path at a scratch folder, since saving and reading back go through it. Damaged input
 * must leave a reader that has no tables yet still answers lookups.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "TARVO/localisation/TARVO_OdsReader.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/TestScratch.h"

namespace {

using Cell = std::tuple<int, int, std::string>;

std::string fixture(const std::string& name) { return testing_support::sourcePath("tests/data/ods/" + name); }

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The pointer leads into the string, so the string must stay alive and unchanged while the pointer
// is used.
const uint8_t* bytePointer(const std::string& bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

// Selects the table as a side effect of ExistTable(), then copies its cells. An unknown table and
// one without cells both give an empty list, so a test that must tell them apart asks ExistTable()
// itself.
std::vector<Cell> cellsOf(TARVO_OdsReader& reader, const std::string& table) {
    std::vector<Cell> cells;
    if (!reader.ExistTable(table)) return cells;
    for (const OdsCell& cell : reader.getCurrentTable()->cells) cells.emplace_back(cell.row, cell.column, cell.text);
    return cells;
}

// What LibreOffice's sample.ods holds, counted the reader's way.
const std::vector<Cell> kDataCells = {
    {1, 1, "Name"}, {1, 2, "Value"}, {1, 4, "Note"}, {1, 5, "Wide"},  // column 3 was empty
    {2, 1, "same"},                                                   // two cells saved as one repeated cell
    // row 3 is three empty rows saved as one; row 4 starts with a span and a link, which read as empty
    {4, 3, "see "},
    {5, 1, "first\nsecond"}, {5, 2, "x"}, {5, 3, "after"},  // "x" three times, saved as one cell
    {6, 1, "merged"}, {6, 2, "next"},                       // the covered cell is not counted
    {7, 1, "last"},
};

class OdsReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _writable = testing_support::testScratchDir("writable");
        eng::FileUtils::getInstance()->setWritablePath(_writable);
    }
    void TearDown() override { eng::FileUtils::getInstance()->setWritablePath(""); }

    std::string _writable;
};

TEST_F(OdsReaderTest, LibreOfficeFileGivesTablesInDocumentOrder) {
    TARVO_OdsReader reader(fixture("sample.ods"), true);
    EXPECT_EQ(reader.GetTablesList(), (std::vector<std::string>{"Data", "Empty Sheet"}));
    EXPECT_EQ(cellsOf(reader, "Data"), kDataCells);
    EXPECT_TRUE(reader.ExistTable("Empty Sheet")) << "a table without cells is kept";
    EXPECT_TRUE(cellsOf(reader, "Empty Sheet").empty());
}

TEST_F(OdsReaderTest, BareContentGivesTheSameTables) {
    const std::string content = bytesOf(fixture("sample-content.xml"));
    TARVO_OdsReader reader(bytePointer(content), content.size());
    TARVO_OdsReader zipped(fixture("sample.ods"), true);
    EXPECT_EQ(reader.GetTablesList(), zipped.GetTablesList());
    EXPECT_EQ(cellsOf(reader, "Data"), cellsOf(zipped, "Data"));
}

TEST_F(OdsReaderTest, SavedContentReadsBackFromTheWritableFolder) {
    TARVO_OdsReader original(fixture("sample.ods"), true);
    ASSERT_TRUE(original.saveOdsToFile("Localized_String_Online.ods"));
    EXPECT_EQ(bytesOf(_writable + "/Localized_String_Online.ods").rfind("<?xml", 0), 0u) << "not zipped";
    ASSERT_TRUE(original.saveOdsToFile("Localized_String_Online.ods")) << "replaces the file";

    // With false the name is looked up in the writable folder; with true it is looked up as an
    // asset.
    TARVO_OdsReader copy("Localized_String_Online.ods", false);
    EXPECT_EQ(copy.GetTablesList(), original.GetTablesList());
    EXPECT_EQ(cellsOf(copy, "Data"), kDataCells);
}

// Rewritten in place, a file cut off by a kill would hold neither the strings from before nor the new ones.
TEST_F(OdsReaderTest, SavingPutsAWholeNewFileInPlaceOfTheOld) {
    const std::string saved = _writable + "/Localized_String_Online.ods";
    const std::string earlier = _writable + "/earlier.ods";
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile("earlier strings", saved));
    // The hard link gives the first file a second name. Writing in place would change the text
    // under both names; putting a new file under the old name leaves the linked one as it was.
    ASSERT_EQ(link(saved.c_str(), earlier.c_str()), 0);
    TARVO_OdsReader reader(fixture("sample.ods"), true);
    ASSERT_TRUE(reader.saveOdsToFile("Localized_String_Online.ods"));
    EXPECT_EQ(bytesOf(earlier), "earlier strings") << "the earlier file was written over";
    EXPECT_EQ(bytesOf(saved).rfind("<?xml", 0), 0u);
}

TEST_F(OdsReaderTest, LookupsSelectTablesWithoutRegardToCase) {
    TARVO_OdsReader reader(fixture("sample.ods"), true);
    EXPECT_EQ(reader.getCurrentTable(), nullptr);
    EXPECT_TRUE(reader.ExistTable("DATA"));
    EXPECT_EQ(reader.getCurrentTable()->name, "Data");
    // GetCellValue() selects its table too, as the next check shows. A lookup for an unknown name
    // leaves no current table instead of the previous one.
    EXPECT_EQ(reader.GetCellValue("empty sheet", 1, 1), "");
    EXPECT_EQ(reader.getCurrentTable()->name, "Empty Sheet");
    EXPECT_EQ(reader.GetCellValue("data", 5, 1), "first\nsecond");
    EXPECT_EQ(reader.GetCellValue("Data", 1, 3), "") << "an empty cell reads like one outside the table";
    EXPECT_EQ(reader.GetCellValue("Data", 99, 99), "");
    EXPECT_FALSE(reader.ExistTable("Nope"));
    EXPECT_EQ(reader.getCurrentTable(), nullptr);
    EXPECT_EQ(reader.GetCellValue("Nope", 1, 1), "");
}

TEST_F(OdsReaderTest, LastValidRowAndColumnAreTakenEachOnItsOwn) {
    TARVO_OdsReader reader(fixture("sample.ods"), true);
    EXPECT_EQ(reader.GetLastValidRowCol(), std::make_pair(0, 0)) << "no current table";
    reader.setCurrentTable("Data");
    // Row 7 comes from "last" at (7, 1) and column 5 from "Wide" at (1, 5); there is no cell at
    // (7, 5).
    EXPECT_EQ(reader.GetLastValidRowCol(), std::make_pair(7, 5));
    reader.setCurrentTable("Empty Sheet");
    EXPECT_EQ(reader.GetLastValidRowCol(), std::make_pair(0, 0));
}

TEST_F(OdsReaderTest, ReadingAgainDropsTablesAndCurrentTable) {
    TARVO_OdsReader reader(fixture("sample.ods"), true);
    reader.setCurrentTable("Data");
    const std::string content = bytesOf(fixture("Localized_String_Online-content.xml"));
    // The tables of the first document are replaced rather than added to, and the selection goes
    // with them, so a table has to be selected again.
    reader.readOdsContent(bytePointer(content), content.size());
    EXPECT_EQ(reader.getCurrentTable(), nullptr);
    EXPECT_EQ(reader.GetTablesList(), (std::vector<std::string>{"App Descriptions", "FAQ Descriptions"}));
}

// Hand-written forms LibreOffice did not use in the fixtures: wrapped rows, repeats on a row with text,
// a table without a name.
TEST_F(OdsReaderTest, OnlyDirectRowsAndCellsCountOnceEach) {
    const std::string content = R"(<office:document-content><office:body><office:spreadsheet>
        <table:table>
          <table:table-header-rows><table:table-row><table:table-cell><text:p>header</text:p></table:table-cell>
            </table:table-row></table:table-header-rows>
          <table:table-row><table:table-cell><text:p>one</text:p></table:table-cell></table:table-row>
          <table:table-row-group><table:table-row><table:table-cell><text:p>grouped</text:p></table:table-cell>
            </table:table-row></table:table-row-group>
          <table:table-row table:number-rows-repeated="3">
            <table:table-cell table:number-columns-repeated="2"/>
            <table:table-cell><text:p>two</text:p><text:p>lines</text:p></table:table-cell></table:table-row>
          <table:table-row><table:table-cell><text:p>last</text:p></table:table-cell></table:table-row>
        </table:table></office:spreadsheet></office:body></office:document-content>)";
    TARVO_OdsReader reader(bytePointer(content), content.size());
    EXPECT_EQ(reader.GetTablesList(), std::vector<std::string>{""});
    // The wrapped header and grouped rows are skipped without counting. The row repeated 3 times
    // counts as row 2 and the cell repeated twice as column 1, so the text beside it has column 2
    // and the row after it number 3.
    EXPECT_EQ(cellsOf(reader, ""), (std::vector<Cell>{{1, 1, "one"}, {2, 2, "two\nlines"}, {3, 1, "last"}}));
}

TEST_F(OdsReaderTest, LoadXmlAnswersWhetherATableWasFound) {
    TARVO_OdsReader reader(nullptr, 0);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<office:document-content><office:body><office:spreadsheet/></office:body>"
                                     "</office:document-content>"));
    // A spreadsheet element without a table is not enough for true. The same reader then takes the
    // second document, so a failed load does not stop a later one.
    EXPECT_FALSE(reader.loadXml(document));
    ASSERT_TRUE(document.load_file(fixture("sample-content.xml").c_str()));
    EXPECT_TRUE(reader.loadXml(document));
    EXPECT_EQ(cellsOf(reader, "Data"), kDataCells);
}

TEST_F(OdsReaderTest, AssetIsFoundByNameInTheAssetFolders) {
    eng::FileUtils::getInstance()->setSearchPaths({fixture("")});
    TARVO_OdsReader reader("sample.ods", true);
    // The file was read in the constructor, so the search paths can be put back before the cells
    // are compared.
    eng::FileUtils::getInstance()->setSearchPaths({});
    EXPECT_EQ(cellsOf(reader, "Data"), kDataCells);
}

struct BadInput {
    const char* name;
    std::string bytes;
};

// gtest prints the name through this; the default would dump the struct's bytes into the failure
// message.
void PrintTo(const BadInput& entry, std::ostream* out) { *out << entry.name; }

class OdsReaderBadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(OdsReaderBadInputTest, GivesNoTables) {
    const std::string& bytes = GetParam().bytes;
    TARVO_OdsReader reader(bytePointer(bytes), bytes.size());
    EXPECT_TRUE(reader.GetTablesList().empty());
    EXPECT_EQ(reader.GetCellValue("Data", 1, 1), "");
    EXPECT_EQ(reader.getCurrentTable(), nullptr);
}

// gtest builds these values while it registers the suite, before a test body or SetUp() runs.
// Cutting the archive at 400 bytes takes off the directory at its end, which a ZIP reader needs to
// find the entries. The NotXml text gives its length of 17 to keep the zero bytes, where a plain
// literal would end at the first one.
INSTANTIATE_TEST_SUITE_P(
    Inputs, OdsReaderBadInputTest,
    ::testing::Values(BadInput{"BrokenZip", bytesOf(fixture("sample.ods")).substr(0, 400)},
                      BadInput{"ZipWithoutContent", bytesOf(fixture("no-content.ods"))},
                      BadInput{"NotXml", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 17)},
                      BadInput{"XmlWithoutSpreadsheet", "<office:document-content/>"},
                      BadInput{"Empty", ""}),
    [](const ::testing::TestParamInfo<BadInput>& entry) { return std::string(entry.param.name); });

// No fixture is needed, as nothing is written. A file that cannot be found does not throw: the
// constructor returns and the reader has no tables.
TEST(OdsReaderFileTest, MissingFilesGiveNoTables) {
    EXPECT_TRUE(TARVO_OdsReader("no-such-sheet.ods", true).GetTablesList().empty());
    EXPECT_TRUE(TARVO_OdsReader("no-such-sheet.ods", false).GetTablesList().empty());
}

}  // namespace
