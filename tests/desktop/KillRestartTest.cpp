// The program killed with SIGKILL in the middle of play, then started again on the same data folder: what it
// had stored must still be there and whole, and nothing half-written may pass for a finished file.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <pugixml.hpp>

#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "tests/desktop/KeptFiles.h"
#include "tests/desktop/LocalDataServer.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/harness/TestPaths.h"

namespace {

using testing_support::fileContents;
using testing_support::filesIn;
using testing_support::isWholePng;
using testing_support::LocalDataServer;
using testing_support::ProgramProcess;
using testing_support::ProgramResult;
using testing_support::readStoredSettings;
using testing_support::StoredSettings;
using Clock = std::chrono::steady_clock;

constexpr char kStoreFile[] = "UserDefault.xml";
constexpr char kOnlineStrings[] = "Localized_String_Online.ods";
const char* const kDocuments[] = {"list_adv.xml", "list_banner.xml", "list_store_en.xml"};
// Bounds each wait for the program as well as the watch for a picture's name.
constexpr double kLongestRunSeconds = 120;

// Kill rounds per case; PEBBLETON_KILL_ROUNDS asks for more.
int killRounds() {
    const char* rounds = std::getenv("PEBBLETON_KILL_ROUNDS");
    // atoi gives 0 for text that is no number, so such a value, like zero or a negative one, falls
    // back to three rounds.
    const int asked = rounds ? std::atoi(rounds) : 0;
    return asked > 0 ? asked : 3;
}

// PEBBLETON_KILL_SEED replays the kill moments of an earlier run; otherwise they are drawn afresh.
unsigned killSeed() {
    const char* seed = std::getenv("PEBBLETON_KILL_SEED");
    // Text that is no number reads as seed 0, which is a usable seed and not a request for a fresh
    // one.
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : std::random_device()();
}

// Needs a steady clock: a change of the system time during a run would shift the window the kill
// moments are drawn from.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool endedWell(const ProgramResult& run) {
    return run.exitCode == 0 && run.signal == 0;
}

// Up the info panel's list to its settings card; the gate's first sum under --seed 7 is 2 + 4.
const char kToSettingsCard[] = R"(size 1280x800
wait 11
tap 77 64
wait 1
tap 800 522
wait 1.5
down 1 300 600
move 1 300 450
move 1 300 300
wait 0.3
up 1 300 300
wait 0.5
down 1 300 480
move 1 300 330
move 1 300 180
wait 0.3
up 1 300 180
wait 0.5
)";
constexpr char kMusicSwitch[] = "tap 980 620\nwait 0.5\n";
// Starts where kToSettingsCard leaves off, like the music switch. The short wait packs the flips
// closely: a thousand of them take 50 script seconds.
constexpr char kEffectsSwitch[] = "tap 980 540\nwait 0.05\n";
// Into Paint's first page and its save button.
constexpr char kPaintAndSave[] = "size 1280x800\nwait 11\ntap 275 653\nwait 3.6\ntap 150 700\nwait 4\n"
                                 "tap 74 348\nwait 10\nquit\n";

// Runs the program again and again on one data folder, which is what carries state from a killed
// run to the next. arguments() and environment() keep the data, screenshots, scripts and pictures
// under _folder; play() lets a run finish and playAndKill() cuts it short.
class KillAndRestart : public testing::Test {
protected:
    void SetUp() override {
        // The name of a parameterised test ends with its case, so PaintSave and Download get
        // different folders.
        _folder = testing_support::scratchDir(std::string("kill-") +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    std::string data() const { return _folder + "/data"; }
    std::string cache() const { return data() + "/cache"; }
    std::string pictures() const { return _folder + "/pictures"; }

    // The program on a script, against the server when one is given.
    std::vector<std::string> arguments(const std::string& script, const LocalDataServer* server) {
        // The counter gives each run a script file of its own, so the scripts of earlier runs
        // remain in the folder.
        const std::string path = _folder + "/script-" + std::to_string(_scripts++) + ".txt";
        std::ofstream(path) << script;
        std::vector<std::string> result = {"--headless", "--size", "1280x800", "--script", path,
                                           "--screenshot-dir", _folder, "--data-dir", data(),
                                           "--lang", "en", "--seed", "7"};
        if (server) {
            result.push_back("--server");
            result.push_back(server->address());
        }
        return result;
    }
    std::vector<std::string> environment() const { return {"PEBBLETON_PICTURES_DIR=" + pictures()}; }

    ProgramResult play(const std::string& script, const LocalDataServer* server = nullptr) {
        return ProgramProcess(arguments(script, server), environment()).wait(kLongestRunSeconds);
    }

    // Plays the script and kills the program with SIGKILL at a moment drawn between `from` and `to` seconds after
    // its start.
    void playAndKill(const std::string& script, double from, double to, const LocalDataServer* server = nullptr) {
        // Seeded once per test, at its first kill, so later rounds draw further numbers from the
        // same sequence. A replayed seed repeats the place of each kill within its window; the
        // seconds still follow the bounds the caller measured.
        if (!_random) {
            const unsigned seed = killSeed();
            std::cout << "kill moments drawn with PEBBLETON_KILL_SEED=" << seed << std::endl;
            _random = std::make_unique<std::mt19937>(seed);
        }
        const double moment = std::uniform_real_distribution<double>(from, to)(*_random);
        std::cout << "killed " << moment << " s after start" << std::endl;
        ProgramProcess program(arguments(script, server), environment());
        std::this_thread::sleep_for(std::chrono::duration<double>(moment));
        program.sendSignal(SIGKILL);
        // The wait makes sure the program is gone before its files are read. Its result is
        // dropped, since a killed run has no good exit to expect.
        program.wait(kLongestRunSeconds);
    }

    // The store must be whole and hold every key it held before; a file set aside would have lost them.
    void expectSettingsKept(const StoredSettings& before) {
        const StoredSettings now = readStoredSettings(data() + "/" + kStoreFile);
        // This ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(now.readable) << fileContents(data() + "/" + kStoreFile);
        // Only the keys are compared, because a kill amid the flips may leave the effects switch
        // in either position.
        for (const auto& [key, value] : before.values)
            EXPECT_EQ(now.values.count(key), 1u) << key << " was lost";
        EXPECT_FALSE(std::filesystem::exists(data() + "/" + kStoreFile + ".bad-1"));
    }

    std::string _folder;
    int _scripts = 0;
    std::unique_ptr<std::mt19937> _random;
};

TEST_F(KillAndRestart, SettingsSurviveAKillWhileTheyAreBeingWritten) {
    Clock::time_point start = Clock::now();
    // This run measures how long it takes to reach the switches, and also turns music off for
    // good: the flipping script taps only the effects switch.
    ASSERT_TRUE(endedWell(play(std::string(kToSettingsCard) + kMusicSwitch + "quit\n")));
    const double toTheSwitches = secondsSince(start);
    // Every flip of the switch writes the store again.
    std::string flipping = kToSettingsCard;
    for (int i = 0; i < 1000; ++i)
        flipping += kEffectsSwitch;
    start = Clock::now();
    ASSERT_TRUE(endedWell(play(flipping)));
    const double toTheEnd = secondsSince(start);
    // Read after both full runs, so it holds the keys that either of them stored.
    const StoredSettings before = readStoredSettings(data() + "/" + kStoreFile);
    ASSERT_EQ(before.values.at(MUSIC_DISABLED), "true");

    for (int round = 0; round < killRounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The first run's time includes its own shutdown, so the window opens at 0.8 of it to take
        // in the first flips. With 20 and 80 seconds measured, the kill falls between 16 and 80.
        playAndKill(flipping, toTheSwitches * 0.8, toTheEnd);
        // Checked once as the kill left the store and again after the restart, which reads the
        // store and may write it anew.
        expectSettingsKept(before);
        const ProgramResult restarted = play("wait 2\nquit\n");
        ASSERT_TRUE(endedWell(restarted)) << restarted.output;
        expectSettingsKept(before);
        // operator[] gives an empty string for a missing key, so a loss fails the comparison,
        // where at() would throw.
        EXPECT_EQ(readStoredSettings(data() + "/" + kStoreFile).values[MUSIC_DISABLED], "true");
    }
}

// What a writer without the temporary file would leave, or a failing disk: the store cut off halfway.
TEST_F(KillAndRestart, ACutOffStoreIsSetAsideWholeAndTheAppStartsAfresh) {
    ASSERT_TRUE(endedWell(play(std::string(kToSettingsCard) + kMusicSwitch + "quit\n")));
    const std::string path = data() + "/" + kStoreFile;
    const std::string stored = fileContents(path);
    // The division rounds down: a store of 401 bytes keeps its first 200.
    const std::string cutOff = stored.substr(0, stored.size() / 2);
    // The temporary stream closes at the end of the statement, so the cut store is on disk before
    // the program starts.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << cutOff;

    const ProgramResult restarted = play("wait 2\nquit\n");
    ASSERT_TRUE(endedWell(restarted)) << restarted.output;
    // The file set aside must hold the damaged bytes unchanged, not a repaired form of them.
    EXPECT_EQ(fileContents(path + ".bad-1"), cutOff);
    const StoredSettings fresh = readStoredSettings(path);
    ASSERT_TRUE(fresh.readable);
    // The music setting was stored before the cut, so finding it here would mean the new store was
    // not a fresh one.
    EXPECT_EQ(fresh.values.count(MUSIC_DISABLED), 0u);
}

TEST_F(KillAndRestart, TheCacheSurvivesAKillWhileDownloadsRun) {
    LocalDataServer server;
    ASSERT_FALSE(server.address().empty());
    const char downloads[] = "wait-real 3\nquit\n";
    const Clock::time_point start = Clock::now();
    // An undisturbed run fills the cache. Its settings, pictures and strings are the reference for
    // all rounds, and its length is the latest moment for a kill.
    ASSERT_TRUE(endedWell(play(downloads, &server)));
    const double runSeconds = secondsSince(start);
    const StoredSettings settings = readStoredSettings(data() + "/" + kStoreFile);
    const auto pictures = filesIn(cache());
    // Guards the loops in expectKept, which would check nothing over an empty cache.
    ASSERT_GE(pictures.size(), 10u);
    const std::string onlineStrings = fileContents(data() + "/" + kOnlineStrings);
    ASSERT_FALSE(onlineStrings.empty());

    // The ASSERTs in this lambda return from the lambda only, so a lost picture ends this check
    // but not the round.
    auto expectKept = [&] {
        expectSettingsKept(settings);
        const auto now = filesIn(cache());
        for (const auto& [name, contents] : pictures) {
            ASSERT_EQ(now.count(name), 1u) << name << " was lost";
            // EXPECT_TRUE on the comparison keeps a failure from printing the pictures' bytes, as
            // EXPECT_EQ would.
            EXPECT_TRUE(now.at(name) == contents) << name << " changed";
        }
        // Goes over what is there now, so it also catches files the reference run did not have.
        // Names with a leading dot are passed over as unfinished; a leftover of that kind is
        // allowed.
        for (const auto& [name, contents] : now) {
            if (name[0] != '.') {
                EXPECT_TRUE(isWholePng(contents)) << name;
            }
        }
        for (const char* document : kDocuments)
            EXPECT_TRUE(pugi::xml_document().load_file((data() + "/" + document).c_str())) << document;
        EXPECT_TRUE(fileContents(data() + "/" + kOnlineStrings) == onlineStrings) << kOnlineStrings;
    };
    for (int round = 0; round < killRounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Newer documents: the launch fetches them and every picture again.
        for (const char* document : {"adv", "banner", "store"})
            server.raise(document);
        // The window starts at 0, so a kill may also come before the first download.
        playAndKill(downloads, 0, runSeconds, &server);
        expectKept();
        // The same downloads run to their end on what the kill left, so leftovers must not hinder
        // fetching either.
        const ProgramResult restarted = play(downloads, &server);
        ASSERT_TRUE(endedWell(restarted)) << restarted.output;
        expectKept();
    }
}

// The moment a picture's name shows in its folder the program is killed: what bears the name must be whole.
struct PictureWrite {
    const char* name;
    const char* script;
    // Chooses both whether a server is started and which folder is watched.
    bool downloads;
};
// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const PictureWrite& write, std::ostream* out) {
    *out << write.name;
}
const PictureWrite kPictureWrites[] = {
    {"PaintSave", kPaintAndSave, false},
    {"Download", "wait-real 20\nquit\n", true},
};

// Adds only the parameter interface, because the fixture already derives from testing::Test and
// TestWithParam would bring that base in a second time.
class PictureBeingWritten : public KillAndRestart, public testing::WithParamInterface<PictureWrite> {};

TEST_P(PictureBeingWritten, IsWholeOnceItBearsItsName) {
    const PictureWrite& write = GetParam();
    // Stays null for the paint case, so arguments() adds no --server. Declared before the program,
    // it is also destroyed after it.
    std::unique_ptr<LocalDataServer> server;
    if (write.downloads) {
        server = std::make_unique<LocalDataServer>();
        ASSERT_FALSE(server->address().empty());
    }
    const std::string folder = write.downloads ? cache() : pictures() + "/Pebbleton";
    ProgramProcess program(arguments(write.script, server.get()), environment());
    const Clock::time_point start = Clock::now();
    bool named = false;
    while (!named && secondsSince(start) < kLongestRunSeconds) {
        // The folder may not exist until the program makes it. The error code turns that into a
        // skipped loop and another try, where the throwing form would end the test.
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error))
            named = named || entry->path().filename().string()[0] != '.';
        // The pause is short because a writer that fills the file under its final name is caught
        // only if the kill comes before it is done.
        if (!named)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    program.sendSignal(SIGKILL);
    program.wait(kLongestRunSeconds);
    // Comes after the kill and the wait, so a failure here leaves no program running.
    ASSERT_TRUE(named) << "no picture was written";
    // Checks each file that bears a final name, since more may have appeared between the sighting
    // and the kill.
    for (const auto& [name, contents] : filesIn(folder)) {
        if (name[0] != '.') {
            EXPECT_TRUE(isWholePng(contents)) << name << ": " << contents.size() << " bytes";
        }
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(KillAndRestart, PictureBeingWritten, testing::ValuesIn(kPictureWrites),
                         [](const testing::TestParamInfo<PictureWrite>& param) { return param.param.name; });

}  // namespace
