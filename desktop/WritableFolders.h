#pragma once
// The start-up look at the folders the app writes to: one the program cannot write to is told on stderr
// once, and the run goes on keeping nothing there.
#include <string>

namespace desktop {

// Tries a file in each folder; says which cannot be written and what is lost (a cache inside an unwritable
// data folder is told with it).
void reportUnwritableFolders(const std::string& dataFolder, const std::string& cacheFolder);

}  // namespace desktop
