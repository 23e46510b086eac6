#pragma once
// The sound step of assetgen: synthesises every sound the app plays.
#include <filesystem>
#include <string>

namespace assetgen {

// Writes every sound the app names into outDir; false and a message when one fails.
bool generateSounds(const std::filesystem::path& repoRoot, const std::filesystem::path& outDir,
                    std::string& error);

}  // namespace assetgen
