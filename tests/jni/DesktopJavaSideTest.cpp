/*
 * Calls the desktop Java side through the bridge as the app does, then checks the answers or the
 * files it leaves: opened addresses, pictures and the analytics log. The fixture gives each test
 * its own data folder and starts the Java side on it. Settings travel as environment variables
 * that are handed over at a start, so a test sets a variable, calls restart() and only then uses
 * the bridge. The VM lasts for the whole process, so TearDown clears variables and starts the Java
 * side again to keep one test's settings from the next.
 */
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TARVO/bridge/TARVO_BridgeANDROID.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "engine/resources/Image.h"
#include "engine/storage/KeyValueStore.h"
#include "jni/DesktopJavaSide.h"
#include "tests/jni/JavaSideFiles.h"

namespace {

namespace fs = std::filesystem;

// A file that does not exist gives an empty list, so a test may poll for one that another process
// has yet to make.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The desktop Java side itself, reached through the bridge and settings of the app.
class DesktopJavaSide : public testing::Test {
protected:
    void SetUp() override {
        _folder = jni_test::startJavaSideInFreshFolder(jni_test::currentTestName());
        // A fatal failure here skips the test's body, but TearDown still runs.
        ASSERT_FALSE(_folder.empty()) << eng::JniHelper::lastError();
    }
    void TearDown() override {
        // PEBBLETON_PICTURES_DIR needs no clearing here, because SetUp sets it anew for each test.
        for (const char* variable :
             {"PEBBLETON_COUNTRY", "PEBBLETON_DESKTOP_OPENER", "PEBBLETON_CONNECTION_STATUS", "PEBBLETON_OFFLINE"}) {
            unsetenv(variable);
        }
        ASSERT_TRUE(startDesktopJavaSide(_folder));
    }
    // Hands the Java side the settings again after the environment changed them.
    void restart() { ASSERT_TRUE(startDesktopJavaSide(_folder)); }

    // Ends with a slash, so file names are appended to it directly.
    std::string _folder;
    TARVO_BridgeANDROID _bridge;
};

TEST_F(DesktopJavaSide, DeviceFactsComeFromTheSettings) {
    EXPECT_EQ(_bridge.getAppVersion(), "1.0.0");
    EXPECT_EQ(_bridge.getBundleIdentifier(), "com.corvelapp.pebbleton");
    EXPECT_EQ(_bridge.getAndroidVersion(), 30);
    // 0 stands for no connection, as the offline test below also expects.
    EXPECT_NE(_bridge.getConnectionStatus(), 0);
    setenv("PEBBLETON_COUNTRY", "IT", 1);
    setenv("PEBBLETON_CONNECTION_STATUS", "0", 1);
    restart();
    EXPECT_EQ(_bridge.getCountry(), "IT");
    EXPECT_EQ(_bridge.getConnectionStatus(), 0);
}

TEST_F(DesktopJavaSide, NothingIsAskedPicturesMaySaveAndNothingPrints) {
    EXPECT_TRUE(_bridge.isPhotoLibraryPermissionStatusDetermined(false));
    EXPECT_TRUE(_bridge.isPhotoLibraryPermissionStatusDetermined(true));
    EXPECT_TRUE(_bridge.hasPhotoLibraryPermission());
    EXPECT_FALSE(_bridge.isAppInstalled("com.corvelapp.other"));
    EXPECT_FALSE(_bridge.isPrintingAvailable());
}

TEST_F(DesktopJavaSide, PagesOpenWithTheOpenerGivenTheAddressAsItsOneArgument) {
    const std::string opener = _folder + "opener.sh";
    const std::string openedFile = _folder + "opened.txt";
    // The script appends its argument count and first argument, so a line starting with "1|"
    // proves that the address came as one argument. The temporary stream closes at the end of the
    // statement, so the script is fully written before it is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << openedFile << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    setenv("PEBBLETON_DESKTOP_OPENER", opener.c_str(), 1);
    restart();

    // None of these has an entry in the expected list, so opening one would add a line that fails
    // the comparison.
    for (const char* refused : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://", "not a url",
                            "https://a.example/with space"}) {
        _bridge.openURL(refused);
    }
    // The semicolon, ampersand, $( ) and quotes mean something to a shell; arriving unchanged
    // shows that none interpreted them.
    _bridge.openURL("https://a.example/p?q=1;rm&y=$(id)'x'");
    // Of the two addresses, the web one is expected to open, not the app's own scheme.
    _bridge.openFacebookUrlScheme("fb://page/corvelapp", "https://social.example/corvelapp");
    // The space must be encoded for the query, so "other app" is expected as "other+app".
    _bridge.openStore("com.corvelapp.other app");
    _bridge.openReviewsPage();
    // Expected to open the data folder, named without its trailing slash.
    _bridge.openSettings();

    std::vector<std::string> expected = {
        "1|https://a.example/p?q=1;rm&y=$(id)'x'",
        "1|https://social.example/corvelapp",
        "1|https://play.google.com/store/apps/details?id=com.corvelapp.other+app",
        "1|https://play.google.com/store/apps/details?id=com.corvelapp.pebbleton",
        "1|" + _folder.substr(0, _folder.size() - 1),
    };
    // The openers run on their own; wait for all of them to have written.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Stops as soon as five lines are there; after ten seconds the comparison below fails and
    // shows which are missing.
    while (linesOf(openedFile).size() < expected.size() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> opened = linesOf(openedFile);
    // The openers finish in no fixed order, so both lists are sorted before they are compared.
    std::sort(opened.begin(), opened.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected);
}

TEST_F(DesktopJavaSide, ScreenshotsArePngFilesInTheAppsPictureFolder) {
    const std::string pictures = _folder + "Pictures";
    setenv("PEBBLETON_PICTURES_DIR", pictures.c_str(), 1);
    restart();
    // Four RGBA pixels need 2 x 2 x 4 = 16 bytes; the last two bytes are surplus, and the valid
    // calls below leave them out.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 128, 10, 20, 30, 0, 1, 2, 3, 4, 5, 6};
    _bridge.takeScreenshot(rgba, 2, 2);  // 18 bytes: not 2 x 2 pixels
    _bridge.takeScreenshot({rgba.begin(), rgba.begin() + 16}, 2, 2);
    // The same picture again at once: if both saves chose the same file name, one would overwrite
    // the other and the count below would be 1.
    _bridge.takeScreenshot({rgba.begin(), rgba.begin() + 16}, 2, 2);

    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(pictures + "/Pebbleton")) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 2u) << "one file each, none for the wrong size";
    for (const fs::path& file : saved) {
        EXPECT_EQ(file.extension(), ".png");
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(file.filename().string().rfind("Pebbleton_", 0), 0u);
        eng::Image image;
        ASSERT_TRUE(image.initWithImageFile(file.string()));
        ASSERT_EQ(image.getWidth(), 2);
        ASSERT_TRUE(image.hasAlpha());
        const uint8_t* p = image.getData();
        // The first row. Blue is still 255 at alpha 128, so colours are stored as given;
        // multiplied by alpha it would be 128.
        EXPECT_EQ(std::vector<uint8_t>(p, p + 8), (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
        // Byte 15 is the alpha of the last pixel: (1 * 2 + 1) * 4 + 3.
        EXPECT_EQ(p[15], 4);
    }
}

TEST_F(DesktopJavaSide, AnalyticsOfStartedServicesAreJsonLinesWithoutTheApiKey) {
    // The stored group is expected back in the event reports, as the text "1" in testAB.
    eng::KeyValueStore::shared().setIntegerForKey(GROUP_TEST_AB, 1);
    const std::string log = _folder + "analytics.log";
    _bridge.initTrackingAmplitude("");
    EXPECT_FALSE(_bridge.getIsAmplitudeInitialized()) << "no key, no first service";
    _bridge.initTrackingFirebase();
    _bridge.trackScreen("MenuScene");
    // The label holds a quote, a backslash and a line break. Unless the break is escaped, this
    // report would spread over two lines and upset both the line count and the parsing.
    _bridge.trackEvent("Game", "Start", "Quote \" back\\slash\nline", 3);
    _bridge.initTrackingAmplitude("secret-key-123");
    EXPECT_TRUE(_bridge.getIsAmplitudeInitialized());
    _bridge.trackEvent("Game", "End", "Memory", 0);

    const std::vector<std::string> lines = linesOf(log);
    // The screen and the first event are reported by firebase alone, the second event by both
    // services: 1 + 1 + 2 = 4.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<Json::Value> reports;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret-key-123"), std::string::npos);
        Json::Value report;
        std::istringstream in(line);
        ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &report, nullptr)) << line;
        reports.push_back(report);
    }
    EXPECT_EQ(reports[0]["service"].asString(), "firebase");
    EXPECT_EQ(reports[0]["screen"].asString(), "MenuScene");
    EXPECT_EQ(reports[1]["label"].asString(), "Quote \" back\\slash\nline");
    EXPECT_EQ(reports[1]["testAB"].asString(), "1");
    EXPECT_EQ(reports[1]["value"].asInt(), 3);
    // Where both services report one event, amplitude's line comes before firebase's.
    EXPECT_EQ(reports[2]["service"].asString(), "amplitude");
    EXPECT_EQ(reports[2]["action"].asString(), "End");
    EXPECT_EQ(reports[3]["service"].asString(), "firebase");
    EXPECT_EQ(reports[3]["secondContext"].asString(), "1.0.0");
}

TEST_F(DesktopJavaSide, AFullAnalyticsLogMakesWayForANewOneAndOnlyOneOldIsKept) {
    const std::string log = _folder + "analytics.log";
    // 1 << 20 is 1048576 characters; the newline written after them makes the log one byte longer.
    const std::string full(1 << 20, 'x');
    std::ofstream(log) << full << "\n";
    std::ofstream(log + ".1") << "the one before\n";
    _bridge.initTrackingFirebase();
    _bridge.trackScreen("MenuScene");
    EXPECT_EQ(linesOf(log).size(), 1u) << "a new log";
    // The old log now holds just the full line, so the text that stood there before has been
    // replaced, not added to.
    const std::vector<std::string> old = linesOf(log + ".1");
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0], full);
    _bridge.trackScreen("MenuScene");
    EXPECT_EQ(linesOf(log).size(), 2u) << "the new log grows until it is full in turn";
}

TEST_F(DesktopJavaSide, OfflineTheDesktopHasNoConnectionAndKeepsNoAnalytics) {
    _bridge.initTrackingFirebase();
    setenv("PEBBLETON_OFFLINE", "1", 1);
    restart();
    EXPECT_EQ(_bridge.getConnectionStatus(), 0);
    // Firebase is started once before going offline and once after, so the check covers both:
    // neither start may lead to a log file.
    _bridge.initTrackingFirebase();
    _bridge.trackScreen("MenuScene");
    _bridge.trackEvent("Game", "Start", "Memory", 0);
    EXPECT_FALSE(fs::exists(_folder + "analytics.log")) << "a service started before still keeps nothing";
}

}  // namespace
