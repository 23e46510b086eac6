/*
 * Turns spreadsheet bytes into a list of tables holding only their non-empty cells, and answers
 * lookups by table name, row and column. Both constructors end in readOdsContent, which unzips if
 * needed, keeps the XML in _content for saveOdsToFile and builds the tables through loadXml.
 * Lookups share one selected table: ExistTable and GetCellValue change it as a side effect, and
 * getCurrentTable and GetLastValidRowCol depend on it.
 */
#include "TARVO/localisation/TARVO_OdsReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/resources/FileUtils.h"
#include "engine/resources/ZipReader.h"
#include "engine/storage/AtomicFile.h"

namespace {

constexpr char kContentEntry[] = "content.xml";
// pugixml compares prefixed names as plain text, so a document must use exactly these prefixes.
constexpr char kTablesPath[] = "office:document-content/office:body/office:spreadsheet/table:table";

std::string lowerCase(std::string text) {
    // tolower is undefined for negative values, which a plain char may hold for bytes of UTF-8
    // text, hence the unsigned cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isZipArchive(const uint8_t* data, size_t length) {
    // A local file header, or the end record of an archive without entries.
    return length >= 4 && (std::memcmp(data, "PK\x03\x04", 4) == 0 || std::memcmp(data, "PK\x05\x06", 4) == 0);
}

// An empty paragraph still adds its newline: paragraphs "A", "" and "B" give "A\n\nB". If a
// paragraph starts with an element instead of text, value() is empty and it adds no text.
std::string cellText(pugi::xml_node cell) {
    std::string text;
    bool first = true;
    for (pugi::xml_node paragraph : cell.children("text:p")) {
        if (!first) text += '\n';
        first = false;
        text += paragraph.first_child().value();
    }
    return text;
}

// Rows and columns count from 1. An empty cell is not stored but still uses up its column number:
// a first row of "" and "Hi" gives the single cell {1, 2, "Hi"}.
OdsTable readTable(pugi::xml_node tableNode) {
    OdsTable table;
    table.name = tableNode.attribute("table:name").value();
    int32_t row = 0;
    for (pugi::xml_node rowNode : tableNode.children("table:table-row")) {
        ++row;
        int32_t column = 0;
        for (pugi::xml_node cellNode : rowNode.children("table:table-cell")) {
            ++column;
            std::string text = cellText(cellNode);
            if (!text.empty()) table.cells.push_back({row, column, std::move(text)});
        }
    }
    return table;
}

std::vector<uint8_t> readSource(const std::string& fileName, bool fromAssets) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    return files->getDataFromFile(fromAssets ? fileName : files->getWritablePath() + fileName);
}

}  // namespace

TARVO_OdsReader::TARVO_OdsReader(const std::string& fileName, bool fromAssets) {
    const std::vector<uint8_t> data = readSource(fileName, fromAssets);
    readOdsContent(data.data(), data.size());
}

TARVO_OdsReader::TARVO_OdsReader(const uint8_t* data, size_t length) { readOdsContent(data, length); }

void TARVO_OdsReader::readOdsContent(const uint8_t* data, size_t length) {
    _tables.clear();
    // The pointer refers into _tables and would dangle once they are cleared.
    _currentTable = nullptr;
    if (isZipArchive(data, length)) {
        const std::vector<uint8_t> entry = eng::ZipReader::readEntryFromMemory(data, length, kContentEntry);
        _content.assign(entry.begin(), entry.end());
    } else {
        _content.assign(data, data + length);
    }
    pugi::xml_document document;
    // load_buffer parses its own copy, so _content stays as read for saving, even when parsing
    // fails.
    if (document.load_buffer(_content.data(), _content.size())) loadXml(document);
}

bool TARVO_OdsReader::loadXml(const pugi::xml_document& document) {
    // Tables are appended, and a growing vector may move them, so no current table may be selected
    // at this point.
    for (const pugi::xpath_node& table : document.select_nodes(kTablesPath)) _tables.push_back(readTable(table.node()));
    return !_tables.empty();
}

std::vector<std::string> TARVO_OdsReader::GetTablesList() const {
    std::vector<std::string> names;
    for (const OdsTable& table : _tables) names.push_back(table.name);
    return names;
}

void TARVO_OdsReader::setCurrentTable(const std::string& name) {
    const std::string wanted = lowerCase(name);
    // Repeated lookups in the same table skip the search. Selecting by a name that does not match
    // drops the former selection.
    if (_currentTable != nullptr && lowerCase(_currentTable->name) == wanted) return;
    const auto found = std::find_if(_tables.begin(), _tables.end(),
                                    [&wanted](const OdsTable& table) { return lowerCase(table.name) == wanted; });
    _currentTable = found == _tables.end() ? nullptr : &*found;
}

bool TARVO_OdsReader::ExistTable(const std::string& name) {
    setCurrentTable(name);
    return _currentTable != nullptr;
}

// Scans the stored cells one by one. An absent table, a position outside it and an empty cell give
// the same empty string.
std::string TARVO_OdsReader::GetCellValue(const std::string& table, int row, int column) {
    setCurrentTable(table);
    if (_currentTable == nullptr) return "";
    for (const OdsCell& cell : _currentTable->cells) {
        if (cell.row == row && cell.column == column) return cell.text;
    }
    return "";
}

OdsTable* TARVO_OdsReader::getCurrentTable() { return _currentTable; }

// The two maxima are independent and may come from different cells: cells at (1, 5) and (3, 2)
// give (3, 5).
std::pair<int, int> TARVO_OdsReader::GetLastValidRowCol() const {
    std::pair<int, int> last{0, 0};
    if (_currentTable == nullptr) return last;
    for (const OdsCell& cell : _currentTable->cells) {
        last.first = std::max(last.first, static_cast<int>(cell.row));
        last.second = std::max(last.second, static_cast<int>(cell.column));
    }
    return last;
}

bool TARVO_OdsReader::saveOdsToFile(const std::string& name) const {
    // An empty result from the write means success.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // Whole or not at all: the strings saved before stay until the new ones are complete.
    return eng::writeFileAtomically(files->getWritablePath() + name, _content).empty();
}
