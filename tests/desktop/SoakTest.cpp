// The monkey soak: seeded random play over the whole app under the sanitizers, then the menu tour in the
// same process, then a second start from the settings it left. `make soak` runs the long one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "desktop/Script.h"
#include "tests/desktop/soak/MonkeyScript.h"
#include "tests/desktop/soak/SoakRun.h"
#include "tests/harness/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kShapes;
using testing_support::soak::expectSoakPasses;
using testing_support::soak::monkeyScript;
using testing_support::soak::SoakCase;

const std::string kRegressions = "tests/desktop/soak/regressions";

// Writes the monkey's script of the case into `folder`; its path.
std::string writeScript(const SoakCase& soakCase, double minutes, const std::string& folder) {
    const std::string path = folder + "/" + soakCase.fileName();
    std::ofstream(path) << monkeyScript(soakCase.seed, minutes, soakCase.shape.width, soakCase.shape.height);
    return path;
}

std::string caseName(const testing::TestParamInfo<SoakCase>& info) {
    return "seed" + std::to_string(info.param.seed) + "_" + info.param.shape.name();
}

TEST(MonkeyScript, IsAScriptTheHostReadsTheSameForTheSameSeedAndEndsWithTheTour) {
    const std::string script = monkeyScript(4, 10, 1920, 1080);
    const desktop::Script parsed = desktop::parseScript(script);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.width, 1920);
    ASSERT_FALSE(parsed.commands.empty());
    EXPECT_EQ(parsed.commands.back().kind, desktop::ScriptCommand::Kind::Quit);
    EXPECT_EQ(monkeyScript(4, 10, 1920, 1080), script);
    EXPECT_NE(monkeyScript(5, 10, 1920, 1080), script);
    // Ten minutes of this seed reach every kind of episode.
    for (const char* episode : {"# Memory, 1", "# Memory, 2", "# Paint", "# Stickers", "# Music", "# a menu page",
                                "# the quit box", "# the settings panel", "# the more-games store"}) {
        EXPECT_NE(script.find(episode), std::string::npos) << episode;
    }
}

// Now and then the monkey answers the gate wrongly three times in a row: it shoots the shut gate's notice
// (which the soak checks), and once the minute of running time has passed it gets through the gate again.
TEST(MonkeyScript, ReachesTheGatesLockOutSeesTheNoticeAndGetsThroughAfterTheMinute) {
    const std::string script = monkeyScript(21, 10, 1280, 800);
    const size_t lockOut = script.find("# wrong answers until the gate shuts");
    ASSERT_NE(lockOut, std::string::npos);
    const size_t notice = script.find("screenshot gate_shut_1\n", lockOut);
    EXPECT_NE(notice, std::string::npos);
    EXPECT_NE(script.find("# the settings panel", notice), std::string::npos);
}

class ShortSoak : public testing::TestWithParam<SoakCase> {};

TEST_P(ShortSoak, LeavesTheAppPlayableAndItsSettingsLoadable) {
    const std::string folder = testing_support::scratchDir("soak-" + caseName({GetParam(), 0}));
    expectSoakPasses(writeScript(GetParam(), 1.5, folder), GetParam(), folder);
}

// Seed 27 goes on to the gate's lock-out within its minute and a half, and sees the notice.
INSTANTIATE_TEST_SUITE_P(Seeds, ShortSoak,
                         testing::Values(SoakCase{1, kShapes[0]}, SoakCase{2, kShapes[1]}, SoakCase{27, kShapes[2]},
                                         SoakCase{4, kShapes[3]}),
                         caseName);

TEST(SoakRegressions, EveryKeptSeedPlaysCleanly) {
    const fs::path folder = testing_support::sourcePath(kRegressions);
    if (!fs::exists(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SoakCase soakCase{};
        if (!testing_support::soak::soakCaseFromFileName(entry.path().filename().string(), soakCase)) continue;
        SCOPED_TRACE(entry.path().string());
        expectSoakPasses(entry.path().string(), soakCase,
                         testing_support::scratchDir("soak-regression-" + entry.path().stem().string()));
    }
}

// `make soak`: SOAK_MINUTES simulated minutes (30 unless set) of seed SOAK_SEED (random unless set), on the
// screen shape the seed picks. A failing script is kept among the regressions, which the normal tests replay.
TEST(Soak, DISABLED_Long) {
    const char* minutesText = std::getenv("SOAK_MINUTES");
    const char* seedText = std::getenv("SOAK_SEED");
    const double minutes = minutesText != nullptr && *minutesText != '\0' ? std::atof(minutesText) : 30;
    const unsigned seed = seedText != nullptr && *seedText != '\0' ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10))
                                                                   : std::random_device()() % 1000000;
    const SoakCase soakCase{seed, kShapes[seed % std::size(kShapes)]};
    std::printf("soak: seed %u, %g simulated minutes, %s\n", seed, minutes, soakCase.shape.name().c_str());
    std::fflush(stdout);
    const std::string folder = testing_support::scratchDir("soak-long");
    const std::string script = writeScript(soakCase, minutes, folder);
    expectSoakPasses(script, soakCase, folder);
    if (HasFailure()) {
        const fs::path kept = fs::path(testing_support::sourcePath(kRegressions)) / soakCase.fileName();
        fs::create_directories(kept.parent_path());
        fs::copy_file(script, kept, fs::copy_options::overwrite_existing);
        std::printf("soak: the failing script was kept as %s; the normal tests replay it\n", kept.c_str());
    } else {
        std::printf("soak: seed %u passed; its screenshots are in %s\n", seed, folder.c_str());
    }
}

}  // namespace
