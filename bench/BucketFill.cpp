// The bucket fill against OpenCV's flood fill on one 2048 x 1536 page whose main area covers most
// of it: the plain fill and the guided fill (exploration plus painting) each against cv::floodFill
// (4-connected, zero tolerance) on the same page in OpenCV's 3-channel layout. The three are
// repeated in random interleaving, so that a change of load on the machine falls on all of them,
// and compared by their median.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "TARVO/paint/TARVO_BucketPaint.h"

namespace {

constexpr int kW = 2048;
constexpr int kH = 1536;
constexpr int kSeedX = 1000;
constexpr int kSeedY = 700;
const eng::Color3B kRed{220, 30, 40};
const eng::Color3B kBlue{30, 60, 210};

struct BenchPage {
    std::vector<unsigned char> picture;
    std::vector<unsigned char> dots;
    cv::Mat picture3;
};

void disc(std::vector<unsigned char>& rgba, int cx, int cy, int r0, int r1, eng::Color3B c, unsigned char a) {
    for (int y = cy - r1; y <= cy + r1; ++y) {
        for (int x = cx - r1; x <= cx + r1; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (x >= 0 && x < kW && y >= 0 && y < kH && d >= r0 && d <= r1) {
                unsigned char* p = &rgba[(static_cast<size_t>(y) * kW + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = a;
            }
        }
    }
}

// White page in a thick ink frame, with ink rings (small closed areas) scattered over it; a red
// dot in the main area, a blue one in each ring.
const BenchPage& benchPage() {
    static const BenchPage page = [] {
        BenchPage p;
        p.picture.assign(static_cast<size_t>(kW) * kH * 4, 255);
        p.dots.assign(static_cast<size_t>(kW) * kH * 4, 0);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (x < 4 || y < 4 || x >= kW - 4 || y >= kH - 4) {
                    std::memset(&p.picture[(static_cast<size_t>(y) * kW + x) * 4], 0, 3);
                }
            }
        }
        for (int cy = 200; cy < kH - 100; cy += 400) {
            for (int cx = 200; cx < kW - 100; cx += 400) {
                disc(p.picture, cx, cy, 50, 54, {0, 0, 0}, 255);
                disc(p.dots, cx, cy, 0, 12, kBlue, 255);
            }
        }
        disc(p.dots, 400, 400, 0, 12, kRed, 255);
        const cv::Mat rgba(kH, kW, CV_8UC4, p.picture.data());
        cv::cvtColor(rgba, p.picture3, cv::COLOR_RGBA2RGB);
        return p;
    }();
    return page;
}

std::unique_ptr<TARVO_BucketPaint> setUpPaint(const BenchPage& page) {
    auto paint = std::make_unique<TARVO_BucketPaint>();
    paint->setup(page.picture.data(), page.dots.data(), kW, kH, 4, {kBlue, kRed}, false);
    return paint;
}

void BM_PlainFill(benchmark::State& state) {
    const BenchPage& page = benchPage();
    std::vector<unsigned char> work = page.picture;
    const auto paint = setUpPaint(page);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), page.picture.data(), work.size());
        state.ResumeTiming();
        const int result =
            paint->bucketPaint(kSeedX, kSeedY, work.data(), page.dots.data(), kW, kH, 4, 4, kRed);
        benchmark::DoNotOptimize(result);
    }
}

void BM_GuidedFill(benchmark::State& state) {
    const BenchPage& page = benchPage();
    std::vector<unsigned char> work = page.picture;
    std::unique_ptr<TARVO_BucketPaint> paint;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), page.picture.data(), work.size());
        // A fresh instance each time, as the first guided tap on an area explores it; the old one
        // is released here, outside the timing.
        paint = setUpPaint(page);
        state.ResumeTiming();
        const int result =
            paint->guidedBucketPaint(kSeedX, kSeedY, work.data(), page.dots.data(), kW, kH, 4, 4, kRed);
        benchmark::DoNotOptimize(result);
        if (result != 0) {
            state.SkipWithError("guided fill refused the right colour");
        }
    }
}

void BM_OpenCvFloodFill(benchmark::State& state) {
    const BenchPage& page = benchPage();
    cv::Mat work = page.picture3.clone();
    for (auto _ : state) {
        state.PauseTiming();
        page.picture3.copyTo(work);
        state.ResumeTiming();
        const int painted = cv::floodFill(work, cv::Point(kSeedX, kSeedY), cv::Scalar(kRed.r, kRed.g, kRed.b),
                                          nullptr, cv::Scalar(), cv::Scalar(), 4);
        benchmark::DoNotOptimize(painted);
    }
}

constexpr int kRepetitions = 15;
constexpr double kSecondsPerRepetition = 0.3;

void repeated(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_PlainFill)->Apply(repeated);
BENCHMARK(BM_GuidedFill)->Apply(repeated);
BENCHMARK(BM_OpenCvFloodFill)->Apply(repeated);

}  // namespace

int main(int argc, char** argv) {
    // Interleaving is on unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int argCount = static_cast<int>(args.size());
    benchmark::Initialize(&argCount, args.data());
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double opencv = reporter.seconds("BM_OpenCvFloodFill");
    if (opencv > 0) {
        std::printf("plain/opencv ratio: %.3f\n", reporter.seconds("BM_PlainFill") / opencv);
        std::printf("guided/opencv ratio: %.3f\n", reporter.seconds("BM_GuidedFill") / opencv);
    }

    const BenchPage& page = benchPage();
    std::vector<unsigned char> work = page.picture;
    const auto paint = setUpPaint(page);
    paint->guidedBucketPaint(kSeedX, kSeedY, work.data(), page.dots.data(), kW, kH, 4, 4, kBlue);
    std::memcpy(work.data(), page.picture.data(), work.size());
    paint->bucketPaint(kSeedX, kSeedY, work.data(), page.dots.data(), kW, kH, 4, 4, kRed);
    const double held = static_cast<double>(paint->getHeldBytes());
    const double pageBytes = static_cast<double>(page.picture.size());
    std::printf("memory held: %.2f MB for a page of %.2f MB\n", held / 1e6, pageBytes / 1e6);
    std::printf("memory/page ratio: %.3f\n", held / pageBytes);
    benchmark::Shutdown();
    return 0;
}
