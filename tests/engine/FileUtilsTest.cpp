/*
 * Exercises the shared FileUtils object on real files below a scratch folder: lookup through
 * search paths, whole-file reads and writes, and the choice of the writable and cache folders.
 * Because that object outlives each test, the fixture notes the search paths in SetUp and puts the
 * settings back in TearDown.
 */
#include "engine/resources/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/engine/ImageFixtures.h"

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = testing_support::scratchDirForThisTest();
        _saved = files()->getSearchPaths();
    }
    void TearDown() override {
        files()->setSearchPaths(_saved);
        // An override left in place would carry over into later tests, among them the one that
        // expects environment variables to choose these folders.
        files()->setWritablePath("");
        files()->setCachePath("");
    }
    static eng::FileUtils* files() { return eng::FileUtils::getInstance(); }
    std::string makeFolder(const std::string& name) {
        std::string folder = _root + "/" + name;
        files()->createDirectory(folder);
        return folder;
    }

    std::string _root;
    std::vector<std::string> _saved;
};

TEST_F(FileUtilsTest, SearchesAssetRootsInOrder) {
    std::string first = makeFolder("first");
    std::string second = makeFolder("second");
    makeFolder("second/sub");
    files()->writeStringToFile("first", first + "/both.txt");
    files()->writeStringToFile("second", second + "/both.txt");
    files()->writeStringToFile("deep", second + "/sub/only.txt");
    // One root ends with a slash and the other does not; the paths found must have exactly one
    // slash either way. Both roots hold both.txt, so the first one listed decides.
    files()->setSearchPaths({first, second + "/"});

    EXPECT_EQ(files()->fullPathForFilename("both.txt"), first + "/both.txt");
    EXPECT_EQ(files()->getStringFromFile("both.txt"), "first");
    EXPECT_EQ(files()->fullPathForFilename("sub/only.txt"), second + "/sub/only.txt");
    EXPECT_EQ(files()->fullPathForFilename("absent.txt"), "");
    EXPECT_EQ(files()->fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, AbsolutePathsPassThrough) {
    // With no search paths left, only the absolute path itself can lead to the file.
    files()->setSearchPaths({});
    std::string path = _root + "/plain.txt";
    files()->writeStringToFile("x", path);
    EXPECT_EQ(files()->fullPathForFilename(path), path);
    EXPECT_TRUE(files()->isFileExist(path));
    EXPECT_EQ(files()->getStringFromFile(path), "x");
}

TEST_F(FileUtilsTest, FoldersAreNotFiles) {
    std::string folder = makeFolder("a/b/c");
    EXPECT_TRUE(files()->isDirectoryExist(folder));
    EXPECT_FALSE(files()->isFileExist(folder));
    EXPECT_TRUE(files()->getDataFromFile(folder).empty());
    EXPECT_FALSE(files()->isDirectoryExist(_root + "/nope"));
}

TEST_F(FileUtilsTest, ReadsAndWritesWholeFiles) {
    std::string path = _root + "/data.bin";
    // The zero bytes would cut the data short if it were handled as a C string anywhere on the
    // way.
    std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 7};
    ASSERT_TRUE(files()->writeDataToFile(bytes, path));
    EXPECT_EQ(files()->getDataFromFile(path), bytes);
    // Five characters replace six bytes, so a write that did not truncate the file would leave the
    // old last byte behind.
    ASSERT_TRUE(files()->writeStringToFile("short", path));
    EXPECT_EQ(files()->getStringFromFile(path), "short");

    EXPECT_TRUE(files()->removeFile(path));
    EXPECT_FALSE(files()->isFileExist(path));
    EXPECT_FALSE(files()->removeFile(path));
    EXPECT_TRUE(files()->getDataFromFile(path).empty());
    EXPECT_EQ(files()->getStringFromFile(path), "");
    // Writing does not create missing parent folders; the call fails instead.
    EXPECT_FALSE(files()->writeStringToFile("x", _root + "/missing/folder/file.txt"));
}

TEST_F(FileUtilsTest, WritableAndCachePathsAreMadeOnDemandAndEndWithSlash) {
    std::string data = _root + "/data";
    files()->setWritablePath(data);
    files()->setCachePath(_root + "/cache/");
    EXPECT_EQ(files()->getWritablePath(), data + "/");
    EXPECT_TRUE(files()->isDirectoryExist(data));
    EXPECT_EQ(files()->getCachePath(), _root + "/cache/");
    EXPECT_TRUE(files()->isDirectoryExist(_root + "/cache"));
}

TEST_F(FileUtilsTest, DefaultFoldersFollowXdgVariables) {
    // Copied into strings because setenv may invalidate the pointer that getenv returned. An unset
    // variable is remembered as empty and unset again at the end.
    std::string oldData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
    setenv("XDG_DATA_HOME", (_root + "/xdg-data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (_root + "/xdg-cache").c_str(), 1);
    EXPECT_EQ(files()->getWritablePath(), _root + "/xdg-data/pebbleton/");
    EXPECT_EQ(files()->getCachePath(), _root + "/xdg-cache/pebbleton/");
    EXPECT_TRUE(files()->isDirectoryExist(_root + "/xdg-cache/pebbleton"));

    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // With the data variable gone, the folder is derived from HOME, which therefore has to point
    // into the scratch folder first.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (_root + "/home").c_str(), 1);
    EXPECT_EQ(files()->getWritablePath(), _root + "/home/.local/share/pebbleton/");

    setenv("HOME", oldHome.c_str(), 1);
    oldData.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", oldData.c_str(), 1);
    oldCache.empty() ? unsetenv("XDG_CACHE_HOME") : setenv("XDG_CACHE_HOME", oldCache.c_str(), 1);
}

}  // namespace
