/*
 * Builds a host script in one growing string, a command per line, and advances two clocks beside
 * it. The simulated seconds grow with waits, taps and free-form lines. The running frames grow
 * with waits and taps, and stand still between background() and foreground(). Touch, key,
 * screenshot and type commands take no time on either clock.
 */
#include "tests/desktop/soak/detail/ScriptWriter.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace testing_support::soak {

ScriptWriter::ScriptWriter(int width, int height) : _width(width), _height(height) {
    _text = "size " + std::to_string(width) + "x" + std::to_string(height) + "\n";
}

// The point (640, 400) becomes the middle of a window of whatever size.
Point ScriptWriter::scaled(float x, float y) const { return fraction(x / 1280, y / 800); }

Point ScriptWriter::fraction(float fx, float fy) const {
    return {static_cast<int>(std::lround(fx * _width)), static_cast<int>(std::lround(fy * _height))};
}

void ScriptWriter::comment(const std::string& text) { _text += "# " + text + "\n"; }

// The frame count comes from the two-decimal text, not from the argument, so that it matches what
// the script says. A wait of 0.008 is written as 0.01 and counts lround(0.6) = 1 frame, where the
// raw value would give none.
void ScriptWriter::wait(double seconds) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", seconds);
    _text += std::string("wait ") + number + "\n";
    _seconds += seconds;
    run(number);
}

void ScriptWriter::tap(Point at) {
    _text += "tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
    // A tap's line carries no time, so its 0.05 s is booked here: three frames at 60 a second.
    _seconds += 0.05;
    run("0.05");
}

void ScriptWriter::run(const std::string& writtenSeconds) {
    if (!_inBackground) _runningFrames += std::lround(std::stod(writtenSeconds) * kFramesPerSecond);
}

void ScriptWriter::down(int finger, Point at) { touch("down", finger, at); }
void ScriptWriter::move(int finger, Point at) { touch("move", finger, at); }
void ScriptWriter::up(int finger, Point at) { touch("up", finger, at); }

void ScriptWriter::touch(const char* command, int finger, Point at) {
    _text += std::string(command) + " " + std::to_string(finger) + " " + std::to_string(at.x) + " " +
             std::to_string(at.y) + "\n";
}

void ScriptWriter::keyBack() { _text += "key back\n"; }
void ScriptWriter::background() {
    _text += "background\n";
    _inBackground = true;
}

void ScriptWriter::foreground() {
    _text += "foreground\n";
    _inBackground = false;
}

void ScriptWriter::screenshot(const std::string& name) { _text += "screenshot " + name + "\n"; }
void ScriptWriter::type(const std::string& text) { _text += "type " + text + "\n"; }

void ScriptWriter::line(const std::string& text, double seconds) {
    _text += text + "\n";
    _seconds += seconds;
}

}  // namespace testing_support::soak
