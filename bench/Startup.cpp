// Start-up of the windowed program, from the process start to its first frame shown and to the main menu taking
// touches, against a bare SDL program that opens the same window and shows one frame, both on one Xvfb server
// started for the run. Each launch is timed against the marks the programs print (PEBBLETON_STARTUP_MARKS).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchHost.h"
#include "bench/RatioReporter.h"
#include "bench/XServer.h"

namespace {

constexpr const char* kWidth = "1280";
constexpr const char* kHeight = "800";
using bench_support::Child;
using bench_support::monotonicSeconds;
using bench_support::Screen;

Screen& screen() {
    static Screen* shared = new Screen();
    return *shared;
}

// One data folder for every launch, so each after the first is an ordinary (not a first) launch.
std::string dataFolder() {
    static const bench_support::ScratchFolder folder("startup");
    return folder.path();
}

Child launchPebbleton() {
    return Child({PEBBLETON_PROGRAM, "--size", std::string(kWidth) + "x" + kHeight, "--data-dir", dataFolder(),
                  "--server", bench_support::kClosedServerUrl},
                 {screen().display(), "PEBBLETON_STARTUP_MARKS=1"});
}

// Launches until the mark, each timed from just before the spawn; the benchmark fails when a mark does not come.
template <typename Launch>
void timeLaunches(benchmark::State& state, Launch launch, const char* markName) {
    if (screen().display().empty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    for (auto _ : state) {
        const double start = monotonicSeconds();
        Child child = launch();
        const double mark = child.mark(markName);
        if (mark <= 0) {
            state.SkipWithError("a launch printed no mark (run it by hand to see why)");
            return;
        }
        state.SetIterationTime(mark - start);
    }
}

void bareWindow(benchmark::State& state) {
    timeLaunches(state, [] { return Child({BARE_WINDOW_PROGRAM, kWidth, kHeight}, {screen().display()}); },
                 "first-frame");
}
void firstFrame(benchmark::State& state) { timeLaunches(state, launchPebbleton, "first-frame"); }
void menuReady(benchmark::State& state) { timeLaunches(state, launchPebbleton, "menu-ready"); }

void launches(benchmark::internal::Benchmark* benchmark, int repetitions) {
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(bareWindow)->Name("BareWindow")->Apply([](auto* b) { launches(b, 9); });
BENCHMARK(firstFrame)->Name("FirstFrame")->Apply([](auto* b) { launches(b, 9); });
// Each launch plays the splash to its end, about nine seconds.
BENCHMARK(menuReady)->Name("MenuReady")->Apply([](auto* b) { launches(b, 5); });

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Untimed first launches: the first-run settings are written and the files are in the page cache.
    if (!screen().display().empty()) {
        Child({BARE_WINDOW_PROGRAM, kWidth, kHeight}, {screen().display()}).mark("first-frame");
        launchPebbleton().mark("first-frame");
    }
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Medians in the benchmarks' unit, milliseconds.
    const double bare = reporter.seconds("BareWindow");
    if (bare > 0) {
        std::printf("bare window %.0f ms, first frame %.0f ms, menu ready %.0f ms\n", bare,
                    reporter.seconds("FirstFrame"), reporter.seconds("MenuReady"));
        reporter.printRatio("startup/bare-window", "FirstFrame", "BareWindow", 2);
        reporter.printRatio("menu-ready/bare-window", "MenuReady", "BareWindow", 2);
    }
    delete &screen();
    benchmark::Shutdown();
    return 0;
}
