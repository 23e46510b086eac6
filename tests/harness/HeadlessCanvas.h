#pragma once
// A window-sized RGBA surface drawn by SDL's software renderer, with no display needed, for drawing tests.
#include <memory>

#include "engine/math/Color4B.h"

namespace eng {
class Display;
class Node;
class Renderer;
}  // namespace eng

namespace testing_support {

class HeadlessCanvas {
public:
    // Makes the engine renderer of a width x height canvas the director's renderer and window size.
    HeadlessCanvas(int width, int height);
    // Empties the texture caches and the autorelease pool, then frees the renderer.
    ~HeadlessCanvas();
    HeadlessCanvas(const HeadlessCanvas&) = delete;
    HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

    eng::Renderer& renderer();
    eng::Display& display() { return *_display; }
    int width() const { return _width; }
    int height() const { return _height; }

    // One frame: clears to the colour, visits the node tree at the window's origin and flushes.
    void draw(eng::Node* root, const eng::Color4B& clearColor = eng::Color4B(0, 0, 0, 255));
    // The pixel at window coordinates from the top-left corner, as in a screenshot.
    eng::Color4B pixelAt(int x, int y);

private:
    int _width;
    int _height;
    std::unique_ptr<eng::Display> _display;
};

}  // namespace testing_support
