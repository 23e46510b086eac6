// The tour of bench/SceneTour.h in a real window, on an Xvfb server started for the run: each switch's longest
// main-thread frame against a frame at 60 Hz, and each scene's peak resident memory (the renderer's copies of the
// textures included) against the decoded size of the textures its nodes hold.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/SceneTour.h"
#include "bench/XServer.h"
#include "desktop/Host.h"

int main() {
    bench_support::Screen screen;
    if (screen.display().empty()) {
        std::fprintf(stderr, "windowed scenes: Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", screen.display().substr(std::string("DISPLAY=").size()).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pebbleton-windowed-scenes-" + std::to_string(getpid()));
    desktop::Options options;
    options.width = scene_tour::kWidth;
    options.height = scene_tour::kHeight;
    options.dataDir = data.string();
    // A closed loopback port: the launch's downloads fail at once, and the store shows its own pictures.
    options.serverUrl = "http://127.0.0.1:9/";
    options.seed = 7;
    std::string error;
    std::unique_ptr<desktop::Host> host = desktop::Host::create(options, &error);
    if (!host) {
        std::fprintf(stderr, "windowed scenes: %s\n", error.c_str());
        return 1;
    }
    scene_tour::Tour tour(*host, "rss-window", true);
    const bool toured = scene_tour::playTour(tour);
    host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (!toured) {
        std::fprintf(stderr, "windowed scenes: a scene did not come in\n");
        return 1;
    }
    return 0;
}
