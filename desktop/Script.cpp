#include "desktop/Script.h"

#include <cmath>
#include <sstream>

#include "desktop/WindowSize.h"

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

struct Syntax {
    const char* word;
    Kind kind;
    enum Operands { None, Seconds, Point, IdPoint, Name, Text } operands;
};

const Syntax kSyntax[] = {
    {"wait", Kind::Wait, Syntax::Seconds},       {"wait-real", Kind::WaitReal, Syntax::Seconds},
    {"tap", Kind::Tap, Syntax::Point},
    {"down", Kind::Down, Syntax::IdPoint},       {"move", Kind::Move, Syntax::IdPoint},
    {"up", Kind::Up, Syntax::IdPoint},           {"background", Kind::Background, Syntax::None},
    {"foreground", Kind::Foreground, Syntax::None}, {"screenshot", Kind::Screenshot, Syntax::Name},
    {"scene", Kind::Scene, Syntax::Name},
    {"type", Kind::Type, Syntax::Text},          {"quit", Kind::Quit, Syntax::None},
};

bool readOperands(std::istringstream& in, const Syntax& syntax, ScriptCommand* command) {
    switch (syntax.operands) {
        case Syntax::None:
            return true;
        case Syntax::Seconds:
            return static_cast<bool>(in >> command->seconds) && command->seconds >= 0 &&
                   std::isfinite(command->seconds);
        case Syntax::Point:
            return static_cast<bool>(in >> command->x >> command->y);
        case Syntax::IdPoint:
            return static_cast<bool>(in >> command->touchId >> command->x >> command->y) && command->touchId >= 0;
        case Syntax::Name:
            // A plain file name: the screenshot folder is the only place it may land.
            return static_cast<bool>(in >> command->name) && command->name.find('/') == std::string::npos &&
                   command->name != "." && command->name != "..";
        case Syntax::Text: {
            std::string rest;
            std::getline(in >> std::ws, rest);
            command->text = rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
            return !command->text.empty();
        }
    }
    return false;
}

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
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        if (word == "size") {
            std::string size, extra;
            if (!script.commands.empty() || script.width != 0) return refused(number, "size must come first: " + line);
            if (!(in >> size) || !parseWindowSize(size, &script.width, &script.height) || (in >> extra)) {
                return refused(number, "bad operands: " + line);
            }
            continue;
        }
        ScriptCommand command;
        command.line = number;
        bool known = false;
        bool good = false;
        if (word == "key") {
            std::string key;
            known = true;
            good = (in >> key) && key == "back";
            command.kind = Kind::KeyBack;
        }
        for (const Syntax& syntax : kSyntax) {
            if (word != syntax.word) continue;
            known = true;
            command.kind = syntax.kind;
            good = readOperands(in, syntax, &command);
        }
        std::string extra;
        if (!known || !good || (in >> extra)) {
            return refused(number, (known ? "bad operands: " : "unknown command: ") + line);
        }
        script.commands.push_back(command);
    }
    return script;
}

Script scaledToWindow(Script script, int width, int height) {
    if (script.width == 0) return script;
    for (ScriptCommand& command : script.commands) {
        command.x = command.x * width / script.width;
        command.y = command.y * height / script.height;
    }
    script.width = width;
    script.height = height;
    return script;
}

}  // namespace desktop
