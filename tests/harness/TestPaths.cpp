#include "tests/harness/TestPaths.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace testing_support {
namespace {

constexpr char kRunPrefix[] = "run-";

// The process id in a run folder's name "run-PID-XXXXXX"; 0 when the name is not one.
pid_t ownerOfRun(const std::string& name) {
    const std::string prefix = kRunPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const size_t dash = name.find('-', prefix.size());
    if (dash == std::string::npos || dash == prefix.size())
        return 0;
    const std::string digits = name.substr(prefix.size(), dash - prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        return 0;
    return static_cast<pid_t>(std::stol(digits));
}

// Folders of test runs that have ended go; those of runs still going are theirs. The last run's folder stays
// until the next run, to be looked at.
void removeEndedRuns(const std::filesystem::path& output) {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(output, failed)) {
        const pid_t owner = ownerOfRun(entry.path().filename().string());
        if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH) {
            std::filesystem::remove_all(entry.path(), failed);
        }
    }
}

// This process's own folder under the test output folder, made on first use.
const std::filesystem::path& runDir() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path output(PEBBLETON_TEST_OUTPUT_DIR);
        std::error_code ignored;
        std::filesystem::create_directories(output, ignored);
        removeEndedRuns(output);
        std::string name = (output / (kRunPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
        if (mkdtemp(name.data()) == nullptr)
            return output / (kRunPrefix + std::to_string(getpid()));
        return std::filesystem::path(name);
    }();
    return dir;
}

}  // namespace

std::string sourcePath(const std::string& relative) {
    return std::string(PEBBLETON_SOURCE_DIR) + "/" + relative;
}

std::string scratchDir(const std::string& name) {
    std::filesystem::path dir = runDir() / name;
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dir.string();
}

}  // namespace testing_support
