/*
 * Checks the reading of scripts as plain text, with no host involved. parseScript gives either
 * commands or an error that starts with the line number; the parsed script then goes to
 * scaledToWindow, which converts positions to the real window, or to pointOutsideWindow, which
 * words a complaint about a point beyond the edges. Reading and bounds checking are separate
 * steps, so a script with a point far outside still parses without an error.
 */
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
    // The ASSERTs end the test here, as the indexing below would otherwise read past the end of a
    // short list.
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
    // A size line is fine at the top, as other tests show, but is refused here because a command
    // comes before it.
    const char* bad[] = {
        "jump 1 2",   "wait",     "wait -1",      "tap 1", "down -1 2 3", "key home", "screenshot ../escape",
        "screenshot", "quit now", "size 1280x800", "type", "type   ", "wait-real x"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        desktop::Script script = parseScript(std::string("wait 1\n") + line + "\n");
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with".
        EXPECT_EQ(script.error.rfind("line 2: ", 0), 0u) << script.error;
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(Script, ASizeLineScalesEveryPositionToTheWindow) {
    desktop::Script script = parseScript(
        "# written for a 16:10 window\nsize 1280x800\ntap 640 400\ndown 1 1280 0\nmove 1 320 200\n"
        "up 1 0 800\nwait 1\n");
    ASSERT_TRUE(script.error.empty()) << script.error;
    // The columns are the tap, down, move and up in order. Each axis has its own factor: for
    // 2160x1080 they are 2160/1280 = 1.6875 and 1080/800 = 1.35, so the move to 320 200 lands on
    // 540 270.
    const struct {
        int width, height;
        float x[4], y[4];
    } windows[] = {
        {1280, 800, {640, 1280, 320, 0}, {400, 0, 200, 800}},
        {1024, 768, {512, 1024, 256, 0}, {384, 0, 192, 768}},
        {2160, 1080, {1080, 2160, 540, 0}, {540, 0, 270, 1080}},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        desktop::Script scaled = desktop::scaledToWindow(script, window.width, window.height);
        // The size line is not a command itself, hence five and not six.
        ASSERT_EQ(scaled.commands.size(), 5u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(scaled.commands[i].x, window.x[i]);
            EXPECT_FLOAT_EQ(scaled.commands[i].y, window.y[i]);
        }
        EXPECT_DOUBLE_EQ(scaled.commands[4].seconds, 1);
    }
}

TEST(Script, WithoutASizeLinePositionsAreWindowPixels) {
    // With no size line there is nothing to scale from, so the window's size changes nothing.
    desktop::Script scaled = desktop::scaledToWindow(parseScript("tap 640 400\n"), 1024, 768);
    ASSERT_EQ(scaled.commands.size(), 1u);
    EXPECT_FLOAT_EQ(scaled.commands[0].x, 640);
    EXPECT_FLOAT_EQ(scaled.commands[0].y, 400);
}

TEST(Script, TypeTakesTheRestOfTheLineUpToAComment) {
    // Blanks around the text and the comment are dropped, blanks inside it stay, and bytes beyond
    // ASCII pass through unchanged.
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"type mum@example.com", "mum@example.com"},
        {"type   two  words \t # the field keeps inner spaces", "two  words"},
        {"type caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The size line makes the scaling below do real work, which the typed text has to survive.
        desktop::Script script = parseScript(std::string("size 1280x800\n") + c.line + "\n");
        ASSERT_TRUE(script.error.empty()) << script.error;
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].kind, Kind::Type);
        EXPECT_EQ(desktop::scaledToWindow(script, 1024, 768).commands[0].text, c.text);
    }
}

TEST(Script, ABadSizeLineIsRefused) {
    for (const char* line : {"size 1280", "size 10x10", "size 1280x800 2", "size"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(parseScript(std::string(line) + "\nwait 1\n").error.rfind("line 1: ", 0), 0u);
    }
}

TEST(Script, ABadLineSaysWhatTheCommandTakes) {
    // `says` may stand anywhere behind the line number, so the rest of a message can be reworded
    // without touching this table.
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"key home", "key back"},
        {"wait two", "wait SECONDS, a number of seconds 0 or more"},
        {"tap 1", "tap X Y"},
        {"down x 1 2", "down ID X Y"},
        {"screenshot a/b", "a plain file name"},
        {"size 12x12", "each side 16 to 8192"},
        {"jump 1 2", "commands: size, wait, wait-real, tap, down, move, up, key,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string error = parseScript(std::string(c.line) + "\n").error;
        EXPECT_EQ(error.rfind(std::string("line 1: "), 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(Script, APointOutsideTheWindowIsRefusedWithItsLine) {
    // The far edges count as inside: 1280 800 is accepted in a 1280x800 window, while 801 is not.
    const struct {
        const char* text;
        const char* refused;  // empty: every point is inside
    } cases[] = {
        {"wait 1\ntap 99999 -5\n", "line 2: the point 99999 -5 is outside the 1280x800 window"},
        {"tap 0 0\ndown 3 1280 800\nmove 3 640 400\nup 3 1 1\n", ""},
        {"down 1 10 10\nmove 1 -1 10\n", "line 2: the point -1 10"},
        {"up 2 10 801\n", "line 1: the point 10 801"},
        // Positions written for the script's own window are checked against that window.
        {"size 2160x1080\ntap 2000 1000\n", ""},
        {"size 640x480\nwait 1\ntap 700 10\n", "line 3: the point 700 10 is outside the 640x480 window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        desktop::Script script = parseScript(c.text);
        ASSERT_TRUE(script.error.empty()) << script.error;
        // The size passed in matters only to scripts without a size line: 700 would fit into 1280,
        // but is refused for a script written for 640x480.
        const std::string outside = desktop::pointOutsideWindow(script, 1280, 800);
        // An empty text is a prefix of every string, so the check below would pass whatever came
        // back; this case needs an exact comparison.
        if (std::string(c.refused).empty()) {
            EXPECT_EQ(outside, "");
        } else {
            EXPECT_EQ(outside.rfind(c.refused, 0), 0u) << outside;
        }
    }
}

}  // namespace
