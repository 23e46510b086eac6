#pragma once
// The console reporter of a benchmark program that also keeps each benchmark's time, for its ratio lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: colour codes would stick to the ratio lines that follow the table.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.aggregate_name == "median") {
                _medians[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration) {
                _runs[name] = run.GetAdjustedRealTime();
            }
        }
    }
    // Time per iteration of the benchmark: the median of its repetitions when it has several; 0 when it did not run.
    double seconds(const std::string& name) const {
        if (auto median = _medians.find(name); median != _medians.end()) return median->second;
        auto single = _runs.find(name);
        return single == _runs.end() ? 0 : single->second;
    }

    // Prints "LABEL ratio: X" of the two benchmarks' times, with that many decimals; nothing when either did not run.
    void printRatio(const char* label, const std::string& of, const std::string& to, int decimals = 3) const {
        if (seconds(of) > 0 && seconds(to) > 0) std::printf("%s ratio: %.*f\n", label, decimals, seconds(of) / seconds(to));
    }

private:
    std::map<std::string, double> _medians;
    std::map<std::string, double> _runs;
};

}  // namespace bench_support
