/*
 * Turns script text into a list of commands and fits their positions to a window. parseScript
 * takes the first word of a line, finds its row in kSyntax and lets readOperands fill the command
 * by that row's operand form; the same row words the message when the line is wrong. The first bad
 * line ends the parse, and only the error field tells the caller. pointOutsideWindow quotes
 * positions as the file has them when it is called before scaledToWindow.
 */
#include "desktop/Script.h"

#include <cmath>
#include <sstream>

#include "desktop/WindowSize.h"

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

// One row ties a word to its kind and operand form. A new form needs a case in both expected and
// readOperands; without the latter its lines are refused.
struct Syntax {
    const char* word;
    Kind kind;
    enum Operands { None, Seconds, Point, IdPoint, Name, Text, BackKey } operands;
};

// `size` has no row, since parseScript handles it before the lookup. Words must differ: the lookup
// runs to the end, so the last match would win.
const Syntax kSyntax[] = {
    {"wait", Kind::Wait, Syntax::Seconds},       {"wait-real", Kind::WaitReal, Syntax::Seconds},
    {"tap", Kind::Tap, Syntax::Point},
    {"down", Kind::Down, Syntax::IdPoint},       {"move", Kind::Move, Syntax::IdPoint},
    {"up", Kind::Up, Syntax::IdPoint},           {"key", Kind::KeyBack, Syntax::BackKey},
    {"background", Kind::Background, Syntax::None},
    {"foreground", Kind::Foreground, Syntax::None}, {"screenshot", Kind::Screenshot, Syntax::Name},
    {"scene", Kind::Scene, Syntax::Name},
    {"type", Kind::Type, Syntax::Text},          {"quit", Kind::Quit, Syntax::None},
};

// What a command takes, for the message about a line that gets it wrong.
std::string expected(const Syntax& syntax) {
    const std::string word = syntax.word;
    switch (syntax.operands) {
        case Syntax::None: return word + " takes nothing after it";
        case Syntax::Seconds: return word + " SECONDS, a number of seconds 0 or more, such as 1.5";
        case Syntax::Point: return word + " X Y, window pixels from the top-left";
        case Syntax::IdPoint:
            return word + " ID X Y, a finger number 0 or more and window pixels from the top-left";
        case Syntax::Name: return word + " NAME, a plain file name without folders";
        case Syntax::Text: return word + " TEXT, the text to type";
        case Syntax::BackKey: return word + " back, the only key a script presses";
    }
    // Reached only by a value outside the enum, as each form returns above.
    return word;
}

std::string knownCommands() {
    std::string words = "size";
    for (const Syntax& syntax : kSyntax) words += std::string(", ") + syntax.word;
    return words;
}

// Reads on from just after the command word and leaves surplus words in the stream for parseScript
// to refuse.
bool readOperands(std::istringstream& in, const Syntax& syntax, ScriptCommand* command) {
    switch (syntax.operands) {
        case Syntax::None:
            return true;
        case Syntax::Seconds:
            // The stream test matters: `wait abc` leaves seconds at 0, which the range check alone
            // would accept.
            return static_cast<bool>(in >> command->seconds) && command->seconds >= 0 &&
                   std::isfinite(command->seconds);
        case Syntax::Point:
            return static_cast<bool>(in >> command->x >> command->y);
        case Syntax::IdPoint:
            // For `down 1.5 20 30` the id takes 1, x takes .5 and y takes 20; the 30 left over
            // gets the line refused.
            return static_cast<bool>(in >> command->touchId >> command->x >> command->y) && command->touchId >= 0;
        case Syntax::Name:
            // A plain file name: the screenshot folder is the only place it may land.
            return static_cast<bool>(in >> command->name) && command->name.find('/') == std::string::npos &&
                   command->name != "." && command->name != "..";
        case Syntax::Text: {
            std::string rest;
            std::getline(in >> std::ws, rest);
            // Also drops the \r of a Windows line end. When nothing follows the word, npos + 1
            // wraps to 0, so the text is empty and the line is refused.
            command->text = rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
            return !command->text.empty();
        }
        case Syntax::BackKey: {
            std::string key;
            return (in >> key) && key == "back";
        }
    }
    return false;
}

// Starts from a new Script, so commands read before the bad line are dropped with it.
Script refused(int line, const std::string& message) {
    Script script;
    script.error = "line " + std::to_string(line) + ": " + message;
    return script;
}

}  // namespace

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines count too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a # the whole line stays. The cut applies to typed text as well: `type a#b`
        // types a.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        if (word == "size") {
            std::string size, extra;
            // Width doubles as the mark that `size` was seen, since an accepted side is at least
            // 16.
            if (!script.commands.empty() || script.width != 0) return refused(number, "size must come first: " + line);
            if (!(in >> size) || !parseWindowSize(size, &script.width, &script.height) || (in >> extra)) {
                return refused(number, "bad operands: " + line + " (expected: size WxH, each side 16 to 8192)");
            }
            continue;
        }
        ScriptCommand command;
        command.line = number;
        const Syntax* syntax = nullptr;
        for (const Syntax& candidate : kSyntax) {
            if (word == candidate.word) syntax = &candidate;
        }
        if (syntax == nullptr) {
            return refused(number, "unknown command: " + line + " (commands: " + knownCommands() + ")");
        }
        command.kind = syntax->kind;
        std::string extra;
        // A word left after the operands is an error, as in `tap 10 20 30`. `type` has already
        // taken the whole line.
        if (!readOperands(in, *syntax, &command) || (in >> extra)) {
            return refused(number, "bad operands: " + line + " (expected: " + expected(*syntax) + ")");
        }
        script.commands.push_back(command);
    }
    return script;
}

Script scaledToWindow(Script script, int width, int height) {
    // Width 0 means the positions are window pixels already, and returning here also keeps the
    // divisions below from a zero.
    if (script.width == 0) return script;
    for (ScriptCommand& command : script.commands) {
        // Each axis scales on its own: from 800x600 to 1600x600, x 100 becomes 200 and y stays.
        // The arithmetic is in float, so fractions survive.
        command.x = command.x * width / script.width;
        command.y = command.y * height / script.height;
    }
    script.width = width;
    script.height = height;
    return script;
}

std::string pointOutsideWindow(const Script& script, int width, int height) {
    const int w = script.width != 0 ? script.width : width;
    const int h = script.height != 0 ? script.height : height;
    for (const ScriptCommand& command : script.commands) {
        const bool hasPoint = command.kind == Kind::Tap || command.kind == Kind::Down ||
                              command.kind == Kind::Move || command.kind == Kind::Up;
        // The far edges count as inside: in an 800 wide window x 800 passes and 801 does not.
        if (!hasPoint || (command.x >= 0 && command.x <= w && command.y >= 0 && command.y <= h)) continue;
        std::ostringstream message;
        message << "line " << command.line << ": the point " << command.x << " " << command.y
                << " is outside the " << w << "x" << h << " window (x 0 to " << w << ", y 0 to " << h << ")";
        return message.str();
    }
    return {};
}

}  // namespace desktop
