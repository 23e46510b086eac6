/*
 * Redirects drawing into a texture by pushing it as the renderer's target and popping it
 * afterwards, while a child sprite shows the same texture in the scene. begin or beginWithClear
 * has to come before drawNode, and end closes the pair. Reading back goes through newImage, which
 * saveToFile also uses.
 */
#include "engine/render/RenderTexture.h"

#include <vector>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    return initAndAutorelease(new RenderTexture(), width, height);
}

bool RenderTexture::init(int width, int height) {
    if (!Node::init()) return false;
    _texture = Texture2D::createRenderTarget(width, height);
    if (!_texture) return false;
    _sprite = Sprite::createWithTexture(_texture.get());
    if (_sprite == nullptr) return false;
    addChild(_sprite);
    return true;
}

void RenderTexture::begin() {
    Renderer* renderer = _texture->getRenderer();
    if (_drawing || renderer == nullptr) return;
    // The flag takes the result of the push, so when the target is refused drawNode does nothing
    // and end pops no level that was never pushed.
    _drawing = renderer->pushTarget(_texture.get());
}

void RenderTexture::beginWithClear(const Color4B& color) {
    begin();
    if (_drawing) _texture->getRenderer()->clear(color);
}

void RenderTexture::drawNode(Node* node) {
    if (_drawing && node != nullptr) node->visit(*_texture->getRenderer(), AffineTransform::identity());
}

void RenderTexture::end() {
    if (!_drawing) return;
    _drawing = false;
    if (Renderer* renderer = _texture->getRenderer()) renderer->popTarget();
}

Image* RenderTexture::newImage() const {
    Renderer* renderer = _texture->getRenderer();
    if (renderer == nullptr) return nullptr;
    int width = _texture->getWidth();
    int height = _texture->getHeight();
    // Four bytes per pixel, multiplied as size_t because of the leading cast: 100 x 50 pixels need
    // 20000 bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    auto* image = new Image();
    if (!renderer->readPixels(_texture.get(), 0, 0, width, height, pixels.data()) ||
        !image->initWithRawData(pixels.data(), pixels.size(), width, height, true)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    Image* image = newImage();
    bool saved = image != nullptr && image->saveToFile(path);
    if (image) image->release();
    return saved;
}

}  // namespace eng
