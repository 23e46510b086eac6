// The bucket fill against OpenCV's flood fill (4-connected, zero tolerance, on the page in OpenCV's
// 3-channel layout), against OpenCV filling a precomputed one-byte ink mask, and against a copy of
// the page. Each page is measured at 3 and 4 bytes per pixel, by the plain fill, by the guided fill
// with the area's colour and by the guided fill with a wrong one. All are repeated in random
// interleaving, so that a change of load on the machine falls on all of them, and compared by
// their best repetition. Reading both grids is timed too, and what an instance holds once they are
// read is printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "TARVO/paint/TARVO_BucketPaint.h"
#include "bench/BucketFillPages.h"
#include "bench/RatioReporter.h"

namespace {

using bucket_fill_bench::Page;

const eng::Color3B kRed{220, 30, 40};
const eng::Color3B kBlue{30, 60, 210};
constexpr int kDotsBpp = 4;

// One row of the table: a page at one width of pixel, with the colours its tapped area takes and
// refuses.
struct Row {
    std::string name;
    const Page* page = nullptr;
    int bpp = 4;
    std::vector<unsigned char> picture;
    cv::Mat picture3;
    cv::Mat ink;
    eng::Color3B right;
    eng::Color3B wrong;
};

std::unique_ptr<TARVO_BucketPaint> setUpPaint(const Row& row) {
    auto paint = std::make_unique<TARVO_BucketPaint>();
    paint->setup(row.picture.data(), row.page->dots.data(), row.page->width, row.page->height, kDotsBpp, {},
                 true);
    return paint;
}

int guided(TARVO_BucketPaint& paint, const Row& row, std::vector<unsigned char>& work, eng::Color3B fill) {
    const Page& page = *row.page;
    return paint.guidedBucketPaint(page.seedX, page.seedY, work.data(), page.dots.data(), page.width,
                                   page.height, row.bpp, kDotsBpp, fill);
}

// False when the tapped area has no guide colour or the page no second colour to refuse.
bool makeRow(const Page& page, int bpp, Row& row) {
    row.name = page.name + (bpp == 4 ? "_rgba" : "_rgb");
    row.page = &page;
    row.bpp = bpp;
    row.picture = bucket_fill_bench::withBytesPerPixel(page.picture, bpp);
    const cv::Mat rgba(page.height, page.width, CV_8UC4, const_cast<unsigned char*>(page.picture.data()));
    cv::cvtColor(rgba, row.picture3, cv::COLOR_RGBA2RGB);
    row.ink = cv::Mat(page.height, page.width, CV_8UC1);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const bool ink =
                bucket_fill_bench::isInk(&page.picture[(static_cast<size_t>(y) * page.width + x) * 4]);
            row.ink.at<unsigned char>(y, x) = ink ? 255 : 0;
        }
    }
    const auto paint = setUpPaint(row);
    if (paint->getGuidedPaletteDim() < 2) {
        return false;
    }
    std::vector<unsigned char> work = row.picture;
    const auto colorAt = [&](int i) {
        const TARVO_BucketPaint::color c = paint->getGuidedPalette()[i];
        return eng::Color3B(static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b));
    };
    guided(*paint, row, work, colorAt(0));
    const int index = paint->getArrSupport()[page.seedX][page.seedY];
    if (index < 0) {
        return false;
    }
    row.right = colorAt(index);
    row.wrong = colorAt(index == 0 ? 1 : 0);
    return true;
}

void plainFill(benchmark::State& state, const Row& row) {
    const Page& page = *row.page;
    std::vector<unsigned char> work = row.picture;
    const auto paint = setUpPaint(row);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), row.picture.data(), work.size());
        state.ResumeTiming();
        const int result = paint->bucketPaint(page.seedX, page.seedY, work.data(), page.dots.data(),
                                              page.width, page.height, row.bpp, kDotsBpp, row.right);
        benchmark::DoNotOptimize(result);
    }
}

// A fresh instance each time, as the first guided tap on an area explores it; the old one is
// released outside the timing.
void guidedFill(benchmark::State& state, const Row& row, eng::Color3B fill, int expected) {
    std::vector<unsigned char> work = row.picture;
    std::unique_ptr<TARVO_BucketPaint> paint;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), row.picture.data(), work.size());
        paint = setUpPaint(row);
        state.ResumeTiming();
        const int result = guided(*paint, row, work, fill);
        benchmark::DoNotOptimize(result);
        if (result != expected) {
            state.SkipWithError("the guided fill answered otherwise than expected");
        }
    }
}

void openCvColorFill(benchmark::State& state, const Row& row) {
    cv::Mat work = row.picture3.clone();
    const cv::Scalar fill(row.right.r, row.right.g, row.right.b);
    for (auto _ : state) {
        state.PauseTiming();
        row.picture3.copyTo(work);
        state.ResumeTiming();
        const int painted = cv::floodFill(work, cv::Point(row.page->seedX, row.page->seedY), fill, nullptr,
                                          cv::Scalar(), cv::Scalar(), 4);
        benchmark::DoNotOptimize(painted);
    }
}

void openCvMaskFill(benchmark::State& state, const Row& row) {
    cv::Mat work = row.ink.clone();
    for (auto _ : state) {
        state.PauseTiming();
        row.ink.copyTo(work);
        state.ResumeTiming();
        const int painted = cv::floodFill(work, cv::Point(row.page->seedX, row.page->seedY), cv::Scalar(128),
                                          nullptr, cv::Scalar(), cv::Scalar(), 4);
        benchmark::DoNotOptimize(painted);
    }
}

void pageCopy(benchmark::State& state, const Row& row) {
    std::vector<unsigned char> work(row.picture.size());
    for (auto _ : state) {
        std::memcpy(work.data(), row.picture.data(), work.size());
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
}

// Both grids read after a guided and a plain fill, as a caller looking at them would.
void readGrids(benchmark::State& state, const Row& row) {
    std::vector<unsigned char> work = row.picture;
    const auto paint = setUpPaint(row);
    guided(*paint, row, work, row.wrong);
    guided(*paint, row, work, row.right);
    for (auto _ : state) {
        benchmark::DoNotOptimize(paint->getArrPos());
        benchmark::DoNotOptimize(paint->getArrSupport());
    }
}

const char* const kFills[] = {"plain", "guided_right", "guided_wrong"};
const char* const kReferences[] = {"opencv", "opencv_mask", "copy"};

void registerRow(const Row& row) {
    const auto add = [&](const char* what, auto run) {
        benchmark::RegisterBenchmark((row.name + "." + what).c_str(), run)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics(
                "best", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
            ->ReportAggregatesOnly(true);
    };
    add("plain", [&row](benchmark::State& s) { plainFill(s, row); });
    add("guided_right", [&row](benchmark::State& s) { guidedFill(s, row, row.right, 0); });
    add("guided_wrong", [&row](benchmark::State& s) { guidedFill(s, row, row.wrong, -1); });
    add("opencv", [&row](benchmark::State& s) { openCvColorFill(s, row); });
    add("opencv_mask", [&row](benchmark::State& s) { openCvMaskFill(s, row); });
    add("copy", [&row](benchmark::State& s) { pageCopy(s, row); });
    add("read_grids", [&row](benchmark::State& s) { readGrids(s, row); });
}

// Keeps each benchmark's best repetition.
class BestReporter : public bench_support::RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        RatioReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "best") {
                _best[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    double best(const std::string& name) const {
        const auto found = _best.find(name);
        return found == _best.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> _best;
};

void printRatio(const BestReporter& reporter, const std::string& row, const std::string& of,
                const std::string& to) {
    const double numerator = reporter.best(row + "." + of);
    const double denominator = reporter.best(row + "." + to);
    if (numerator > 0 && denominator > 0) {
        std::printf("%s.%s/%s ratio: %.3f\n", row.c_str(), of.c_str(), to.c_str(), numerator / denominator);
    }
}

// What one instance holds for the page once a caller has read both grids, after taps on the
// largest area and after one tap on a small area.
void printGridMemory(const Row& row) {
    const Page& page = *row.page;
    std::vector<unsigned char> work = row.picture;
    const auto paint = setUpPaint(row);
    guided(*paint, row, work, row.wrong);
    guided(*paint, row, work, row.right);
    const double before = static_cast<double>(paint->getHeldBytes());
    paint->getArrPos();
    paint->getArrSupport();
    const double after = static_cast<double>(paint->getHeldBytes());

    const auto smallPaint = setUpPaint(row);
    work = row.picture;
    const TARVO_BucketPaint::color anyGuide = smallPaint->getGuidedPalette()[0];
    smallPaint->guidedBucketPaint(page.smallX, page.smallY, work.data(), page.dots.data(), page.width,
                                  page.height, row.bpp, kDotsBpp, anyGuide);
    smallPaint->getArrPos();
    smallPaint->getArrSupport();
    const double afterSmall = static_cast<double>(smallPaint->getHeldBytes());

    const double pageBytes = static_cast<double>(row.picture.size());
    std::printf(
        "%s memory held: %.2f MB; once both grids are read %.2f MB, or %.2f MB after a tap on a small "
        "area; for a page of %.2f MB\n",
        row.name.c_str(), before / 1e6, after / 1e6, afterSmall / 1e6, pageBytes / 1e6);
    std::printf("%s.held_after_grids/page ratio: %.3f\n", row.name.c_str(), after / pageBytes);
    std::printf("%s.held_after_grids_small_area/page ratio: %.3f\n", row.name.c_str(),
                afterSmall / pageBytes);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Page> pages(2);
    const std::string realBase = std::string(PEBBLETON_ASSETS_DIR) + "/dacolorare1";
    if (!bucket_fill_bench::loadRealPage(realBase, pages[0])) {
        std::fprintf(stderr, "no colouring page at %s.png (run make assets)\n", realBase.c_str());
        return 1;
    }
    pages[1] = bucket_fill_bench::framedRingsPage(kRed, kBlue);
    std::vector<Row> rows;
    for (const Page& page : pages) {
        for (int bpp : {3, 4}) {
            Row row;
            if (!makeRow(page, bpp, row)) {
                std::fprintf(stderr, "%s: the tapped area has no guide colour to measure\n",
                             page.name.c_str());
                return 1;
            }
            rows.push_back(std::move(row));
        }
    }
    for (const Row& row : rows) {
        registerRow(row);
    }

    // Defaults the command line can override.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char repetitions[] = "--benchmark_repetitions=7";
    char minTime[] = "--benchmark_min_time=0.1";
    args.insert(args.begin() + 1, {interleave, repetitions, minTime});
    int argCount = static_cast<int>(args.size());
    benchmark::Initialize(&argCount, args.data());
    BestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Row& row : rows) {
        for (const char* fill : kFills) {
            for (const char* reference : kReferences) {
                printRatio(reporter, row.name, fill, reference);
            }
        }
        printRatio(reporter, row.name, "read_grids", "copy");
    }
    for (const Row& row : rows) {
        printGridMemory(row);
    }
    benchmark::Shutdown();
    return 0;
}
