#pragma once
// Whole-file replacement that leaves either the old or the new contents, never a mix.
#include <string>

namespace eng {

// Writes contents to a new temporary file of its own beside path ("<path>.tmp-", the writer's process id,
// "-" and six characters), syncs it, renames it over path and syncs the folder. Empty when written; otherwise
// which step failed and why, with path untouched and the temporary file removed.
std::string writeFileAtomically(const std::string& path, const std::string& contents);

// Removes from folder the temporaries of writeFileAtomically whose writer has ended without finishing (a
// kill, a crash); those of processes still running are theirs.
void removeAbandonedTemporaries(const std::string& folder);

}  // namespace eng
