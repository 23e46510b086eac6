// Peak resident memory of the program in each scene of the tour (bench/SceneTour.h) against the decoded size of the
// textures that scene's nodes hold. The host runs headless in this process, as `pebbleton --headless` does (SDL's
// software renderer keeps every texture in the process's memory), but with the real mixer, so decoded sounds count
// as in the windowed program. bench_WindowedScenes runs the same tour in a window.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/SceneTour.h"
#include "desktop/Host.h"
#include "engine/audio/AudioEngine.h"

int main() {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pebbleton-scene-memory-" + std::to_string(getpid()));
    desktop::Options options;
    options.width = scene_tour::kWidth;
    options.height = scene_tour::kHeight;
    options.headless = true;
    options.dataDir = data.string();
    // A closed loopback port: the launch's downloads fail at once, and the store shows its own pictures.
    options.serverUrl = "http://127.0.0.1:9/";
    options.seed = 7;
    // Sounds are decoded as the windowed program decodes them: the real mixer, started before the host (which
    // keeps an output already started), on SDL's dummy driver unless one is named outside.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    if (!eng::AudioEngine::shared().start(eng::AudioEngine::Output::Mixer, &error)) {
        std::fprintf(stderr, "scene memory: no mixer (%s)\n", error.c_str());
        return 1;
    }
    std::unique_ptr<desktop::Host> host = desktop::Host::create(options, &error);
    if (!host) {
        std::fprintf(stderr, "scene memory: %s\n", error.c_str());
        return 1;
    }
    std::printf("launched: resident %.1f MB (anonymous %.1f, files %.1f)\n", scene_tour::statusKb("VmRSS") / 1024.0,
                scene_tour::statusKb("RssAnon") / 1024.0, scene_tour::statusKb("RssFile") / 1024.0);
    scene_tour::Tour tour(*host, "rss", false);
    const bool toured = scene_tour::playTour(tour);
    host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (!toured) {
        std::fprintf(stderr, "scene memory: a scene did not come in\n");
        return 1;
    }
    return 0;
}
