/*
 * Resolves asset names against the search folders and moves whole files between disk and memory.
 * Each reader goes through readableFile, which turns a name into the path of a regular file or an
 * empty string, so an empty result stands for failure; the writers take their path as it is,
 * without a search. Disk queries use the error_code forms of std::filesystem, so a query that
 * fails reads as false instead of throwing. The search list and the two folders are shared through
 * one instance with no lock around them.
 */
#include "engine/resources/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/UserFolders.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// An empty folder stays empty: a slash added to it would turn it into the root of the file system,
// and an empty setting has to remain recognisable as unset.
std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// $XDG_<kind>_HOME/pebbleton, else ~/<fallback>/pebbleton; never the current folder, even without a home
// (a folder nobody can write to then, which the host reports).
std::string xdgFolder(const char* variable, const char* homeFallback) {
    const char* xdg = std::getenv(variable);
    // A value that is unset, empty or relative falls through to the home folder, which keeps the
    // result absolute.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/pebbleton/";
    const std::string home = UserFolders::home();
    return (home.empty() ? std::string("/nonexistent") : home) + "/" + homeFallback + "/pebbleton/";
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Bytes is any container with data() and size() over single bytes. The old content is gone as soon
// as the file opens, so a write that fails later leaves a shortened file.
template <typename Bytes>
bool writeBytes(const Bytes& bytes, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the stream is judged, since buffered bytes may only meet a full disk here;
    // the destructor would swallow that failure.
    return static_cast<bool>(out.flush());
}

template <typename Bytes>
Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    _searchPaths.clear();
    for (const std::string& folder : folders) addSearchPath(folder);
}

void FileUtils::addSearchPath(const std::string& folder) { _searchPaths.push_back(withTrailingSlash(folder)); }

// An absolute name is returned without looking at the disk, while a relative one must exist under
// a root. Folders match as well as files, which is why readableFile checks further.
std::string FileUtils::fullPathForFilename(const std::string& fileName) const {
    if (fileName.empty()) return {};
    if (fileName.front() == '/') return fileName;
    for (const std::string& root : _searchPaths) {
        std::string candidate = root + fileName;
        std::error_code error;
        if (fs::exists(candidate, error)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& fileName) const { return !readableFile(fileName).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that was already there, so the disk is asked
    // instead of its result.
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code error;
    return fs::remove(path, error);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& fileName) const {
    std::string path = readableFile(fileName);
    return path.empty() ? std::vector<uint8_t>() : readBytes<std::vector<uint8_t>>(path);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& fileName, size_t maxBytes) const {
    std::string path = readableFile(fileName);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return {};
    std::vector<uint8_t> bytes(maxBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    // Cut to what was really read: a file of 10 bytes asked for with maxBytes 64 gives 10 bytes.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

std::string FileUtils::getStringFromFile(const std::string& fileName) const {
    std::string path = readableFile(fileName);
    return path.empty() ? std::string() : readBytes<std::string>(path);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    return writeBytes(data, path);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeBytes(text, path);
}

void FileUtils::setWritablePath(const std::string& folder) { _writablePath = withTrailingSlash(folder); }

std::string FileUtils::getWritablePath() const {
    return preparedFolder(_writablePath.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") : _writablePath);
}

void FileUtils::setCachePath(const std::string& folder) { _cachePath = withTrailingSlash(folder); }

std::string FileUtils::getCachePath() const {
    return preparedFolder(_cachePath.empty() ? xdgFolder("XDG_CACHE_HOME", ".cache") : _cachePath);
}

// The resolved path when it names a regular file, else empty.
std::string FileUtils::readableFile(const std::string& fileName) const {
    std::string path = fullPathForFilename(fileName);
    return isRegularFile(path) ? path : std::string();
}

// The path is returned even when the folder cannot be made; the caller learns of it when a write
// there fails.
std::string FileUtils::preparedFolder(const std::string& folder) const {
    createDirectory(folder);
    return folder;
}

}  // namespace eng
