/*
 * Builds the text of one soak script: a wait through the splash, a stretch of seeded monkey play,
 * then the later part of the menu tour. All three write to the same ScriptWriter in the order they
 * are to be played, so the text is taken only once the tour is in. The tour is read from a script
 * in the source tree and scaled to the window the monkey plays in.
 */
#include "tests/desktop/soak/MonkeyScript.h"

#include "desktop/Script.h"
#include "tests/desktop/KeptFiles.h"
#include "tests/desktop/soak/detail/Monkey.h"
#include "tests/desktop/soak/detail/ScriptWriter.h"
#include "tests/harness/TestPaths.h"

namespace testing_support::soak {

namespace {
using desktop::ScriptCommand;

// Cuts the fractions off, so 12.9 and 40.2 become "12 40", the same whole pixels a tap gets.
std::string position(const ScriptCommand& command) {
    return std::to_string(static_cast<int>(command.x)) + " " + std::to_string(static_cast<int>(command.y));
}

// The menu tour from its shot of the main page on, in this window's pixels.
void appendMenuTour(ScriptWriter& out) {
    desktop::Script tour = desktop::scaledToWindow(
        desktop::parseScript(fileContents(sourcePath("tests/e2e/menu_tour.txt"))), out.width(), out.height());
    // Once the shot named "main" is met this stays true: that shot and all after it are copied,
    // and what leads up to it is dropped. A tour without such a shot adds nothing.
    bool started = false;
    for (const ScriptCommand& command : tour.commands) {
        started = started || (command.kind == ScriptCommand::Kind::Screenshot && command.name == "main");
        if (!started) continue;
        const std::string id = std::to_string(command.touchId) + " ";
        // There is no default case, so a new kind of command needs its own line here or it is left
        // out of the script.
        switch (command.kind) {
            case ScriptCommand::Kind::Wait: out.wait(command.seconds); break;
            case ScriptCommand::Kind::WaitReal: out.line("wait-real " + std::to_string(command.seconds), 0); break;
            case ScriptCommand::Kind::Tap: out.tap({static_cast<int>(command.x), static_cast<int>(command.y)}); break;
            case ScriptCommand::Kind::Down: out.line("down " + id + position(command), 0); break;
            case ScriptCommand::Kind::Move: out.line("move " + id + position(command), 0); break;
            case ScriptCommand::Kind::Up: out.line("up " + id + position(command), 0); break;
            case ScriptCommand::Kind::KeyBack: out.keyBack(); break;
            case ScriptCommand::Kind::Background: out.background(); break;
            case ScriptCommand::Kind::Foreground: out.foreground(); break;
            case ScriptCommand::Kind::Screenshot: out.screenshot(command.name); break;
            case ScriptCommand::Kind::Scene: out.line("scene " + command.name, 0); break;
            case ScriptCommand::Kind::Type: out.type(command.text); break;
            case ScriptCommand::Kind::Quit: out.line("quit", 0); break;
        }
    }
}
}  // namespace

std::string monkeyScript(unsigned seed, double minutes, int width, int height) {
    ScriptWriter out(width, height);
    out.comment("The monkey soak of seed " + std::to_string(seed) + ", " + std::to_string(minutes) +
                " simulated minutes; play it with --seed " + std::to_string(seed) + " --size " +
                std::to_string(width) + "x" + std::to_string(height) + ".");
    out.comment("the splash, then the main menu");
    out.wait(11);
    Monkey monkey(seed, out);
    // The argument is an end time and not a length: two minutes add 120 to the seconds the script
    // has already reached.
    monkey.playFor(out.seconds() + minutes * 60);
    out.comment("the menu tour: every page and game still answers");
    appendMenuTour(out);
    return out.text();
}

}  // namespace testing_support::soak
