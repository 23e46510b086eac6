/*
 * Creates and removes a temporary file in each folder, and reports a failure on stderr with the
 * system's reason.
 */
#include "desktop/WritableFolders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace desktop {

namespace {

// Permissions do not stop root, so only a real write tells; empty when it worked, else the reason.
std::string writeFailure(const std::string& folder) {
    std::string name = folder + (folder.empty() || folder.back() != '/' ? "/" : "") + ".pebbleton-probe-XXXXXX";
    // mkstemp writes the chosen name over the six X characters, so it needs a writable,
    // null-terminated copy; unlink then reads the real name from the same buffer.
    std::vector<char> path(name.begin(), name.end());
    path.push_back('\0');
    int file = mkstemp(path.data());
    if (file < 0) return std::strerror(errno);
    close(file);
    unlink(path.data());
    return {};
}

}  // namespace

void reportUnwritableFolders(const std::string& dataFolder, const std::string& cacheFolder) {
    std::string dataFailure = writeFailure(dataFolder);
    bool cacheInData = cacheFolder.rfind(dataFolder, 0) == 0;
    if (!dataFailure.empty()) {
        std::fprintf(stderr, "pebbleton: cannot write to the data folder %s (%s); %s kept after this run\n",
                     dataFolder.c_str(), dataFailure.c_str(),
                     cacheInData ? "the settings and downloaded pictures are not" : "the settings are not");
    }
    // The first message has covered both folders here. When the data folder can be written, a
    // cache inside it is still tried, as its own permissions may differ.
    if (!dataFailure.empty() && cacheInData) return;
    std::string cacheFailure = writeFailure(cacheFolder);
    if (!cacheFailure.empty()) {
        std::fprintf(stderr, "pebbleton: cannot write to the cache folder %s (%s); downloaded pictures are not kept\n",
                     cacheFolder.c_str(), cacheFailure.c_str());
    }
}

}  // namespace desktop
