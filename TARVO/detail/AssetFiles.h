#pragma once
// Stand-in for the engine's file utilities and zip reader until they land.
#include <cstddef>
#include <string>

namespace tarvo_detail {

// The full path of an asset; empty when missing.
std::string fullPathForAsset(const std::string& name);
// The whole asset file of a name; empty when missing.
std::string readAssetFile(const std::string& name);
// The whole file at a path; empty when missing.
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& data);
// Folders the app writes to, each ending with "/".
std::string writablePath();
std::string cachePath();
// One entry of a zip archive in memory; empty when the archive or the entry is missing.
std::string zipEntry(const char* archive, size_t size, const std::string& entryName);

}  // namespace tarvo_detail
