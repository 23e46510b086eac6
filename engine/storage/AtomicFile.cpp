#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

bool writeAll(int fd, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself survive a power cut; a folder that cannot be synced does not undo it.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

}  // namespace

std::string writeFileAtomically(const std::string& path, const std::string& contents) {
    // A name made afresh each time: whatever sits at a fixed name (a folder, a FIFO, a link) cannot block it.
    std::string temporary = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return failure("creating the temporary file");
    std::string failed;
    if (!writeAll(fd, contents)) {
        failed = failure("writing the temporary file");
    } else if (::fsync(fd) != 0) {
        failed = failure("syncing the temporary file");
    }
    if (::close(fd) != 0 && failed.empty()) failed = failure("closing the temporary file");
    if (failed.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failed = failure("renaming the temporary file over it");
    }
    if (!failed.empty()) {
        ::unlink(temporary.c_str());
        return failed;
    }
    syncFolder(folderOf(path));
    return {};
}

}  // namespace eng
