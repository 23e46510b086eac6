/*
 * Brings the output folder up to date with one flat source folder, comparing whole contents rather
 * than timestamps and stopping at the first failed copy.
 */
#include "tools/assetgen/TextAssets.h"

#include <fstream>
#include <iterator>

namespace assetgen {

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool copyTextAssets(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir, int& copied,
                    std::string& error) {
    copied = 0;
    std::error_code failure;
    // A missing source folder is no error: there is just nothing to copy.
    if (!std::filesystem::is_directory(sourceDir)) return true;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir, failure)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path target = outDir / entry.path().filename();
        // Equal files are left untouched and not counted in copied.
        if (std::filesystem::exists(target) && readAll(target) == readAll(entry.path())) continue;
        if (!std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing,
                                        failure)) {
            error = target.string() + ": " + failure.message();
            return false;
        }
        ++copied;
    }
    // If the folder cannot be opened, the iterator starts at its end and the loop is skipped, so
    // the failure shows up only here.
    if (failure) {
        error = sourceDir.string() + ": " + failure.message();
        return false;
    }
    return true;
}

}  // namespace assetgen
