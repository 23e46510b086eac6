/*
 * Joins paths onto two folders that are fixed when the tests are built.
 */
#include "tests/harness/TestPaths.h"

#include <filesystem>

namespace testing_support {

std::string sourcePath(const std::string& relative) {
    return std::string(PEBBLETON_SOURCE_DIR) + "/" + relative;
}

std::string scratchDir(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(PEBBLETON_TEST_OUTPUT_DIR) / name;
    std::error_code ignored;
    // Errors are dropped, so a caller notices a failure only on using the folder.
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dir.string();
}

}  // namespace testing_support
