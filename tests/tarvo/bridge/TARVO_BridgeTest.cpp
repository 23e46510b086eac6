// The bridge's file checks: the writable folder, the download cache and the app's assets are three
// places, and each check looks in its own.
#include "TARVO/bridge/TARVO_Bridge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/resources/FileUtils.h"
#include "tests/harness/TestPaths.h"

namespace {

// Builds three separate folders, each holding a file the others lack, and tests the base bridge
// itself rather than a platform's version.
class BridgeFiles : public testing::Test {
protected:
    void SetUp() override {
        const std::string root = testing_support::scratchDir("tarvo_bridge_files");
        _writable = root + "/data/";
        _cache = root + "/cache/";
        _assets = root + "/assets/";
        files()->setWritablePath(_writable);
        files()->setCachePath(_cache);
        // The folders must exist before the writes below, because an output stream does not create
        // them.
        for (const std::string& folder : {_writable, _cache, _assets}) files()->createDirectory(folder);
        files()->setSearchPaths({_assets});
        write(_writable + "list_adv.xml", "<listAdvRoot/>");
        write(_cache + "banner.png", "picture");
        write(_assets + "btnok.png", "picture");
        write(_assets + "empty.png", "");
    }
    void TearDown() override {
        // The paths live in the shared FileUtils object and would otherwise outlast this test.
        files()->setWritablePath("");
        files()->setCachePath("");
    }

    static eng::FileUtils* files() { return eng::FileUtils::getInstance(); }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    std::string _writable;
    std::string _cache;
    std::string _assets;
    TARVO_Bridge _bridge;
};

// Every name goes through all three checks, so a check that also searched a neighbouring folder
// would fail. For example, banner.png must be found in the cache and reported missing by the other
// two.
TEST_F(BridgeFiles, EachCheckLooksOnlyInItsOwnFolder) {
    struct Case {
        const char* name;
        bool inWritable;
        bool inCache;
        bool inAssets;
    };
    const Case cases[] = {
        {"list_adv.xml", true, false, false},
        {"banner.png", false, true, false},
        {"btnok.png", false, false, true},
        {"empty.png", false, false, false},  // an asset without data counts as missing
        {"missing.png", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(_bridge.existFile(c.name), c.inWritable);
        EXPECT_EQ(_bridge.existCacheFile(c.name), c.inCache);
        EXPECT_EQ(_bridge.existBundleFile(c.name), c.inAssets);
    }
}

}  // namespace
