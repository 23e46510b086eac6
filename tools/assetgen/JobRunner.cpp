/*
 * Worker threads draw job indices from one atomic counter until the list runs out, skip or make
 * each job, and tally the outcome under one mutex.
 */
#include "tools/assetgen/JobRunner.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "tools/assetgen/HashStore.h"

namespace assetgen {

RunResult runJobs(const std::vector<PictureJob>& jobs, const std::filesystem::path& outDir, int threads) {
    const HashStore hashes(outDir);
    RunResult result;
    std::mutex resultMutex;
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const PictureJob& job = jobs[i];
            // Needs at least one output; the first also names the hash record, so two jobs sharing
            // it would overwrite each other's.
            const std::string& jobName = job.outputs.front();
            if (hashes.isCurrent(jobName, job.recipe, job.outputs)) {
                std::lock_guard<std::mutex> lock(resultMutex);
                ++result.skipped;
                continue;
            }
            std::string error;
            // Runs outside the lock so that jobs are made in parallel; errors therefore arrive in
            // order of completion, not of the list.
            const bool made = job.make(outDir, error);
            if (made) hashes.remember(jobName, job.recipe);
            std::lock_guard<std::mutex> lock(resultMutex);
            if (made) {
                ++result.made;
            } else {
                result.errors.push_back(error);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (std::thread& thread : pool) thread.join();
    return result;
}

}  // namespace assetgen
