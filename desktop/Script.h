#pragma once
// The commands of a --script file: one per line, `#` starts a comment, positions in window pixels from the top-left.
#include <string>
#include <vector>

namespace desktop {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, KeyBack, Background, Foreground, Screenshot, Quit };
    Kind kind = Kind::Quit;
    double seconds = 0;     // Wait
    int touchId = 0;        // Down, Move, Up (Tap uses 0)
    float x = 0, y = 0;     // Tap, Down, Move, Up
    std::string name;       // Screenshot
    int line = 0;           // where it stands in the file, for messages
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." for the first bad line; empty when all lines are good
};

Script parseScript(const std::string& text);

}  // namespace desktop
