/*
 * Exercises eng::KeyValueStore on real files: typed reads with defaults, saving and reloading,
 * setting unreadable files aside as ".bad-N", and surviving a kill in the middle of a save. The
 * fixture gives a test its folder and file path; a typical test changes one store, flushes it and
 * opens a second store on the same path, which can know only what reached the file. Work that
 * could block for ever, or that must happen in another process, runs in a forked child whose exit
 * status carries the verdict. Checks on the folder's contents show that no temporary files stay
 * behind.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "tests/harness/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// just like an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& contents) {
    // The unnamed stream closes at the end of the statement, so the contents are in the file
    // before a store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// Runs body in a forked child and returns its exit status, or -1 when it did not exit normally: a child
// still running after ten seconds (a read or write that waits for ever) is ended by its alarm.
template <typename Body>
int runInChild(Body body) {
    pid_t child = fork();
    if (child == 0) {
        alarm(10);
        // _exit skips the exit handlers and the flushing of stdio buffers inherited from the
        // parent, which would otherwise print the test output twice.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives each test a folder named after it and the path of a store file in it; the file itself does
// not exist until the test or a flush makes it.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = testing_support::scratchDir("KeyValueStoreTest_" + std::string(testName()));
        _path = _dir + "/UserDefault.xml";
    }
    static const char* testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    // A default-made directory_iterator is the end of the listing. Entries of any kind count,
    // folders as one each, without looking inside them.
    int countFilesInDir() const { return static_cast<int>(std::distance(fs::directory_iterator(_dir), {})); }

    std::string _dir;
    std::string _path;
};

// Edge spaces, line breaks and tabs, which XML attribute reading would change unless escaped,
// markup characters, non-ASCII letters, and \x01, which XML 1.0 cannot hold even as a character
// reference.
const std::string kAwkwardText = " two\nlines\tand \"quotes\" <tags> & 'ticks' \r \x01 ünïcödé ";

TEST_F(KeyValueStoreTest, MissingKeysReadAsTheCallersDefault) {
    eng::KeyValueStore store(_path);
    EXPECT_FALSE(store.getBoolForKey("none"));
    EXPECT_TRUE(store.getBoolForKey("none", true));
    EXPECT_EQ(store.getIntegerForKey("none"), 0);
    EXPECT_EQ(store.getIntegerForKey("none", 2), 2);
    EXPECT_EQ(store.getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_EQ(store.getDoubleForKey("none", 2.5), 2.5);
    EXPECT_EQ(store.getStringForKey("none"), "");
    EXPECT_EQ(store.getStringForKey("none", "0.0"), "0.0");
    // A missing file is an ordinary first start, not a damaged one, so nothing is set aside.
    EXPECT_TRUE(store.getSetAsidePath().empty());
}

// Reads convert only where nothing is lost: the integer 7 reads as 7.0 and as "7". The fraction
// 0.5 is not cut down to 0, text is not parsed as a number, and a number is not taken for a bool.
TEST_F(KeyValueStoreTest, ValueOfAnotherTypeReadsAsTheDefault) {
    eng::KeyValueStore store(_path);
    store.setStringForKey("text", "abc");
    store.setDoubleForKey("fraction", 0.5);
    store.setIntegerForKey("number", 7);
    EXPECT_EQ(store.getIntegerForKey("text", -1), -1);
    EXPECT_TRUE(store.getBoolForKey("number", true));
    EXPECT_EQ(store.getIntegerForKey("fraction", -1), -1);
    EXPECT_EQ(store.getDoubleForKey("number"), 7.0);
    EXPECT_EQ(store.getStringForKey("number"), "7");
}

TEST_F(KeyValueStoreTest, ValuesSurviveANewProcess) {
    // The values are written by a child, so the parent's store can get them only from the file.
    int status = runInChild([this] {
        eng::KeyValueStore store(_path);
        store.setBoolForKey("UDEF_FIRSTRUN", false);
        store.setBoolForKey("ISVOTED", true);
        store.setIntegerForKey("INSTALL_DATE", std::numeric_limits<int>::min());
        store.setIntegerForKey("POS_NEXT_ADV", std::numeric_limits<int>::max());
        store.setFloatForKey("volume", 0.1f);
        store.setDoubleForKey("ratio", 1.0 / 3.0);
        // The smallest positive double; it would come back as 0 if it were printed with too few
        // places or parsed without denormals.
        store.setDoubleForKey("tiny", 5e-324);
        store.setStringForKey("LINK_CURRENT_ADV", kAwkwardText);
        store.setStringForKey("", "empty key");
        store.setStringForKey("empty value", "");
        return store.flush() ? 0 : 1;
    });
    ASSERT_EQ(status, 0);

    eng::KeyValueStore store(_path);
    // The default is the opposite of the stored value, so a lost key cannot pass for a stored
    // false.
    EXPECT_FALSE(store.getBoolForKey("UDEF_FIRSTRUN", true));
    EXPECT_TRUE(store.getBoolForKey("ISVOTED"));
    EXPECT_EQ(store.getIntegerForKey("INSTALL_DATE"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getIntegerForKey("POS_NEXT_ADV"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(store.getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(store.getDoubleForKey("tiny"), 5e-324);
    EXPECT_EQ(store.getStringForKey("LINK_CURRENT_ADV"), kAwkwardText);
    EXPECT_EQ(store.getStringForKey(""), "empty key");
    // A stored empty string is a value of its own and must not give way to the default.
    EXPECT_EQ(store.getStringForKey("empty value", "default"), "");
    EXPECT_EQ(countFilesInDir(), 1) << "no temporary file is left behind";
}

TEST_F(KeyValueStoreTest, NonFiniteNumbersRoundTrip) {
    eng::KeyValueStore writer(_path);
    writer.setDoubleForKey("infinite", -std::numeric_limits<double>::infinity());
    writer.setFloatForKey("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(writer.flush());
    eng::KeyValueStore reader(_path);
    EXPECT_EQ(reader.getDoubleForKey("infinite"), -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(reader.getFloatForKey("nan")));
}

// A flush that would write what the file already holds leaves the file alone; any change writes it.
TEST_F(KeyValueStoreTest, FlushWritesOnlyWhatChanged) {
    // The inode number tells whether the file was replaced: a save puts a new file in its place,
    // which has another number because the old one still exists while the new one is written. 0
    // stands for no file. Only neighbouring states are compared, since a number may be used again
    // once its file is gone.
    const auto fileIdentity = [&] {
        struct stat status = {};
        return stat(_path.c_str(), &status) == 0 ? status.st_ino : ino_t{0};
    };
    eng::KeyValueStore store(_path);
    ASSERT_TRUE(store.flush()) << "a store without a file writes one";
    const ino_t empty = fileIdentity();
    ASSERT_NE(empty, ino_t{0});
    store.setIntegerForKey("POS_NEXT_ADV", 1);
    ASSERT_TRUE(store.flush());
    const ino_t written = fileIdentity();
    EXPECT_NE(written, empty);
    // The value equals the saved one; the new key on the next line is the only change that makes
    // this flush write.
    store.setIntegerForKey("POS_NEXT_ADV", 1);
    store.setIntegerForKey("DATACHECK_FILE_ADV", 0);
    EXPECT_TRUE(store.flush());
    const ino_t withNewKey = fileIdentity();
    EXPECT_NE(withNewKey, written) << "a new key is a change";
    store.setIntegerForKey("DATACHECK_FILE_ADV", 0);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(fileIdentity(), withNewKey) << "the same values are not written again";

    eng::KeyValueStore reopened(_path);
    reopened.setIntegerForKey("POS_NEXT_ADV", 1);
    EXPECT_TRUE(reopened.flush());
    EXPECT_EQ(fileIdentity(), withNewKey) << "nor by a store that read them";
    reopened.setIntegerForKey("POS_NEXT_ADV", 2);
    EXPECT_TRUE(reopened.flush());
    EXPECT_NE(fileIdentity(), withNewKey);
    EXPECT_EQ(eng::KeyValueStore(_path).getIntegerForKey("POS_NEXT_ADV"), 2);

    // The store's values have not changed since its last flush, so it must look at the file on
    // disk, not only at its own record of changes, to notice that the file is gone or, below,
    // replaced.
    fs::remove(_path);
    EXPECT_TRUE(reopened.flush());
    EXPECT_EQ(eng::KeyValueStore(_path).getIntegerForKey("POS_NEXT_ADV"), 2) << "a file gone is written again";
    writeFile(_path, "<keyValueStore version=\"1\"/>");
    EXPECT_TRUE(reopened.flush());
    EXPECT_EQ(eng::KeyValueStore(_path).getIntegerForKey("POS_NEXT_ADV"), 2) << "and one replaced";
}

TEST_F(KeyValueStoreTest, FileCutOffAnywhereStartsEmptyAndIsKeptAside) {
    {
        eng::KeyValueStore writer(_path);
        writer.setIntegerForKey("DATACHECK_FILE_ADV", 12);
        writer.setStringForKey("LINK_CURRENT_ADV", "https://example.org/a?b=c&d=e");
        writer.setBoolForKey("BANNER_DISABLED", false);
        ASSERT_TRUE(writer.flush());
    }
    const std::string complete = readFile(_path);
    // Cuts stop before the last '>', because a file that lacks only the white space after it is
    // still a complete document.
    const size_t documentEnd = complete.rfind('>') + 1;
    for (size_t length = 0; length < documentEnd; ++length) {
        SCOPED_TRACE("cut after " + std::to_string(length) + " bytes");
        // A clean folder for each length keeps the expected name at ".bad-1"; otherwise the number
        // would grow with each cut.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        const std::string truncated = complete.substr(0, length);
        writeFile(_path, truncated);

        eng::KeyValueStore store(_path);
        // Both defaults differ from the saved 12 and false, so a value rescued from the torn file
        // would show.
        EXPECT_EQ(store.getIntegerForKey("DATACHECK_FILE_ADV", -1), -1);
        EXPECT_TRUE(store.getBoolForKey("BANNER_DISABLED", true));
        ASSERT_EQ(store.getSetAsidePath(), _path + ".bad-1");
        EXPECT_EQ(readFile(store.getSetAsidePath()), truncated);
        // The damaged file is moved, not copied, which leaves its place free for the next save.
        EXPECT_FALSE(fs::exists(_path));
    }
}

struct BadFile {
    const char* name;
    std::string contents;
};

// GoogleTest finds this through the argument's namespace and prints the case by name instead of
// dumping its bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class KeyValueStoreBadFileTest : public KeyValueStoreTest, public ::testing::WithParamInterface<BadFile> {};

// Follows one bad file through opening, saving and reopening, then puts the same contents in place
// again to see that the second copy gets a new number and the first is not touched.
TEST_P(KeyValueStoreBadFileTest, StartsEmptyKeepsTheFileAsideAndNeverWritesOverIt) {
    writeFile(_path, GetParam().contents);
    {
        eng::KeyValueStore store(_path);
        EXPECT_EQ(store.getStringForKey("k", "default"), "default");
        EXPECT_EQ(store.getSetAsidePath(), _path + ".bad-1");
        store.setStringForKey("k", "fresh");
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(readFile(_path + ".bad-1"), GetParam().contents);
    EXPECT_EQ(eng::KeyValueStore(_path).getStringForKey("k"), "fresh");

    writeFile(_path, GetParam().contents);
    EXPECT_EQ(eng::KeyValueStore(_path).getSetAsidePath(), _path + ".bad-2") << "an earlier bad file is kept";
    EXPECT_EQ(readFile(_path + ".bad-1"), GetParam().contents);
}

// Well-formed XML is refused too when its root, version, element or attributes are not the
// expected ones, and then as a whole: no entry of it may be read. "Binary" passes its length of 16
// because the text holds zero bytes, at the first of which a plain string conversion would stop.
INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreBadFileTest,
    ::testing::Values(
        BadFile{"Empty", ""}, BadFile{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        BadFile{"PlainText", "UDEF_FIRSTRUN=false\n"},
        BadFile{"OtherRoot", "<settings><entry key=\"k\" value=\"v\"/></settings>"},
        BadFile{"NewerVersion", "<keyValueStore version=\"2\"><entry key=\"k\" value=\"v\"/></keyValueStore>"},
        BadFile{"EntryWithoutValue", "<keyValueStore version=\"1\"><entry key=\"k\"/></keyValueStore>"},
        BadFile{"UnknownElement", "<keyValueStore version=\"1\"><blob key=\"k\" value=\"v\"/></keyValueStore>"}),
    [](const ::testing::TestParamInfo<BadFile>& entry) { return std::string(entry.param.name); });

// Something other than a regular file that can stand at a path: make creates it at a free path,
// and isKind recognises it from an lstat mode, which describes a link itself and not its target.
struct NotAFile {
    const char* name;
    void (*make)(const std::string& path);
    bool (*isKind)(mode_t mode);
};

void PrintTo(const NotAFile& entry, std::ostream* out) { *out << entry.name; }

// Each entry defeats simple handling in its own way: opening a FIFO for reading waits for a
// writer, /dev/zero never ends, and a folder that is not empty cannot be replaced by renaming a
// file over it.
const NotAFile kNotAFile[] = {
    {"Fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
     [](mode_t mode) { return S_ISFIFO(mode); }},
    {"LinkToADevice", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
     [](mode_t mode) { return S_ISLNK(mode); }},
    {"Folder", [](const std::string& path) { fs::create_directories(path + "/inside"); },
     [](mode_t mode) { return S_ISDIR(mode); }},
};

class KeyValueStoreNotAFileTest : public KeyValueStoreTest, public ::testing::WithParamInterface<NotAFile> {};

// A read from a FIFO waits for a writer and one from a device may never end: only a regular file is read.
TEST_P(KeyValueStoreNotAFileTest, AtTheFileIsSetAsideWithoutBeingRead) {
    GetParam().make(_path);
    // Runs in a child so that a read that never returns costs ten seconds and a failed test
    // instead of hanging the whole run.
    const int status = runInChild([this] {
        eng::KeyValueStore store(_path);
        store.setStringForKey("k", "fresh");
        return store.getSetAsidePath() == _path + ".bad-1" && store.flush() ? 0 : 1;
    });
    ASSERT_EQ(status, 0);
    struct stat setAside {};
    ASSERT_EQ(lstat((_path + ".bad-1").c_str(), &setAside), 0);
    EXPECT_TRUE(GetParam().isKind(setAside.st_mode)) << "moved as it was";
    // symlink_status does not follow links, so a link left at the path would not pass for the
    // saved file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(_path)));
    EXPECT_EQ(eng::KeyValueStore(_path).getStringForKey("k"), "fresh");
}

// Puts the awkward entry at the plain ".tmp" name beside the store file. Saving must neither open
// it, which could block, nor remove it.
TEST_P(KeyValueStoreNotAFileTest, AtTheOldTemporaryNameDoesNotStopSaving) {
    GetParam().make(_path + ".tmp");
    const int status = runInChild([this] {
        eng::KeyValueStore store(_path);
        store.setBoolForKey("UDEF_FIRSTRUN", false);
        return store.flush() ? 0 : 1;
    });
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(eng::KeyValueStore(_path).getBoolForKey("UDEF_FIRSTRUN", true))
        << "the next launch is not the first";
    struct stat left {};
    ASSERT_EQ(lstat((_path + ".tmp").c_str(), &left), 0);
    EXPECT_TRUE(GetParam().isKind(left.st_mode)) << "left alone";
    // The two are the saved file and the entry made above.
    EXPECT_EQ(countFilesInDir(), 2) << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, KeyValueStoreNotAFileTest, ::testing::ValuesIn(kNotAFile),
    [](const ::testing::TestParamInfo<NotAFile>& entry) { return std::string(entry.param.name); });

// The next number follows the highest one in use, so 1000 older files lead to 1001 and 1002. After
// the second opening only 998 to 1002 remain.
TEST_F(KeyValueStoreTest, SetAsideNamesNeverRunOutAndOnlyTheNewestFiveAreKept) {
    for (int n = 1; n <= 1000; ++n) writeFile(_path + ".bad-" + std::to_string(n), "older");
    // Near misses that must be neither counted nor deleted: a leading zero, a trailing letter, no
    // number, another file's name, and a number too large for the integer types. Counting any of
    // the large ones would also change the numbers expected below.
    const std::vector<std::string> notSetAside = {"UserDefault.xml.bad-01", "UserDefault.xml.bad-7x",
                                                  "UserDefault.xml.bad-", "Other.xml.bad-2000",
                                                  "UserDefault.xml.bad-99999999999999999999"};
    for (const std::string& name : notSetAside) writeFile(_dir + "/" + name, "someone else's");
    for (int damaged = 1; damaged <= 2; ++damaged) {
        writeFile(_path, "damaged " + std::to_string(damaged));
        const std::string expected = _path + ".bad-" + std::to_string(1000 + damaged);
        EXPECT_EQ(eng::KeyValueStore(_path).getSetAsidePath(), expected);
    }
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(_dir)) {
        left.push_back(entry.path().filename());
    }
    std::vector<std::string> expected = notSetAside;
    for (int n = 998; n <= 1002; ++n) expected.push_back("UserDefault.xml.bad-" + std::to_string(n));
    // Directory listings come in no fixed order, so both sides are sorted before the whole folder
    // is compared.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(readFile(_path + ".bad-1002"), "damaged 2");
    EXPECT_EQ(readFile(_path + ".bad-1001"), "damaged 1");
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeSavedSaysSoOnceNamingTheFileAndWhy) {
    struct Case {
        std::string path;
        std::string reason;
    };
    // Its ".bad-1" name is longer than a file name may be, so the unreadable file cannot be moved.
    const std::string longName = _dir + "/" + std::string(250, 'k') + ".xml";
    writeFile(longName, "damaged");
    const Case cases[] = {
        {_dir + "/missing/UserDefault.xml", std::strerror(ENOENT)},
        {longName, std::string("could not be set aside: ") + std::strerror(ENAMETOOLONG)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Capture starts before the store is opened, because the message may come from opening as
        // well as from flushing.
        testing::internal::CaptureStderr();
        eng::KeyValueStore store(c.path);
        store.setIntegerForKey("k", 1);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.flush());
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(log.empty());
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // line begins with the path.
        EXPECT_EQ(log.rfind(c.path + ": ", 0), 0u) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        // One line end for two failed flushes: the second one fails without repeating the message.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_EQ(log.back(), '\n');
    }
    EXPECT_EQ(readFile(longName), "damaged") << "never written over";
}

TEST_F(KeyValueStoreTest, FlushIntoAMissingFolderFailsAndWritesNothing) {
    eng::KeyValueStore store(_dir + "/missing/UserDefault.xml");
    store.setIntegerForKey("k", 1);
    EXPECT_FALSE(store.flush());
    // The missing folder was not created on the way either.
    EXPECT_EQ(countFilesInDir(), 0);
}

TEST_F(KeyValueStoreTest, SharedStoreSavesOnlyOnceItHasAFile) {
    eng::KeyValueStore::setSharedFilePath("");
    eng::KeyValueStore::shared().setIntegerForKey("k", 1);
    EXPECT_FALSE(eng::KeyValueStore::shared().flush());

    eng::KeyValueStore written(_path);
    written.setIntegerForKey("k", 2);
    ASSERT_TRUE(written.flush());
    eng::KeyValueStore::setSharedFilePath(_path);
    // Giving the shared store a path loads that file: the 2 written there replaces the 1 set
    // earlier in memory.
    EXPECT_EQ(eng::KeyValueStore::shared().getIntegerForKey("k"), 2);
    eng::KeyValueStore::shared().setIntegerForKey("k", 3);
    EXPECT_TRUE(eng::KeyValueStore::shared().flush());
    EXPECT_EQ(eng::KeyValueStore(_path).getIntegerForKey("k"), 3);
    // The shared store lives as long as the process, so it is detached from this test's folder
    // before other tests run.
    eng::KeyValueStore::setSharedFilePath("");
}

// Drops the events seen so far, then waits (at most five seconds) until the watched folder is written to.
bool waitForNextWrite(int inotifyFd) {
    char events[4096];
    // Ends when read returns -1 because nothing is queued, so the descriptor must be non-blocking;
    // with a blocking one this loop would never get to the poll.
    while (read(inotifyFd, events, sizeof events) > 0) {
    }
    pollfd watch{inotifyFd, POLLIN, 0};
    return poll(&watch, 1, 5000) == 1;
}

// The child flushes numbered states of many keys and a large text without pause and reports each one;
// the parent kills it as soon as the next flush starts writing. What is left must be one whole state.
TEST_F(KeyValueStoreTest, KillDuringFlushesLeavesOneCompleteEarlierState) {
    constexpr int kKeys = 200;
    // A different letter for neighbouring states shows a mixture of two, and the two million bytes
    // make a save long enough for the kill to land inside it.
    const auto blobOf = [](int state) { return std::string(2000000, static_cast<char>('a' + state % 26)); };
    for (int acknowledgedBeforeKill : {1, 4, 9}) {
        SCOPED_TRACE("killed after " + std::to_string(acknowledgedBeforeKill) + " flushes");
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        int inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify_add_watch(inotifyFd, _dir.c_str(), IN_CREATE | IN_MODIFY), 0);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            eng::KeyValueStore store(_path);
            for (int state = 1; state < 100000; ++state) {
                store.setIntegerForKey("state", state);
                for (int k = 0; k < kKeys; ++k) store.setIntegerForKey("key" + std::to_string(k), state);
                store.setStringForKey("blob", blobOf(state));
                // The mark is sent only after flush has returned, so each one the parent reads
                // stands for a state that must survive.
                if (!store.flush() || write(pipeEnds[1], "+", 1) != 1) _exit(1);
            }
            _exit(0);
        }
        // The parent gives up its own writing end; otherwise its read would never see the end of
        // the pipe if the child stopped early, and would wait for ever.
        close(pipeEnds[1]);
        int acknowledged = 0;
        char mark = 0;
        while (acknowledged < acknowledgedBeforeKill && read(pipeEnds[0], &mark, 1) == 1) ++acknowledged;
        const bool sawFlushStart = waitForNextWrite(inotifyFd);
        kill(child, SIGKILL);
        // Waiting for the child also removes its process entry, so that the store opened below
        // finds the writer of the leftover temporary ended.
        waitpid(child, nullptr, 0);
        close(pipeEnds[0]);
        close(inotifyFd);
        ASSERT_EQ(acknowledged, acknowledgedBeforeKill) << "the child stopped on its own";
        EXPECT_TRUE(sawFlushStart);

        // Opening has to do the cleaning: the folder is counted before this store has flushed
        // anything.
        eng::KeyValueStore store(_path);
        EXPECT_TRUE(store.getSetAsidePath().empty());
        EXPECT_EQ(countFilesInDir(), 1) << "the killed writer's temporary is swept";
        const int state = store.getIntegerForKey("state");
        // At least, not exactly: the child may finish further flushes between its last counted
        // mark and the kill.
        EXPECT_GE(state, acknowledgedBeforeKill);
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.getIntegerForKey("key" + std::to_string(k)), state);
        EXPECT_EQ(store.getStringForKey("blob"), blobOf(state));

        // The child stores positive states only, so reading -1 back proves that this later save
        // arrived.
        store.setIntegerForKey("state", -1);
        ASSERT_TRUE(store.flush()) << "a temporary file left by the kill does not block the next flush";
        EXPECT_EQ(eng::KeyValueStore(_path).getIntegerForKey("state"), -1);
    }
}

// A process id no process has now: that of a child that has ended.
pid_t endedProcessId() {
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Without this wait the ended child would remain as a zombie, and its id would still count as
    // in use.
    waitpid(child, nullptr, 0);
    return child;
}

// A temporary's name ends in ".tmp-", the writer's process id, a dash and six characters. The test
// plants one from an ended writer, one from a running writer, one beside another file name, and
// one whose id "12x" is not a number.
TEST_F(KeyValueStoreTest, OpeningSweepsTheTemporariesOfEndedWritersOnly) {
    const std::string ended = _path + ".tmp-" + std::to_string(endedProcessId()) + "-a1B2c3";
    // The parent of the test process serves as a writer that is surely another process and still
    // running.
    const std::string running = _path + ".tmp-" + std::to_string(getppid()) + "-a1B2c3";
    const std::string other = _dir + "/list_adv.xml.tmp-" + std::to_string(endedProcessId()) + "-zzzzzz";
    const std::string notOne = _dir + "/notes.tmp-12x-abcdef";
    for (const std::string& path : {ended, running, other, notOne})
        writeFile(path, "<part");
    eng::KeyValueStore store(_path);
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_FALSE(fs::exists(other)) << "every atomic writer's temporary in the folder";
    EXPECT_TRUE(fs::exists(running)) << "its writer may still rename it";
    EXPECT_TRUE(fs::exists(notOne));
}

}  // namespace
