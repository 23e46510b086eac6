#pragma once
// Writes the lines of a host script for one window and keeps count of the simulated time they take.
#include <string>

namespace testing_support::soak {

// A point in window pixels from the top-left.
struct Point {
    int x;
    int y;
};

class ScriptWriter {
public:
    ScriptWriter(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // A point given for a 1280x800 window, scaled to this one (the layouts that scale with the window).
    Point scaled(float x, float y) const;
    // A point at fractions of the window's width and height.
    Point fraction(float fx, float fy) const;

    void comment(const std::string& text);
    void wait(double seconds);
    void tap(Point at);
    void down(int finger, Point at);
    void move(int finger, Point at);
    void up(int finger, Point at);
    void keyBack();
    void background();
    void foreground();
    void screenshot(const std::string& name);
    void type(const std::string& text);
    // Any other command line, as it is (the lines of a scripted tour).
    void line(const std::string& text, double seconds);

    double seconds() const { return _seconds; }
    // The app's running time so far, as the headless host steps it: whole frames of the waits as written,
    // none while the app is in the background.
    double runningSeconds() const { return static_cast<double>(_runningFrames) / kFramesPerSecond; }
    const std::string& text() const { return _text; }

private:
    static constexpr int kFramesPerSecond = 60;

    void touch(const char* command, int finger, Point at);
    void run(const std::string& writtenSeconds);

    int _width;
    int _height;
    double _seconds = 0;
    long _runningFrames = 0;
    bool _inBackground = false;
    std::string _text;
};

}  // namespace testing_support::soak
