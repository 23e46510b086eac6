/*
 * Puts a texture and a rectangle of it on screen as one quad per draw. The create functions pair a
 * new sprite with the result of its init, and the inits that take a file, texture or frame end in
 * initWithTexture(texture, rect), where a missing texture turns into failure. Whatever changes the
 * rectangle goes through setTextureRect, which resizes the node with it.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

Rect wholeTexture(const Texture2D* texture) { return Rect(Vec2(), texture->getContentSize()); }

}  // namespace

Sprite* Sprite::create(const std::string& fileName) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(fileName));
}

Sprite* Sprite::create(const std::string& fileName, const Size& drawnSize) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite,
                                    sprite->initWithTexture(TextureCache::getInstance()->addImage(fileName, drawnSize)));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithSpriteFrameName(frameName));
}

Sprite* Sprite::create() { return initAndAutorelease(new Sprite()); }

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

bool Sprite::initWithFile(const std::string& fileName) {
    return initWithTexture(TextureCache::getInstance()->addImage(fileName));
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // The null test has to come first, since wholeTexture reads the texture's size.
    return texture != nullptr && initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    // Naming the class skips virtual dispatch, so a subclass's own init() is not run from here.
    if (texture == nullptr || !Sprite::init()) return false;
    _texture = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return frame != nullptr && initWithTexture(frame->getTexture(), frame->getRect());
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setTexture(Texture2D* texture) {
    _texture = texture;
    setTextureRect(texture != nullptr ? wholeTexture(texture) : Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame leaves the current picture showing, whereas setTexture(nullptr) takes it away.
    if (frame == nullptr) return;
    _texture = frame->getTexture();
    setTextureRect(frame->getRect());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!_texture) return;
    // The quad starts at the node's own origin and takes its size from the rectangle, not from the
    // content size: a rectangle of 32x16 at (64, 0) is drawn at (0, 0, 32, 16) before the
    // transform.
    renderer.drawTexturedQuad(_texture.get(), _textureRect, Rect(Vec2(), _textureRect.size), transform,
                              Color4B(getDisplayedColor(), getDisplayedOpacity()), _flippedX, _flippedY);
}

}  // namespace eng
