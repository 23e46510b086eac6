/*
 * Keeps settings as text in a sorted map, loaded from an XML file on construction and written back
 * whole by flush(). Typed setters turn values into text and getters parse it back, giving the
 * caller's default when the text does not fit the type. A stamp of the file as last loaded or
 * saved tells flush() whether anything needs writing; each real change clears it. An unreadable
 * file is moved aside rather than overwritten, and if that fails the store still works in memory
 * but refuses to save.
 */
#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

constexpr const char* kRootName = "keyValueStore";
constexpr const char* kEntryName = "entry";
constexpr int kFormatVersion = 1;
constexpr size_t kKeptSetAsideFiles = 5;

enum class FileRead { Missing, Failed, Read };

// Which file is at the path, as it is now (device, inode, size, change time); empty when there is none.
std::string fileStamp(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    // The inode changes when another file is renamed over the path, the change time when the same
    // file is rewritten in place, even at an equal size.
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" +
           std::to_string(status.st_size) + ":" + std::to_string(status.st_ctim.tv_sec) + "." +
           std::to_string(status.st_ctim.tv_nsec);
}

// Reads only a regular file: a FIFO found at the path would wait for a writer, a device might never end.
FileRead readRegularFile(const std::string& path, std::string& contents) {
    // O_NONBLOCK lets the open of a FIFO return at once, so that the check below can reject it.
    // That check uses the descriptor, not the path, so it judges the very file that is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    char buffer[65536];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n > 0) contents.append(buffer, static_cast<size_t>(n));
        // An interrupted read is tried again. Any other error ends the loop as Failed and may
        // leave part of the file in contents.
        ok = n > 0 || errno == EINTR;
    }
    ::close(fd);
    return ok ? FileRead::Read : FileRead::Failed;
}

// Accepts only a complete document of the current version: a cut-off file fails to parse.
bool parseValues(const std::string& text, std::map<std::string, std::string>& values) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
    pugi::xml_node root = document.document_element();
    // A missing version attribute reads as 0 and is refused like a wrong one.
    if (std::string(root.name()) != kRootName || root.attribute("version").as_int() != kFormatVersion) {
        return false;
    }
    for (pugi::xml_node entry : root.children()) {
        pugi::xml_attribute key = entry.attribute("key");
        pugi::xml_attribute value = entry.attribute("value");
        // One bad entry refuses the whole file, though values may by then hold the earlier ones;
        // load() clears them. Of two entries with the same key the later wins.
        if (std::string(entry.name()) != kEntryName || !key || !value) return false;
        values[key.value()] = value.value();
    }
    return true;
}

std::string serialise(const std::map<std::string, std::string>& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootName);
    root.append_attribute("version").set_value(kFormatVersion);
    // The map's order makes equal values give equal text, whatever order they were set in.
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(kEntryName);
        entry.append_attribute("key").set_value(key.c_str());
        entry.append_attribute("value").set_value(value.c_str());
    }
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

// The whole text must be the number: "12" parses, while "12abc", "+5", " 5" and an empty text do
// not. A number out of the type's range fails too. from_chars ignores the locale, so the decimal
// separator is always a point.
template <typename Number>
bool parseNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

std::string setAsideName(const std::string& path, uint64_t number) {
    return path + ".bad-" + std::to_string(number);
}

// The numbers of the "<file>.bad-<n>" entries beside path, in increasing order.
std::vector<uint64_t> setAsideNumbers(const std::string& path, std::error_code& error) {
    const std::filesystem::path file(path);
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::string prefix = file.filename().string() + ".bad-";
    std::vector<uint64_t> numbers;
    // Stepped by hand: the iterator's own ++ throws when the folder cannot be read further.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        uint64_t number = 0;
        // Only names this store makes: no sign, no leading zero, room for a next one.
        if (parseNumber(digits, number) && std::to_string(number) == digits &&
            number < std::numeric_limits<uint64_t>::max()) {
            numbers.push_back(number);
        }
    }
    // Folder listings come in no set order; setAside() needs the highest number last and the
    // oldest first.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Moves an unreadable file to "<path>.bad-<n>", numbered after every earlier one, and removes all but the
// newest few (a folder only when empty). Empty when moved; otherwise why it could not be.
std::string setAside(const std::string& path, std::string& movedTo) {
    std::error_code error;
    std::vector<uint64_t> numbers = setAsideNumbers(path, error);
    if (error) return "its folder could not be listed: " + error.message();
    // Going past the highest number, not into a gap, keeps the order of age and stops the rename
    // from replacing an earlier file.
    numbers.push_back(numbers.empty() ? 1 : numbers.back() + 1);
    const std::string candidate = setAsideName(path, numbers.back());
    if (std::rename(path.c_str(), candidate.c_str()) != 0) return std::strerror(errno);
    movedTo = candidate;
    // With 1 to 5 present the new file is 6: six numbers, so only i = 0 passes (0 + 5 < 6) and
    // file 1 goes. Adding on the left avoids the unsigned wrap of size() - 5 for shorter lists. A
    // failed removal is ignored, since the move itself has succeeded.
    for (size_t i = 0; i + kKeptSetAsideFiles < numbers.size(); ++i) {
        std::filesystem::remove(setAsideName(path, numbers[i]), error);
    }
    return {};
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

// Assigns into the one shared object, so references from shared() stay valid but now see the new
// file's values.
void KeyValueStore::setSharedFilePath(const std::string& filePath) {
    shared() = KeyValueStore(filePath);
}

KeyValueStore::KeyValueStore(std::string filePath) : _filePath(std::move(filePath)) {
    if (!_filePath.empty()) load();
}

void KeyValueStore::load() {
    const size_t slash = _filePath.find_last_of('/');
    // Cutting after the slash keeps the root folder as "/" for a path such as "/name".
    removeAbandonedTemporaries(slash == std::string::npos ? "." : _filePath.substr(0, slash + 1));
    std::string text;
    FileRead read = readRegularFile(_filePath, text);
    // Nothing is stamped here, so the first flush() creates the file even when no value was set.
    if (read == FileRead::Missing) return;
    if (read == FileRead::Read && parseValues(text, _values)) {
        _savedStamp = fileStamp(_filePath);
        return;
    }
    _values.clear();
    const std::string refusal = setAside(_filePath, _setAsidePath);
    // flush() checks this refusal before writing; without it, the next save would replace the file
    // that could not be moved.
    if (!refusal.empty()) _saveRefusal = "the unreadable file could not be set aside: " + refusal;
}

// The pointer leads into the map and holds while the entry stays there. Null means no such key,
// which differs from a stored empty text.
const std::string* KeyValueStore::findText(const std::string& key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

// Accepts just the two words setBoolForKey() writes; a stored "1" gives the default.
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
    setText(key, value ? "true" : "false");
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    setText(key, formatNumber(value));
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    setText(key, formatNumber(value));
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
    setText(key, formatNumber(value));
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    setText(key, value);
}

void KeyValueStore::setText(const std::string& key, std::string text) {
    auto [entry, added] = _values.try_emplace(key, std::move(text));
    // try_emplace leaves text unmoved when the key exists, so it can still be compared and then
    // moved in. Setting an equal value keeps the stamp and costs no write.
    if (!added && entry->second == text) return;
    if (!added) entry->second = std::move(text);
    _savedStamp.clear();
}

bool KeyValueStore::flush() {
    if (_filePath.empty()) return false;
    // The file that holds every value as it is needs no write; one removed or replaced meanwhile does.
    if (_saveRefusal.empty() && !_savedStamp.empty() && _savedStamp == fileStamp(_filePath)) return true;
    const std::string failure =
        _saveRefusal.empty() ? writeFileAtomically(_filePath, serialise(_values)) : _saveRefusal;
    if (failure.empty()) {
        _savedStamp = fileStamp(_filePath);
        return true;
    }
    // Later calls try the write again and still return false on failure, but the message is
    // printed once per store.
    if (!_saveFailureReported) {
        std::fprintf(stderr, "%s: the settings cannot be saved (%s); changes last only until the app ends\n",
                     _filePath.c_str(), failure.c_str());
        _saveFailureReported = true;
    }
    return false;
}

}  // namespace eng
