#pragma once
// Finds assets in a list of folders and reads and writes whole files; knows the writable and cache folders.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Asset roots, searched in order by fullPathForFilename.
    void setSearchPaths(const std::vector<std::string>& folders);
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The path of the first asset root holding the name; absolute paths pass through; empty when not found.
    std::string fullPathForFilename(const std::string& fileName) const;
    // True when the name resolves to a regular file.
    bool isFileExist(const std::string& fileName) const;
    bool isDirectoryExist(const std::string& path) const;
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;

    // The whole file of a resolved name; empty when missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& fileName) const;
    // At most the first maxBytes bytes of it (fewer when it is shorter).
    std::vector<uint8_t> getDataFromFile(const std::string& fileName, size_t maxBytes) const;
    std::string getStringFromFile(const std::string& fileName) const;
    // Replaces the file at the path; false when it cannot be written.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;

    // Folders the app may write to, created on use, each ending with "/". Empty means the default:
    // $XDG_DATA_HOME/pebbleton/ (else ~/.local/share/pebbleton/) and $XDG_CACHE_HOME/pebbleton/ (else ~/.cache/...).
    void setWritablePath(const std::string& folder);
    std::string getWritablePath() const;
    void setCachePath(const std::string& folder);
    std::string getCachePath() const;

private:
    FileUtils() = default;
    std::string readableFile(const std::string& fileName) const;
    std::string preparedFolder(const std::string& folder) const;

    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    std::string _cachePath;
};

}  // namespace eng
