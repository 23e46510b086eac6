#pragma once
// Copies the hand-written text assets (strings files, content documents) into the output folder.
#include <filesystem>
#include <string>

namespace assetgen {

// Copies every regular file directly in sourceDir whose content differs from its copy in outDir.
bool copyTextAssets(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir, int& copied,
                    std::string& error);

}  // namespace assetgen
