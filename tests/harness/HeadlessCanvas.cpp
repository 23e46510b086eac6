#include "tests/harness/HeadlessCanvas.h"

#include <SDL.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/time/Director.h"

namespace testing_support {

HeadlessCanvas::HeadlessCanvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    eng::Renderer::applyCreationHints();
    _sdlRenderer = SDL_CreateSoftwareRenderer(_surface);
    _renderer = std::make_unique<eng::Renderer>(_sdlRenderer);
    eng::Director::getInstance()->setRenderer(_renderer.get());
    eng::Director::getInstance()->setWinSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
}

HeadlessCanvas::~HeadlessCanvas() {
    eng::AutoreleasePool::shared().drain();
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
    eng::Director::getInstance()->setRenderer(nullptr);
    _renderer.reset();
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_FreeSurface(_surface);
}

void HeadlessCanvas::draw(eng::Node* root, const eng::Color4B& clearColor) {
    _renderer->beginFrame(clearColor);
    if (root) root->visit(*_renderer, eng::AffineTransform::identity());
    _renderer->flush();
}

eng::Color4B HeadlessCanvas::pixelAt(int x, int y) {
    uint8_t rgba[4] = {0, 0, 0, 0};
    _renderer->readPixels(nullptr, x, y, 1, 1, rgba);
    return eng::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace testing_support
