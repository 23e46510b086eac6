#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

constexpr const char* kRootName = "keyValueStore";
constexpr const char* kEntryName = "entry";
constexpr int kFormatVersion = 1;
constexpr int kMaxSetAsideFiles = 1000;

enum class FileRead { Missing, Failed, Read };

FileRead readWholeFile(const std::string& path, std::string& contents) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? FileRead::Failed : FileRead::Read;
}

// Accepts only a complete document of the current version: a cut-off file fails to parse.
bool parseValues(const std::string& text, std::map<std::string, std::string>& values) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
    pugi::xml_node root = document.document_element();
    if (std::string(root.name()) != kRootName || root.attribute("version").as_int() != kFormatVersion) {
        return false;
    }
    for (pugi::xml_node entry : root.children()) {
        pugi::xml_attribute key = entry.attribute("key");
        pugi::xml_attribute value = entry.attribute("value");
        if (std::string(entry.name()) != kEntryName || !key || !value) return false;
        values[key.value()] = value.value();
    }
    return true;
}

std::string serialise(const std::map<std::string, std::string>& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootName);
    root.append_attribute("version").set_value(kFormatVersion);
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(kEntryName);
        entry.append_attribute("key").set_value(key.c_str());
        entry.append_attribute("value").set_value(value.c_str());
    }
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

// Moves an unreadable file to the first free "<path>.bad-<n>"; empty when it could not.
std::string setAside(const std::string& path) {
    for (int n = 1; n <= kMaxSetAsideFiles; ++n) {
        std::string candidate = path + ".bad-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(candidate, error) || error) continue;
        return std::rename(path.c_str(), candidate.c_str()) == 0 ? candidate : std::string();
    }
    return {};
}

template <typename Number>
bool parseNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

template <typename Number>
std::string formatNumber(Number number) {
    char buffer[64];
    auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, stop) : std::string("0");
}

template <typename Number>
Number numberOr(const std::string* text, Number defaultValue) {
    Number number{};
    return text && parseNumber(*text, number) ? number : defaultValue;
}

}  // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store;
    return store;
}

void KeyValueStore::setSharedFilePath(const std::string& filePath) {
    shared() = KeyValueStore(filePath);
}

KeyValueStore::KeyValueStore(std::string filePath) : _filePath(std::move(filePath)) {
    if (!_filePath.empty()) load();
}

void KeyValueStore::load() {
    std::string text;
    FileRead read = readWholeFile(_filePath, text);
    if (read == FileRead::Missing) return;
    if (read == FileRead::Read && parseValues(text, _values)) return;
    _values.clear();
    _setAsidePath = setAside(_filePath);
    _mayWrite = !_setAsidePath.empty();
}

const std::string* KeyValueStore::findText(const std::string& key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* text = findText(key);
    if (text && *text == "true") return true;
    if (text && *text == "false") return false;
    return defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return numberOr(findText(key), defaultValue);
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) const {
    return numberOr(findText(key), defaultValue);
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) const {
    return numberOr(findText(key), defaultValue);
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = findText(key);
    return text ? *text : defaultValue;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    _values[key] = value ? "true" : "false";
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    _values[key] = formatNumber(value);
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    _values[key] = formatNumber(value);
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
    _values[key] = formatNumber(value);
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    _values[key] = value;
}

bool KeyValueStore::flush() {
    if (_filePath.empty() || !_mayWrite) return false;
    return writeFileAtomically(_filePath, serialise(_values));
}

}  // namespace eng
