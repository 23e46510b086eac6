/*
 * Feeds lists of argument strings to parseCommandLine and compares the ParseResult with what each
 * list should give. No program is started and no state is shared, so the cases can run in any
 * order. An empty error means success and the options then count, while bad input is judged by its
 * error alone. The help and version texts are checked as plain strings.
 */
#include <gtest/gtest.h>

#include "desktop/CommandLine.h"

namespace {

using desktop::parseCommandLine;

TEST(CommandLine, DefaultsWithoutOptions) {
    desktop::ParseResult result = parseCommandLine({});
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(result.options.width, 1280);
    EXPECT_EQ(result.options.height, 800);
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.fullscreen);
    EXPECT_FALSE(result.options.mute);
    EXPECT_FALSE(result.options.offline);
    EXPECT_FALSE(result.options.kiosk);
    EXPECT_FALSE(result.options.verbose);
    // The seed is optional, so a missing --seed can be told from --seed 0.
    EXPECT_FALSE(result.options.seed.has_value());
}

TEST(CommandLine, EveryOptionIsRead) {
    desktop::ParseResult result =
        parseCommandLine({"--size", "2048x976", "--lang", "ja", "--data-dir", "/tmp/d", "--assets", "/tmp/a",
                          "--server", "http://127.0.0.1:9", "--headless", "--script", "s.txt",
                          "--screenshot-dir", "shots", "--seed", "42", "--fullscreen", "--mute", "--offline",
                          "--kiosk", "--verbose", "--version"});
    ASSERT_TRUE(result.error.empty()) << result.error;
    const desktop::Options& o = result.options;
    EXPECT_EQ(o.width, 2048);
    EXPECT_EQ(o.height, 976);
    EXPECT_EQ(o.language, "ja");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.serverUrl, "http://127.0.0.1:9");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.screenshotDir, "shots");
    // An empty optional equals no number, so this also fails if the seed was never set.
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(o.kiosk);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(result.versionRequested);
}

TEST(CommandLine, TheHelpNamesOnlyLanguagesWithStringsAndTheRangesAllowed) {
    const std::string help = desktop::usageText();
    EXPECT_NE(help.find("one of de en es fr it ja ko pt ru zh (default from LANG)"), std::string::npos) << help;
    EXPECT_NE(help.find("each side 16 to 8192"), std::string::npos) << help;
    // The spaces around the name keep it from matching inside a longer option.
    for (const char* option : {"--offline", "--kiosk", "--verbose", "--version", "--help"})
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
    EXPECT_EQ(desktop::versionText(), "pebbleton 1.0.0\n");
}

TEST(CommandLine, TheLastOfFullscreenAndWindowWins) {
    // Order decides, not mere presence: the last row names both modes but ends in --fullscreen, so
    // it is true, and the --size in between changes nothing.
    const struct {
        std::vector<std::string> arguments;
        bool fullscreen;
    } cases[] = {
        {{"--fullscreen"}, true},
        {{"--window"}, false},
        {{"--fullscreen", "--window"}, false},
        {{"--window", "--fullscreen"}, true},
        {{"--fullscreen", "--size", "800x600", "--window", "--fullscreen"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        desktop::ParseResult result = parseCommandLine(c.arguments);
        ASSERT_TRUE(result.error.empty()) << result.error;
        EXPECT_EQ(result.options.fullscreen, c.fullscreen);
    }
}

TEST(CommandLine, BadInputIsReportedNotGuessed) {
    // The rows fail in different ways: a size without its second side, sides under the 16 the help
    // allows, a letter inside a number, a negative seed, a missing value, an unknown option and an
    // empty language.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "1280"}, {"--size", "10x10"}, {"--size", "12a0x800"}, {"--seed", "-1"},
        {"--seed"},         {"--frobnicate"},    {"--lang", ""},
    };
    for (const auto& arguments : bad) {
        SCOPED_TRACE(arguments.front());
        EXPECT_FALSE(parseCommandLine(arguments).error.empty());
    }
}

}  // namespace
