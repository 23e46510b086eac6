// assetgen: writes every picture, sound, font and text asset of the app into one flat folder.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/JobRunner.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/TextAssets.h"
#include "tools/assetgen/pictures/PictureCatalogue.h"
#include "tools/assetgen/sounds/FontCopier.h"
#include "tools/assetgen/sounds/SoundGenerator.h"

namespace {

struct Options {
    std::filesystem::path root = ".";
    std::filesystem::path out = "build/assets";
    // hardware_concurrency may return 0 when the thread count is unknown, so at least one worker
    // is asked for. The literal is 1u because std::max needs both arguments to have the same
    // unsigned type.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

// Reads flag and value pairs; the loop condition guarantees that argv[i + 1] exists. A last flag
// without a value ends the loop unread and is caught by the parity test, since argc also counts
// the program name: "assetgen --out x --jobs" has argc 4, which is even, so it returns false.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--root") == 0) {
            options.root = argv[i + 1];
        } else if (std::strcmp(argv[i], "--out") == 0) {
            options.out = argv[i + 1];
        } else if (std::strcmp(argv[i], "--jobs") == 0) {
            // atoi gives 0 for text that is not a number, so "--jobs abc" runs one worker, just as
            // "--jobs 0" does.
            options.jobs = std::max(1, std::atoi(argv[i + 1]));
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return fail("usage: assetgen [--root DIR] [--out DIR] [--jobs N]");
    std::error_code failure;
    // A folder that already exists is no failure, so the error code is tested and not the return
    // value, which is false in that case.
    std::filesystem::create_directories(options.out, failure);
    if (failure) return fail(options.out.string() + ": " + failure.message());

    std::string error;
    assetgen::Palette palette;
    if (!palette.load(options.root / "art" / "palette.txt", error)) return fail(error);
    const std::vector<assetgen::PictureJob> jobs = assetgen::pictureJobs(options.root / "art", palette);
    const assetgen::RunResult pictures = assetgen::runJobs(jobs, options.out, options.jobs);
    // Reports each failed picture before giving up, and the sound, font and text steps then do not
    // run.
    for (const std::string& message : pictures.errors) std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    if (!pictures.errors.empty()) return 1;
    std::printf("assetgen: pictures %d made, %d up to date\n", pictures.made, pictures.skipped);

    if (!assetgen::generateSounds(options.root, options.out, error)) return fail(error);
    if (!assetgen::copyFonts(options.root / "art" / "fonts.list", options.out, error)) return fail(error);
    int copied = 0;
    if (!assetgen::copyTextAssets(options.root / "assets", options.out, copied, error)) return fail(error);
    std::printf("assetgen: text assets %d copied\n", copied);
    return 0;
}
