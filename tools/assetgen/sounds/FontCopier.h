#pragma once
// The font step of assetgen: the app's fonts, taken from Debian font packages.
#include <filesystem>
#include <string>

namespace assetgen {

// Copies the app's fonts of fontList (art/fonts.list) and their licences from the system font folders into outDir.
bool copyFonts(const std::filesystem::path& fontList, const std::filesystem::path& outDir, std::string& error);

}  // namespace assetgen
