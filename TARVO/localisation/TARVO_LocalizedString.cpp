/*
 * Keeps two sets of texts by key: one table read from a strings file for the device language, and
 * one table per language code filled from spreadsheet tables. An online lookup tries the second
 * set, then the first, then gives back the key. The file's table is loaded by the first lookup
 * that finds it empty, and the language code noted at that load is what currentLanguage() reports
 * until the table is cleared. The audio language is a stored setting of its own that only defaults
 * to that code.
 */
#include "TARVO/localisation/TARVO_LocalizedString.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/DeviceLanguage.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/localisation/TARVO_OdsReader.h"

namespace {

using Table = std::map<std::string, std::string>;

constexpr char kStringsFileBase[] = "Localized";
// The space at the end is part of the stored key; without it, a language saved earlier would no
// longer be found.
constexpr char kAudioLanguageKey[] = "AUDIO_LANGUAGE ";
constexpr char kFallbackLanguage[] = "en";
constexpr char kBlanks[] = " \t";

Table textTable;
std::string textTableLanguage;
std::map<std::string, Table> onlineTables;

const char* languageCode(eng::Language language) {
    switch (language) {
        case eng::Language::Chinese: return "zh";
        case eng::Language::French: return "fr";
        case eng::Language::Italian: return "it";
        case eng::Language::German: return "de";
        case eng::Language::Spanish: return "es";
        case eng::Language::Russian: return "ru";
        case eng::Language::Korean: return "ko";
        case eng::Language::Japanese: return "ja";
        case eng::Language::Portuguese: return "pt";
        default: return kFallbackLanguage;
    }
}

// With "Localized", "fr" and an empty extension this gives "Localized_fr" if the bundle has it,
// else "Localized_en". The fallback name is returned without a check that it exists.
std::string localizedName(const char* base, const std::string& language, const char* extension) {
    const std::string extensionPart = extension[0] == '\0' ? "" : std::string(".") + extension;
    const std::string name = std::string(base) + "_" + language + extensionPart;
    if (TARVO_Bridge::sharedBridge()->existBundleFile(name)) return name;
    return std::string(base) + "_" + kFallbackLanguage + extensionPart;
}

std::string trimmedBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// For a text made only of c the search gives npos, which std::min turns into the full length, so
// the result is empty.
std::string withoutLeading(std::string text, char c) { return text.erase(0, std::min(text.find_first_not_of(c), text.size())); }

std::string withoutTrailing(std::string text, char c) {
    while (!text.empty() && text.back() == c) text.pop_back();
    return text;
}

std::string withLineBreaks(std::string text) {
    // The file writes a line break as a backslash and an n. Each pair shrinks to one newline, and
    // the search goes on just behind it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// The comment marks count wherever they stand, so a pair with a comment behind it, or with //
// inside its text, is ignored whole.
bool isIgnoredLine(const std::string& line) {
    return line.empty() || line.find("/*") != std::string::npos || line.find("//") != std::string::npos ||
           line.find("*/") != std::string::npos || line.find('=') == std::string::npos;
}

void addLine(const std::string& line, Table& table) {
    if (isIgnoredLine(line)) return;
    const size_t equals = line.find('=');
    // The usual form is "key" = "text"; the character just before "=" (the space) is dropped.
    const std::string rawKey = equals == 0 ? line : line.substr(0, equals - 1);
    // For the line "play" = "Go"; the raw key is "play" with its quotes, and the key becomes play.
    // The part after the equals sign loses its blanks and its opening quote here, and the rest
    // below.
    const std::string key = withoutTrailing(withoutLeading(trimmedBlanks(rawKey), '"'), '"');
    std::string text = withoutLeading(trimmedBlanks(line.substr(equals + 1)), '"');
    // The semicolon stands last, so it must go before the closing quote can be reached. A
    // semicolon inside the quotes is kept, since only the outer ones are at the end when
    // semicolons are stripped.
    text = withLineBreaks(withoutTrailing(withoutTrailing(text, ';'), '"'));
    table.emplace(key, text);
}

// Fills the text table from the strings file; reports a missing or empty file.
void loadTextTable(const std::string& fileName) {
    const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(fileName);
    const std::string data = eng::FileUtils::getInstance()->getStringFromFile(fullPath);
    const std::string code = languageCode(eng::DeviceLanguage::current());
    // An empty read leaves the table empty, so the next lookup tries the file, and reports, again.
    if (data.empty()) {
        TARVO_Bridge::sharedBridge()->trackEvent("Error", "TARVO_LocalizedString",
                                                 "Buffer NULL fileName: " + fileName + " fullPath: " + fullPath +
                                                     " currentLanguage: " + code,
                                                 0);
        return;
    }
    parseLocalizedStrings(data, textTable);
    textTableLanguage = code;
}

// The language code of an online column header; empty for a column that is never stored.
std::string onlineLanguage(std::string header) {
    // Lower case matches the codes from languageCode(), by which the texts are looked up: "FR" is
    // stored under "fr" and "pt-BR" under "pt".
    for (char& c : header) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (header == "pt-br") return "pt";
    if (header == "zh-hant") return "";
    return header;
}

// One pass over the table's cells, which come row by row: the first row names each column's language.
void addOnlineTable(TARVO_OdsReader& reader, const std::string& tableName) {
    reader.setCurrentTable(tableName);
    // The table must exist, as a null pointer would be dereferenced below;
    // createLocalizedStringOnline() has checked each name by then.
    const OdsTable* table = reader.getCurrentTable();
    std::map<int32_t, std::string> columnLanguages;
    // Carries the text of column 1 over to the cells behind it, which relies on the reader storing
    // cells from left to right.
    std::string key;
    for (const OdsCell& cell : table->cells) {
        if (cell.row == 1) {
            columnLanguages[cell.column] = onlineLanguage(cell.text);
            continue;
        }
        if (cell.column == 1) {
            key = cell.text;
            continue;
        }
        const auto language = columnLanguages.find(cell.column);
        if (key.empty() || language == columnLanguages.end() || language->second.empty())
            continue;
        // emplace() keeps a text that is already there, so when two tables define the same key for
        // a language, the table named first wins.
        onlineTables[language->second].emplace(key, cell.text);
    }
}

}  // namespace

void parseLocalizedStrings(const std::string& text, Table& table) {
    const std::string content = text.substr(0, text.find('\0'));
    size_t start = 0;
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        // Without a further newline the line runs to the end of the content, start becomes size +
        // 1 and the loop stops. Content that ends in a newline gets one more pass over an empty
        // line, which addLine() drops.
        if (end == std::string::npos) end = content.size();
        addLine(content.substr(start, end - start), table);
        start = end + 1;
    }
}

const char* TARVO_LocalizedString(const char* key, const char*) {
    if (textTable.empty()) loadTextTable(addLocalizedSuffix(kStringsFileBase, ""));
    const auto found = textTable.find(key);
    return found == textTable.end() ? key : found->second.c_str();
}

const char* TARVO_LocalizedStringOnline(const char* key, const char* comment) {
    const auto language = onlineTables.find(currentLanguage());
    if (language != onlineTables.end()) {
        const auto found = language->second.find(key);
        if (found != language->second.end()) return found->second.c_str();
    }
    return TARVO_LocalizedString(key, comment);
}

void createLocalizedStringOnline(TARVO_OdsReader* reader, const std::vector<std::string>& tableNames) {
    // Needed apart from the loop below: with an empty list of names that loop would refuse
    // nothing, and the online texts would be cleared.
    if (reader->GetTablesList().empty()) return;
    for (const std::string& name : tableNames) {
        // All names are checked before the clear, so a spreadsheet lacking one table cannot leave
        // a half-filled set behind.
        if (!reader->ExistTable(name)) return;
    }
    onlineTables.clear();
    for (const std::string& name : tableNames) addOnlineTable(*reader, name);
}

void clearLocalizedString() { textTable.clear(); }

const char* currentLanguage() {
    // Before a load the device is asked each time; afterwards a change of the device language
    // shows only once clearLocalizedString() has run.
    if (textTable.empty()) return languageCode(eng::DeviceLanguage::current());
    return textTableLanguage.c_str();
}

std::string addLocalizedSuffix(const char* base, const char* extension) {
    return localizedName(base, languageCode(eng::DeviceLanguage::current()), extension);
}

std::string addLocalizedAudioSuffix(const char* base, const char* extension) {
    return localizedName(base, currentAudioLanguage(), extension);
}

std::string currentAudioLanguage() {
    return eng::KeyValueStore::shared().getStringForKey(kAudioLanguageKey, currentLanguage());
}

void setCurrentAudioLanguage(const std::string& code) {
    eng::KeyValueStore::shared().setStringForKey(kAudioLanguageKey, code);
    eng::KeyValueStore::shared().flush();
}
