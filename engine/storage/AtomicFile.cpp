/*
 * Replaces a file in one step and clears up after writers that died halfway. The new contents go
 * to a uniquely named temporary in the target's folder, are synced, and are then renamed over the
 * target, so a reader finds the old file or the complete new one. The temporary's name carries the
 * writer's process id, which lets a later cleanup of the folder tell leftovers from work in
 * progress.
 */
#include "engine/storage/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so one is supplied for failure() to describe.
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself survive a power cut; a folder that cannot be synced does not undo it.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Must run before another call can overwrite errno.
std::string failure(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

constexpr char kTemporaryMark[] = ".tmp-";
constexpr size_t kUniqueLength = 6;

// The writer's process id in a temporary's name "NAME.tmp-PID-XXXXXX"; 0 when the name is not one.
pid_t writerOfTemporary(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || name.size() < kUniqueLength + 1)
        return 0;
    // sizeof counts the terminating NUL, hence the - 1. For "a.tmp-123-AbCdEf" mark is 1, digits
    // is 6 and dash is 16 - 6 - 1 = 9, which leaves "123". At most 9 digits keeps the number
    // within 32 bits.
    const size_t digits = mark + sizeof kTemporaryMark - 1;
    const size_t dash = name.size() - kUniqueLength - 1;
    if (dash <= digits || dash - digits > 9 || name[dash] != '-')
        return 0;
    pid_t pid = 0;
    for (size_t at = digits; at < dash; ++at) {
        if (name[at] < '0' || name[at] > '9')
            return 0;
        pid = pid * 10 + (name[at] - '0');
    }
    return pid;
}

}  // namespace

std::string writeFileAtomically(const std::string& path, const std::string& contents) {
    // A name made afresh each time: whatever sits at a fixed name (a folder, a FIFO, a link) cannot block it.
    std::string temporary = path + kTemporaryMark + std::to_string(::getpid()) + "-XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure("creating the temporary file");
    std::string failed;
    if (!writeAll(fd, contents)) {
        failed = failure("writing the temporary file");
    } else if (::fsync(fd) != 0) {
        failed = failure("syncing the temporary file");
    }
    if (::close(fd) != 0 && failed.empty())
        failed = failure("closing the temporary file");
    // The rename comes only after a successful sync and close; otherwise the new name could reach
    // the disk before its data.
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

void removeAbandonedTemporaries(const std::string& folder) {
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr)
        return;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t writer = writerOfTemporary(entry->d_name);
        // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH counts as
        // gone: EPERM means it runs under another user, so its file stays.
        if (writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH) {
            ::unlink((prefix + entry->d_name).c_str());
        }
    }
    ::closedir(entries);
}

}  // namespace eng
