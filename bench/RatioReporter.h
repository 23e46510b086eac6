#pragma once
// The console reporter of a benchmark program that also keeps each run's time, for its ratio lines.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Adjusted real time per iteration, by benchmark name.
    std::map<std::string, double> seconds;
};

}  // namespace bench_support
