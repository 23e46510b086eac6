// The gallery's screen list (tools/gallery/screens.list) names scripts that exist on every screen shape, parse,
// and take the screenshots it shows; `make gallery` itself is too slow for the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/Script.h"
#include "tests/desktop/KeptFiles.h"
#include "tests/harness/TestPaths.h"

namespace {

using Kind = desktop::ScriptCommand::Kind;

// The screenshots of a script that are not checked, by the command just before them, to show their scene.
std::vector<std::string> uncheckedScreenshotsOf(const std::string& path) {
    desktop::Script script = desktop::parseScript(testing_support::fileContents(path));
    std::vector<std::string> unchecked;
    // An opening screenshot counts as unchecked, since nothing stands before it. Testing i == 0
    // first also keeps the unsigned i - 1 from wrapping round.
    for (size_t i = 0; i < script.commands.size(); ++i) {
        if (script.commands[i].kind != Kind::Screenshot) continue;
        if (i == 0 || script.commands[i - 1].kind != Kind::Scene) unchecked.push_back(script.commands[i].name);
    }
    return unchecked;
}

// The names a script's screenshots get; an error when it does not parse.
std::set<std::string> screenshotsOf(const std::string& path) {
    desktop::Script script = desktop::parseScript(testing_support::fileContents(path));
    // A function that returns a value cannot use ASSERT, so a script that does not parse fails the
    // test here and the names read so far are still returned.
    EXPECT_TRUE(script.error.empty()) << path << ": " << script.error;
    std::set<std::string> names;
    for (const desktop::ScriptCommand& command : script.commands) {
        if (command.kind == Kind::Screenshot) names.insert(command.name);
    }
    return names;
}

// The search goes on after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: it would match at every position and the loop would never end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

TEST(GalleryScripts, EveryScriptParses) {
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testing_support::sourcePath("tools/gallery"))) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        // Called for its parse expectation alone; the names are dropped.
        screenshotsOf(entry.path().string());
        ++scripts;
    }
    EXPECT_GT(scripts, 0);
}

TEST(GalleryScripts, EveryListedScreenIsTakenOnEveryShape) {
    const struct {
        const char* size;
        const char* ratio;
    } shapes[] = {{"1024x768", "4_3"}, {"1280x800", "16_10"}, {"1920x1080", "16_9"}, {"2160x1080", "18_9"}};
    std::istringstream list(testing_support::fileContents(testing_support::sourcePath("tools/gallery/screens.list")));
    int lines = 0;
    for (std::string line; std::getline(list, line);) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string script, languages;
        // Blank lines, lines with only a remark and lines with a single field are passed over and
        // not counted.
        if (!(fields >> script >> languages)) continue;
        ++lines;
        SCOPED_TRACE(line);
        EXPECT_TRUE(languages == "all" || languages == "en");
        std::vector<std::string> shown;
        for (std::string shot; fields >> shot;) shown.push_back(shot);
        for (const auto& shape : shapes) {
            // On 1280x800, "a_{size}_{ratio}" becomes "a_1280x800_16_10.txt". A name without
            // placeholders gives the same script for each shape.
            std::string path = testing_support::sourcePath(
                replaced(replaced(script, "{size}", shape.size), "{ratio}", shape.ratio) + ".txt");
            ASSERT_TRUE(std::filesystem::exists(path)) << path;
            std::set<std::string> taken = screenshotsOf(path);
            for (const std::string& shot : shown) EXPECT_EQ(taken.count(shot), 1u) << path << " takes no " << shot;
            // Comparing whole lists makes a failure print the names of the unchecked screenshots.
            EXPECT_EQ(uncheckedScreenshotsOf(path), std::vector<std::string>{}) << path << ": no scene check before";
        }
    }
    // An empty or unreadable list would otherwise pass without a single check.
    EXPECT_GT(lines, 0);
}

}  // namespace
