#pragma once
// Whole-file replacement that leaves either the old or the new contents, never a mix.
#include <string>

namespace eng {

// Writes contents to "<path>.tmp", syncs it, renames it over path and syncs the folder;
// false (and path untouched) when any step fails.
bool writeFileAtomically(const std::string& path, const std::string& contents);

}  // namespace eng
