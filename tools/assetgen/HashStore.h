#pragma once
// Remembers, per output, a hash of what produced it, so unchanged outputs are not made again.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

class HashStore {
public:
    // Keeps its records in outDir/.hashes.
    explicit HashStore(const std::filesystem::path& outDir);

    // True when every output exists and the job's last recorded recipe hash equals this one's.
    bool isCurrent(const std::string& jobName, const std::string& recipe,
                   const std::vector<std::string>& outputs) const;
    // Records the recipe's hash for the job after its outputs were written.
    void remember(const std::string& jobName, const std::string& recipe) const;

    // Stable 64-bit FNV-1a hash of text, as 16 hex digits.
    static std::string hash(const std::string& text);

private:
    std::filesystem::path _outDir;
    std::filesystem::path _recordDir;
};

}  // namespace assetgen
