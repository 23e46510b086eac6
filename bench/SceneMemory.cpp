// Peak resident memory of the program in each scene of the tour (bench/SceneTour.h) against the decoded size of the
// textures that scene's nodes hold. The host runs headless in this process, as `pebbleton --headless` does (SDL's
// software renderer keeps every texture in the process's memory), but with the real mixer, so decoded sounds count
// as in the windowed program. bench_WindowedScenes runs the same tour in a window.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchHost.h"
#include "bench/SceneTour.h"
#include "engine/audio/AudioEngine.h"

int main() {
    // Sounds are decoded as the windowed program decodes them: the real mixer, started before the host (which
    // keeps an output already started), on SDL's dummy driver unless one is named outside.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    if (!eng::AudioEngine::shared().start(eng::AudioEngine::Output::Mixer, &error)) {
        std::fprintf(stderr, "scene memory: no mixer (%s)\n", error.c_str());
        return 1;
    }
    std::unique_ptr<bench_support::BenchHost> bench = bench_support::BenchHost::start(
        "scene memory", bench_support::BenchHost::Shows::kHeadless, scene_tour::kWidth, scene_tour::kHeight);
    if (!bench) return 1;
    std::printf("launched: resident %.1f MB (anonymous %.1f, files %.1f)\n", scene_tour::statusKb("VmRSS") / 1024.0,
                scene_tour::statusKb("RssAnon") / 1024.0, scene_tour::statusKb("RssFile") / 1024.0);
    scene_tour::Tour tour(bench->host(), "rss", false);
    const bool toured = scene_tour::playTour(tour);
    bench.reset();
    if (!toured) {
        std::fprintf(stderr, "scene memory: a scene did not come in\n");
        return 1;
    }
    return 0;
}
