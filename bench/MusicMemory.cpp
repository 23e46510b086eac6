// Resident memory the main theme takes while it plays, against the curtain's short effect: the theme played as
// a sound (decoded whole, as every sound is) and as the music track (decoded from its file as it plays).
// Each case runs in a fresh process on the real mixer, so no case inherits another's freed pages.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace {

const std::string kTheme = std::string(PEBBLETON_ASSETS_DIR) + "/maintheme.mp3";
const std::string kEffect = std::string(PEBBLETON_ASSETS_DIR) + "/sound_transition_in.mp3";
// Long enough for the mixer to have filled its buffers and the stream its decoder.
constexpr Uint32 kSettleMs = 300;

enum class Way { Sound, Music };

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Growth of VmRSS in kB from the opened output to the file playing; -1 when it cannot play.
long growthKb(const std::string& path, Way way) {
    eng::AudioEngine audio;
    if (!audio.start(eng::AudioEngine::Output::Mixer)) return -1;
    SDL_Delay(kSettleMs);
    const long before = residentKb();
    const int id = way == Way::Music ? audio.playMusic(path, true) : audio.play(path, true);
    if (id == eng::AudioEngine::kInvalidId) return -1;
    for (Uint32 waited = 0; waited < kSettleMs; waited += 10) {
        audio.update(0.01f);
        SDL_Delay(10);
    }
    return residentKb() - before;
}

long growthInChildKb(const std::string& path, Way way) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        long growth = growthKb(path, way);
        ssize_t written = write(pipeEnds[1], &growth, sizeof growth);
        _exit(written == sizeof growth ? 0 : 1);
    }
    close(pipeEnds[1]);
    long growth = -1;
    if (child < 0 || read(pipeEnds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return growth;
}

}  // namespace

int main() {
    // A machine with no sound card still decodes on SDL's dummy driver; a driver named outside is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const long effect = growthInChildKb(kEffect, Way::Sound);
    const long asSound = growthInChildKb(kTheme, Way::Sound);
    const long asMusic = growthInChildKb(kTheme, Way::Music);
    if (effect <= 0 || asSound < 0 || asMusic < 0) {
        std::fprintf(stderr, "music memory: the sounds did not play (%s)\n", PEBBLETON_ASSETS_DIR);
        return 1;
    }
    std::printf("resident growth: effect %ld kB, theme as a sound %ld kB, theme as music %ld kB\n", effect, asSound,
                asMusic);
    std::printf("theme as sound/effect ratio: %.2f\n", double(asSound) / effect);
    std::printf("theme as music/effect ratio: %.2f\n", double(asMusic) / effect);
    return 0;
}
