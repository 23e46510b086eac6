/*
 * Resolves the asset folder and the Java archive from the running executable's path, falling back
 * to paths compiled in, and keeps the first answer for the rest of the run.
 */
#include "desktop/ProgramFiles.h"

#include <filesystem>

namespace desktop {

namespace {

ProgramFiles findProgramFiles() {
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    if (!failed) {
        // This one folder decides both paths, so installed files and build tree files are not
        // mixed.
        const fs::path data = (program.parent_path() / PEBBLETON_INSTALLED_DATA_FROM_PROGRAM).lexically_normal();
        if (fs::is_directory(data, failed))
            return {(data / PEBBLETON_INSTALLED_ASSETS_FROM_DATA).string(), (data / PEBBLETON_JAVA_JAR_NAME).string()};
    }
    return {PEBBLETON_ASSETS_DIR, PEBBLETON_JAVA_JAR};
}

}  // namespace

const ProgramFiles& programFiles() {
    static const ProgramFiles files = findProgramFiles();
    return files;
}

}  // namespace desktop
