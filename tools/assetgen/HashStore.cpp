/*
 * Keeps one small file per job holding the hash of its recipe; isCurrent compares a fresh hash
 * with that file and remember overwrites it, so the two share state only through the disk.
 */
#include "tools/assetgen/HashStore.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace assetgen {

HashStore::HashStore(const std::filesystem::path& outDir) : _outDir(outDir), _recordDir(outDir / ".hashes") {
    std::error_code ignored;
    std::filesystem::create_directories(_recordDir, ignored);
}

bool HashStore::isCurrent(const std::string& jobName, const std::string& recipe,
                          const std::vector<std::string>& outputs) const {
    for (const std::string& output : outputs) {
        if (!std::filesystem::exists(_outDir / output)) return false;
    }
    // A job with no record leaves recorded empty, which never equals 16 hex digits, so it counts
    // as out of date.
    std::ifstream in(_recordDir / jobName);
    std::string recorded;
    std::getline(in, recorded);
    return recorded == hash(recipe);
}

void HashStore::remember(const std::string& jobName, const std::string& recipe) const {
    std::ofstream(_recordDir / jobName) << hash(recipe) << "\n";
}

std::string HashStore::hash(const std::string& text) {
    std::uint64_t value = 14695981039346656037ull;
    // Bytes are taken unsigned, since a sign-extended byte above 127 would flip the high bits of
    // value too.
    for (unsigned char c : text) {
        value ^= c;
        value *= 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
}

}  // namespace assetgen
