#pragma once
// Reads an OpenDocument spreadsheet (zipped, or its bare content XML) into named tables of text cells.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TARVO/localisation/OdsBounds.h"
#include "TARVO/localisation/OdsTable.h"

namespace pugi {
class xml_document;
}  // namespace pugi

// Only direct rows of a table and direct cells of a row count, once each (repeat attributes are not read);
// a cell's text is the leading text of each of its paragraphs, joined by newlines. Anything unreadable, or
// past the bounds, leaves the reader without tables. Table names match without regard to ASCII case.
class TARVO_OdsReader {
public:
    // Reads an asset (fromAssets) or a file of the writable folder.
    TARVO_OdsReader(const std::string& fileName, bool fromAssets, const OdsBounds& bounds = OdsBounds());
    TARVO_OdsReader(const uint8_t* data, size_t length, const OdsBounds& bounds = OdsBounds());
    // A new reader (the caller deletes it) of the file at path, read without the file utilities, so any thread
    // may read; a file past the content bound is not read and leaves the reader past its bounds.
    static TARVO_OdsReader* readFile(const std::string& path, const OdsBounds& bounds = OdsBounds());
    TARVO_OdsReader(const TARVO_OdsReader&) = delete;
    TARVO_OdsReader& operator=(const TARVO_OdsReader&) = delete;
    virtual ~TARVO_OdsReader() = default;

    // Replaces the tables with those of the bytes: a zip archive is unpacked once (an archive inside it is
    // no spreadsheet), bare content XML is read as it is.
    void readOdsContent(const uint8_t* data, size_t length);
    // Fills the tables from a parsed content document; true when it has at least one table within the bounds.
    bool loadXml(const pugi::xml_document& document);
    // Whether the last content read broke a bound (and so gave no tables).
    bool isPastBounds() const { return _pastBounds; }
    // The table names in document order.
    std::vector<std::string> GetTablesList() const;
    // Makes the first table of that name current; none matching leaves no current table.
    void setCurrentTable(const std::string& name);
    // Selects the table as setCurrentTable does and answers whether it exists.
    bool ExistTable(const std::string& name);
    // Selects the table and returns the text at row and column; empty when there is none.
    std::string GetCellValue(const std::string& table, int row, int column);
    // The current table, or null. Its cells are in row order, then column order.
    virtual OdsTable* getCurrentTable();
    // The greatest row and the greatest column among the current table's cells; 0, 0 when none.
    std::pair<int, int> GetLastValidRowCol() const;
    // Writes the content XML (not zipped) to the writable folder under name, replacing the file whole; false
    // when it cannot.
    bool saveOdsToFile(const std::string& name) const;

private:
    void refuse();

    OdsBounds _bounds;
    bool _pastBounds = false;
    std::string _content;
    std::vector<OdsTable> _tables;
    OdsTable* _currentTable = nullptr;
};
