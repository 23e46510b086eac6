/*
 * Gives the director an off-screen display to draw into, and draws single node trees or reads
 * pixels back from it. The director holds only a pointer to the renderer, which the display owns.
 */
#include "tests/harness/HeadlessCanvas.h"

#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/time/Director.h"

namespace testing_support {

HeadlessCanvas::HeadlessCanvas(int width, int height) : _width(width), _height(height) {
    std::string error;
    _display = eng::Display::createHeadless(width, height, &error);
    if (!_display) std::abort();  // tests cannot go on without a frame to draw into
    eng::Director::getInstance()->setRenderer(&_display->getRenderer());
    eng::Director::getInstance()->setWinSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
}

// The order matters: pooled objects and cached textures are let go while the renderer still
// exists, and the director's pointer is cleared before the display is freed, so it never dangles.
HeadlessCanvas::~HeadlessCanvas() {
    eng::AutoreleasePool::shared().drain();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::Director::getInstance()->setRenderer(nullptr);
    _display.reset();
}

eng::Renderer& HeadlessCanvas::renderer() { return _display->getRenderer(); }

void HeadlessCanvas::draw(eng::Node* root, const eng::Color4B& clearColor) {
    eng::Renderer& renderer = _display->getRenderer();
    renderer.beginFrame(clearColor);
    // Without a root the frame is just the clear colour.
    if (root) root->visit(renderer, eng::AffineTransform::identity());
    renderer.flush();
}

eng::Color4B HeadlessCanvas::pixelAt(int x, int y) {
    // Starts as transparent black, so the bytes are defined even if the read fills none.
    uint8_t rgba[4] = {0, 0, 0, 0};
    _display->getRenderer().readPixels(nullptr, x, y, 1, 1, rgba);
    return eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace testing_support
