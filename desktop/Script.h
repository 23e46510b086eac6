#pragma once
// The commands of a --script file: one per line, `#` starts a comment, positions in window pixels from the top-left.
// A first line `size WxH` says the window the positions were written for; they are then scaled to the window.
#include <string>
#include <vector>

namespace desktop {

struct ScriptCommand {
    enum class Kind { Wait, WaitReal, Tap, Down, Move, Up, KeyBack, Background, Foreground, Screenshot, Scene, Type, Quit };
    Kind kind = Kind::Quit;
    double seconds = 0;     // Wait, WaitReal
    int touchId = 0;        // Down, Move, Up: the physical finger, numbered for the app as a phone does
    float x = 0, y = 0;     // Tap, Down, Move, Up
    std::string name;       // Screenshot, Scene
    std::string text;       // Type: the rest of the line, spaces inside kept
    int line = 0;           // where it stands in the file, for messages
};

struct Script {
    std::vector<ScriptCommand> commands;
    int width = 0, height = 0;  // the window of the positions (`size`); 0 when they are the window's own pixels
    std::string error;          // "line N: ..." for the first bad line; empty when all lines are good
};

Script parseScript(const std::string& text);
// The script with its positions scaled from the window it was written for to this one; as it is without `size`.
Script scaledToWindow(Script script, int width, int height);
// "line N: ..." for the first point outside the script's window (its `size`, else width x height); empty
// when every point is inside.
std::string pointOutsideWindow(const Script& script, int width, int height);

}  // namespace desktop
