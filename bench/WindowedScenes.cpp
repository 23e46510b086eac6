// The tour of bench/SceneTour.h in a real window, on an Xvfb server started for the run: each switch's longest
// main-thread frame against a frame at 60 Hz, and each scene's peak resident memory (the renderer's copies of the
// textures included) against the decoded size of the textures its nodes hold.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/BenchHost.h"
#include "bench/SceneTour.h"

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<bench_support::BenchHost> bench = bench_support::BenchHost::start(
        "windowed scenes", bench_support::BenchHost::Shows::kWindowOnOwnXvfb, scene_tour::kWidth, scene_tour::kHeight);
    if (!bench) return 1;
    scene_tour::Tour tour(bench->host(), "rss-window", true);
    const bool toured = scene_tour::playTour(tour);
    bench.reset();
    if (!toured) {
        std::fprintf(stderr, "windowed scenes: a scene did not come in\n");
        return 1;
    }
    return 0;
}
