#include <gtest/gtest.h>

#include "desktop/Script.h"

namespace {

using desktop::parseScript;
using Kind = desktop::ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandAndSkipsComments) {
    desktop::Script script = parseScript(
        "# a whole-line comment\n"
        "wait 1.5\n"
        "tap 10 20   # tap the logo\n"
        "\n"
        "down 2 30 40\nmove 2 31 41\nup 2 32 42\n"
        "key back\nbackground\nforeground\nscreenshot menu_4_3\nquit\n");
    ASSERT_TRUE(script.error.empty()) << script.error;
    ASSERT_EQ(script.commands.size(), 10u);
    EXPECT_EQ(script.commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(script.commands[0].seconds, 1.5);
    EXPECT_EQ(script.commands[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(script.commands[1].y, 20);
    EXPECT_EQ(script.commands[1].line, 3);
    EXPECT_EQ(script.commands[2].kind, Kind::Down);
    EXPECT_EQ(script.commands[2].touchId, 2);
    EXPECT_EQ(script.commands[4].kind, Kind::Up);
    EXPECT_FLOAT_EQ(script.commands[4].x, 32);
    EXPECT_EQ(script.commands[5].kind, Kind::KeyBack);
    EXPECT_EQ(script.commands[8].name, "menu_4_3");
    EXPECT_EQ(script.commands[9].kind, Kind::Quit);
}

TEST(Script, FirstBadLineStopsTheScript) {
    const char* bad[] = {"jump 1 2", "wait", "wait -1", "tap 1", "down -1 2 3", "key home",
                         "screenshot ../escape", "screenshot", "quit now"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        desktop::Script script = parseScript(std::string("wait 1\n") + line + "\n");
        EXPECT_EQ(script.error.rfind("line 2: ", 0), 0u) << script.error;
        EXPECT_TRUE(script.commands.empty());
    }
}

}  // namespace
