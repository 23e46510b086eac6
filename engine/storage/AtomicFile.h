#pragma once
// Whole-file replacement that leaves either the old or the new contents, never a mix.
#include <string>

namespace eng {

// Writes contents to a new temporary file of its own beside path ("<path>.tmp-" and six characters),
// syncs it, renames it over path and syncs the folder. Empty when written; otherwise which step failed
// and why, with path untouched and the temporary file removed.
std::string writeFileAtomically(const std::string& path, const std::string& contents);

}  // namespace eng
