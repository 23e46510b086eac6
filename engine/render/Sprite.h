#pragma once
// A node that shows a rectangle of a texture, anchored at its centre, optionally mirrored.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

class SpriteFrame;

class Sprite : public Node {
public:
    // Each returns null when the picture, texture or frame cannot be had.
    static Sprite* create(const std::string& fileName);
    // A sprite of a picture that is only ever drawn scaled to drawnSize: it is decoded no larger than that
    // (TextureCache), so its content size may be smaller than the file's.
    static Sprite* create(const std::string& fileName, const Size& drawnSize);
    static Sprite* createWithTexture(Texture2D* texture);
    // `rect` is in texture pixels from the texture's top-left corner.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // A sprite without a texture; it draws nothing until it gets one.
    static Sprite* create();

    bool init() override;
    // The whole picture of the file, through the texture cache.
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    // A frame from the sprite-frame cache.
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // Shows the whole texture; the content size follows.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    // Shows this rectangle of the texture (pixels from its top-left); the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }
    // Shows the frame's texture and rectangle.
    virtual void setSpriteFrame(SpriteFrame* frame);

    // Mirrors the picture about the vertical (horizontal) centre line of the sprite.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace eng
