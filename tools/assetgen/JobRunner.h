#pragma once
// Runs the picture jobs that are out of date on a pool of threads.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/PictureJob.h"

namespace assetgen {

struct RunResult {
    int made = 0;
    int skipped = 0;
    std::vector<std::string> errors;
};

// Makes every job whose outputs are missing or whose recipe changed, with threads workers.
RunResult runJobs(const std::vector<PictureJob>& jobs, const std::filesystem::path& outDir, int threads);

}  // namespace assetgen
