/*
 * Parses short scripts, runs them against a host that writes each request down as a string, and
 * compares that ordered list and the outcome with what is expected. The host's public fields steer
 * its answers: the scene it reports, whether a text field takes typing, and how many clock calls
 * pass before the run is over. The list only grows and the clock countdown only falls, so each run
 * gets a new host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/ScriptRunner.h"

namespace {

// Writes down what the script asked of the host.
class RecordingHost : public desktop::HostControls {
public:
    // std::to_string gives a double six decimals, so `wait 0.5` is recorded as "advance 0.500000"
    // and the expected texts must be spelled that way.
    bool advance(double seconds) override {
        calls.push_back("advance " + std::to_string(seconds));
        // Counts down before comparing: with advancesLeft at 1 the very first call already answers
        // false. advanceRealTime draws on the same countdown.
        return --advancesLeft > 0;
    }
    bool advanceRealTime(double seconds) override {
        calls.push_back("real time " + std::to_string(seconds));
        return --advancesLeft > 0;
    }
    void touch(eng::EventTouch::EventCode phase, int id, float x, float y) override {
        const char* names[] = {"down", "move", "up", "cancel"};  // in the order of the event codes
        // Positions are cut to whole numbers, so these tests cannot tell 5 from 5.9.
        calls.push_back(std::string(names[static_cast<int>(phase)]) + " " + std::to_string(id) + " " +
                        std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    void keyBack() override { calls.push_back("back"); }
    // The call is recorded before the answer is given, so text that no field takes still shows up
    // in `calls`.
    bool typeText(const std::string& text) override {
        calls.push_back("type " + text);
        return fieldHasKeyboard;
    }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
    // "broken" is the one name that fails, and only then is `error` written.
    bool screenshot(const std::string& name, std::string* error) override {
        calls.push_back("screenshot " + name);
        if (name == "broken") *error = "cannot write broken.png";
        return name != "broken";
    }
    // Not recorded, so a scene check leaves no trace in `calls`.
    std::string runningScene() const override { return scene; }
    std::vector<std::string> calls;
    std::string scene = "menu";
    bool fieldHasKeyboard = true;
    int advancesLeft = 1000;  // the run is over (window closed, stop signal) after this many
};

TEST(ScriptRunner, TapIsAShortPressAtOnePlace) {
    RecordingHost host;
    desktop::runScript(desktop::parseScript("tap 5 6\n"), host);
    // The clock moves between the press and the release, so the app gets to run while the finger
    // is down.
    std::vector<std::string> expected = {"down 0 5 6", "advance 0.050000", "up 0 5 6"};
    EXPECT_EQ(host.calls, expected);
}

TEST(ScriptRunner, WaitAdvancesTheClock) {
    RecordingHost host;
    desktop::runScript(desktop::parseScript("down 0 10 20\nwait 0.5\nup 0 40 25\nwait-real 2\n"), host);
    std::vector<std::string> expected = {"down 0 10 20", "advance 0.500000", "up 0 40 25", "real time 2.000000"};
    EXPECT_EQ(host.calls, expected);
}

// A script's finger N is physical finger N; the app sees the id a phone gives it, the lowest one free.
TEST(ScriptRunner, FingersReachTheAppNumberedAsOnAPhone) {
    // In the second case finger 1 lands first and gets id 0, so finger 0 gets 1. Once finger 1
    // lifts, id 0 is free and finger 2 takes it, while finger 0 keeps 1 until it lifts.
    const struct {
        const char* script;
        std::vector<std::string> expected;
    } cases[] = {
        {"down 2 10 20\nmove 2 30 20\nup 2 40 25\n", {"down 0 10 20", "move 0 30 20", "up 0 40 25"}},
        {"down 1 1 1\ndown 0 2 2\nmove 0 3 3\nup 1 4 4\ndown 2 5 5\nmove 2 6 6\nup 0 7 7\nup 2 8 8\n",
         {"down 0 1 1", "down 1 2 2", "move 1 3 3", "up 0 4 4", "down 0 5 5", "move 0 6 6", "up 1 7 7",
          "up 0 8 8"}},
        // A tap while a finger is held is a second finger.
        {"down 1 1 1\ntap 2 2\nup 1 3 3\n", {"down 0 1 1", "down 1 2 2", "advance 0.050000", "up 1 2 2", "up 0 3 3"}},
        // A finger that is not down is no touch.
        {"move 3 1 1\nup 3 2 2\n", {}},
        // The background takes the fingers that are down; the next one is the first again.
        {"down 1 1 1\nbackground\nforeground\ndown 2 2 2\nup 1 3 3\nup 2 4 4\n",
         {"down 0 1 1", "background", "foreground", "down 0 2 2", "up 0 4 4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        RecordingHost host;
        desktop::runScript(desktop::parseScript(c.script), host);
        EXPECT_EQ(host.calls, c.expected);
    }
}

TEST(ScriptRunner, QuitEndsTheScript) {
    RecordingHost host;
    desktop::ScriptOutcome outcome =
        desktop::runScript(desktop::parseScript("key back\nbackground\nquit\nforeground\n"), host);
    // Quitting counts as success, and the `foreground` behind it is not carried out.
    EXPECT_TRUE(outcome.ok);
    std::vector<std::string> expected = {"back", "background"};
    EXPECT_EQ(host.calls, expected);
}

TEST(ScriptRunner, SceneCheckStopsTheScriptOnAnotherScene) {
    RecordingHost host;
    host.scene = "menu";
    desktop::ScriptOutcome outcome =
        desktop::runScript(desktop::parseScript("scene menu\nkey back\nscene memory\nscreenshot shot\n"), host);
    EXPECT_FALSE(outcome.ok);
    // The first check passes silently and the second stops the run before the screenshot. Lines
    // are counted from 1.
    EXPECT_EQ(outcome.error, "line 3: the running scene is \"menu\", not \"memory\"");
    EXPECT_EQ(host.calls, std::vector<std::string>{"back"});
}

TEST(ScriptRunner, TheEndOfTheRunEndsTheScript) {
    const struct {
        const char* script;
        std::vector<std::string> expected;
    } cases[] = {
        {"wait 1\nscreenshot late\n", {"advance 1.000000"}},
        {"tap 5 6\ntap 7 8\n", {"down 0 5 6", "advance 0.050000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        RecordingHost host;
        // The first clock call ends the run. In the tap case that falls between press and release,
        // so no "up" follows, and the outcome is still ok.
        host.advancesLeft = 1;
        EXPECT_TRUE(desktop::runScript(desktop::parseScript(c.script), host).ok);
        EXPECT_EQ(host.calls, c.expected);
    }
}

TEST(ScriptRunner, AFailedScreenshotStopsWithItsLine) {
    RecordingHost host;
    desktop::ScriptOutcome outcome =
        desktop::runScript(desktop::parseScript("screenshot good\n\nscreenshot broken\nwait 1\n"), host);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "line 3: cannot write broken.png");
    EXPECT_EQ(host.calls.size(), 2u);
}

TEST(ScriptRunner, TypedTextGoesToTheFieldWithTheKeyboardOrStopsWithItsLine) {
    const char* script = "type dad@example.com\nwait 1\n";
    RecordingHost typing;
    EXPECT_TRUE(desktop::runScript(desktop::parseScript(script), typing).ok);
    std::vector<std::string> expected = {"type dad@example.com", "advance 1.000000"};
    EXPECT_EQ(typing.calls, expected);

    RecordingHost noField;
    noField.fieldHasKeyboard = false;
    desktop::ScriptOutcome outcome = desktop::runScript(desktop::parseScript(script), noField);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "line 1: no text field has the keyboard");
    // Only the refused text was recorded; the wait behind it never reached the host.
    EXPECT_EQ(noField.calls.size(), 1u);
}

}  // namespace
