/*
 * Turns spreadsheet bytes into tables of non-empty text cells. The constructors and readFile() all
 * lead to readOdsContent(), which resets the state, unpacks an archive or copies bare XML, and has
 * pugixml parse it for loadXml(). The XML stays in _content, so saveOdsToFile() can write it out
 * and a later reader can take it as bare XML. Lookups by name share one current table, a pointer
 * into _tables, so even a mere question such as ExistTable() moves it.
 */
#include "TARVO/localisation/TARVO_OdsReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/resources/FileUtils.h"
#include "engine/resources/ZipReader.h"
#include "engine/storage/AtomicFile.h"

namespace {

constexpr char kContentEntry[] = "content.xml";
constexpr char kTablesPath[] = "office:document-content/office:body/office:spreadsheet/table:table";

std::string lowerCase(std::string text) {
    // The cast matters because std::tolower is undefined for negative values, which bytes of UTF-8
    // text can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The length is tested first, so that memcmp never reads beyond short data or through a null
// pointer of length 0.
bool isZipArchive(const uint8_t* data, size_t length) {
    // A local file header, or the end record of an archive without entries.
    return length >= 4 && (std::memcmp(data, "PK\x03\x04", 4) == 0 || std::memcmp(data, "PK\x05\x06", 4) == 0);
}

std::string cellText(pugi::xml_node cell) {
    std::string text;
    // A flag, not text.empty(), decides about the newline, so empty paragraphs keep their line:
    // "a", "" and "b" give a, a blank line and b.
    bool first = true;
    for (pugi::xml_node paragraph : cell.children("text:p")) {
        if (!first) text += '\n';
        first = false;
        // pugixml gives an empty value for a missing child and for an element, so a paragraph that
        // starts with an element adds no text.
        text += paragraph.first_child().value();
    }
    return text;
}

// The cells of one table in one pass; false as soon as a bound is broken. cellsLeft counts down over all
// tables of the document.
bool readTable(pugi::xml_node tableNode, const OdsBounds& bounds, size_t& cellsLeft, OdsTable& table) {
    table.name = tableNode.attribute("table:name").value();
    int32_t row = 0;
    for (pugi::xml_node rowNode : tableNode.children("table:table-row")) {
        ++row;
        int32_t column = 0;
        for (pugi::xml_node cellNode : rowNode.children("table:table-cell")) {
            // Counted before the test for empty text, so that empty cells still hold their place:
            // "a", an empty cell and "b" are stored at columns 1 and 3.
            ++column;
            std::string text = cellText(cellNode);
            if (text.empty())
                continue;
            // Testing for zero before the decrement keeps the unsigned count from wrapping. Empty
            // cells have been skipped by now and use up nothing.
            if (cellsLeft == 0 || text.size() > bounds.maxTextBytes)
                return false;
            --cellsLeft;
            // Cells are appended by rising row, then rising column; the binary search in
            // GetCellValue() depends on this order.
            table.cells.push_back({row, column, std::move(text)});
        }
    }
    return true;
}

// The bytes of the file at path when it holds at most maxBytes; fits tells whether it does.
std::vector<uint8_t> readPlainFile(const std::string& path, size_t maxBytes, bool& fits) {
    fits = true;
    std::error_code failed;
    // The size is asked first, so that a file past the limit is never loaded. If it cannot be had,
    // as for a missing file, fits stays true: no data, but no broken bound either.
    const uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) return {};
    fits = size <= maxBytes;
    if (!fits) return {};
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The bytes of an asset, or of a file of the writable folder that is within maxBytes; fits tells which.
std::vector<uint8_t> readSource(const std::string& fileName, bool fromAssets, size_t maxBytes, bool& fits) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    fits = true;
    // Assets are not measured here; readOdsContent() still holds their content to the bound.
    if (fromAssets) return files->getDataFromFile(fileName);
    return readPlainFile(files->getWritablePath() + fileName, maxBytes, fits);
}

}  // namespace

TARVO_OdsReader::TARVO_OdsReader(const std::string& fileName, bool fromAssets, const OdsBounds& bounds)
    : _bounds(bounds) {
    bool fits = true;
    const std::vector<uint8_t> data = readSource(fileName, fromAssets, bounds.maxContentBytes, fits);
    readOdsContent(data.data(), data.size());
    // Must follow readOdsContent(), which resets _pastBounds and would wipe out the refusal.
    if (!fits)
        refuse();
}

TARVO_OdsReader::TARVO_OdsReader(const uint8_t* data, size_t length, const OdsBounds& bounds)
    : _bounds(bounds) {
    readOdsContent(data, length);
}

TARVO_OdsReader* TARVO_OdsReader::readFile(const std::string& path, const OdsBounds& bounds) {
    bool fits = true;
    const std::vector<uint8_t> data = readPlainFile(path, bounds.maxContentBytes, fits);
    auto* reader = new TARVO_OdsReader(data.data(), data.size(), bounds);
    if (!fits)
        reader->refuse();
    return reader;
}

// Leaves the same empty state as unreadable input, except that _pastBounds tells the two apart.
// The current table is reset because it points into the vector being cleared.
void TARVO_OdsReader::refuse() {
    _pastBounds = true;
    _content.clear();
    _tables.clear();
    _currentTable = nullptr;
}

void TARVO_OdsReader::readOdsContent(const uint8_t* data, size_t length) {
    _tables.clear();
    _currentTable = nullptr;
    _pastBounds = false;
    _content.clear();
    if (isZipArchive(data, length)) {
        // An entry that unpacks past the bound comes back empty, as a missing one does.
        const std::vector<uint8_t> entry =
            eng::ZipReader::readEntryFromMemory(data, length, kContentEntry, _bounds.maxContentBytes);
        _content.assign(entry.begin(), entry.end());
    } else if (length > _bounds.maxContentBytes) {
        return refuse();
    } else if (length > 0) {
        _content.assign(data, data + length);
    }
    pugi::xml_document document;
    // load_buffer() parses a copy of its own, so _content stays as it was read. Content that does
    // not parse leaves no tables and does not count as past the bounds.
    if (document.load_buffer(_content.data(), _content.size())) loadXml(document);
}

bool TARVO_OdsReader::loadXml(const pugi::xml_document& document) {
    size_t cellsLeft = _bounds.maxCells;
    for (const pugi::xpath_node& found : document.select_nodes(kTablesPath)) {
        _tables.emplace_back();
        // One broken bound also discards the tables read before it, so callers never see part of a
        // document.
        if (!readTable(found.node(), _bounds, cellsLeft, _tables.back())) {
            refuse();
            return false;
        }
    }
    return !_tables.empty();
}

std::vector<std::string> TARVO_OdsReader::GetTablesList() const {
    std::vector<std::string> names;
    for (const OdsTable& table : _tables) names.push_back(table.name);
    return names;
}

void TARVO_OdsReader::setCurrentTable(const std::string& name) {
    const std::string wanted = lowerCase(name);
    // Spares the search when GetCellValue() is called repeatedly for the same table.
    if (_currentTable != nullptr && lowerCase(_currentTable->name) == wanted) return;
    const auto found = std::find_if(_tables.begin(), _tables.end(),
                                    [&wanted](const OdsTable& table) { return lowerCase(table.name) == wanted; });
    // Points into _tables, so it holds only as long as that vector is left unchanged.
    _currentTable = found == _tables.end() ? nullptr : &*found;
}

bool TARVO_OdsReader::ExistTable(const std::string& name) {
    setCurrentTable(name);
    return _currentTable != nullptr;
}

std::string TARVO_OdsReader::GetCellValue(const std::string& table, int row, int column) {
    setCurrentTable(table);
    if (_currentTable == nullptr) return "";
    const std::vector<OdsCell>& cells = _currentTable->cells;
    // Finds the first cell not before the wanted place, which need not be the place itself. With
    // cells at (1,1), (1,3) and (2,1), asking for (1,2) stops at (1,3), and the comparison below
    // then gives an empty text.
    const auto found = std::lower_bound(cells.begin(), cells.end(), std::make_pair(row, column),
                                        [](const OdsCell& cell, const std::pair<int, int>& place) {
                                            return std::make_pair(int{cell.row}, int{cell.column}) < place;
                                        });
    return found != cells.end() && found->row == row && found->column == column ? found->text : "";
}

OdsTable* TARVO_OdsReader::getCurrentTable() { return _currentTable; }

std::pair<int, int> TARVO_OdsReader::GetLastValidRowCol() const {
    // The two maxima may come from different cells: cells at (2,5) and (7,1) give 7, 5.
    std::pair<int, int> last{0, 0};
    if (_currentTable == nullptr) return last;
    for (const OdsCell& cell : _currentTable->cells) {
        last.first = std::max(last.first, static_cast<int>(cell.row));
        last.second = std::max(last.second, static_cast<int>(cell.column));
    }
    return last;
}

bool TARVO_OdsReader::saveOdsToFile(const std::string& name) const {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // Whole or not at all: the strings saved before stay until the new ones are complete.
    return eng::writeFileAtomically(files->getWritablePath() + name, _content).empty();
}
